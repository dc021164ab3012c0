#include "ui/HallOfFameDialog.h"

#include "platform/dialog/DataExchange.h"
#include "res/HallOfFameTemplate.h"

HallOfFameDialog::HallOfFameDialog(Dialog* parent) : Dialog(hallOfFameTemplate, parent) {
}

void HallOfFameDialog::DoDataExchange(DataExchange& exchange) {
    exchange.text(HallOfFameId::Attempts, attemptsText);
    exchange.maxChars(attemptsText, attemptsLimit);
    exchange.text(HallOfFameId::Name, nameText);
    exchange.maxChars(nameText, nameLimit);
    exchange.text(HallOfFameId::Digits, digitsText);
    exchange.maxChars(digitsText, digitsLimit);
    exchange.text(HallOfFameId::Rank, rankText);
    exchange.maxChars(rankText, rankLimit);
}

bool HallOfFameDialog::OnInitDialog() {
    Dialog::OnInitDialog();
    updateData(false);
    // Read piece by piece, the sentence would lose its values and its order.
    setReading(shownTexts(hallOfFameDialog::sentence), hallOfFameDialog::sentence);
    return true;
}

// Reads back once here and once more in the default OK; a name that is too long is therefore
// reported twice, and the dialog stays open so that it can be shortened.
void HallOfFameDialog::OnOK() {
    updateData(true);
    Dialog::OnOK();
}
