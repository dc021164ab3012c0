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
    // A tab or a line feed in a stored name would break the lines of Best Attempts.
    refuseControlCharacters(HallOfFameId::Name);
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

// The session ends with the dialog open: the result is kept with the name typed so far when the
// values pass their checks, otherwise with the name the dialog opened with.
bool HallOfFameDialog::onSessionEnd() {
    const std::string openedWith = nameText;
    if (!updateData(true)) {
        nameText = openedWith;
    }
    endDialog(idOk.value);
    return true;
}
