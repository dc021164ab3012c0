/*
 * Shows the digit-count radio buttons, loading choiceIndex into them as the dialog opens; the
 * owner reads choiceIndex back after doModal returns.
 */
#include "ui/SettingsDialog.h"

#include "platform/dialog/DataExchange.h"
#include "res/SettingsTemplate.h"

const MessageEntry<SettingsDialog> SettingsDialog::messageTable[] = {
    onRButtonDown(&SettingsDialog::onRightButtonDown),
};

SettingsDialog::SettingsDialog(Dialog* parent) : Dialog(settingsTemplate, parent) {
}

bool SettingsDialog::handleMessage(Message& message) {
    return dispatchMessage<SettingsDialog>(*this, messageTable, message);
}

void SettingsDialog::DoDataExchange(DataExchange& exchange) {
    exchange.radio(SettingsId::FirstChoice, choiceIndex);
}

bool SettingsDialog::OnInitDialog() {
    Dialog::OnInitDialog();
    // Puts choiceIndex into the radio buttons, so the dialog opens on the caller's choice.
    updateData(false);
    return true;
}

// A right click takes the choice at once, so that even Cancel keeps it afterwards.
void SettingsDialog::onRightButtonDown(MouseButtons, Point) {
    updateData(true);
}
