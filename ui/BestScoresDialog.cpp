#include "ui/BestScoresDialog.h"

#include "res/BestScoresTemplate.h"
#include "scores/ScoreTable.h"

const MessageEntry<BestScoresDialog> BestScoresDialog::messageTable[] = {
    onClicked(BestScoresId::ResetScores, &BestScoresDialog::onResetScores),
};

BestScoresDialog::BestScoresDialog(const ScoreTable& scores, Dialog* parent)
    : Dialog(bestScoresTemplate, parent), scores_(scores) {
}

bool BestScoresDialog::handleMessage(Message& message) {
    return dispatchMessage<BestScoresDialog>(*this, messageTable, message);
}

// Shows the file itself rather than the table in memory.
bool BestScoresDialog::OnInitDialog() {
    Dialog::OnInitDialog();
    const ScoreTable::Bytes file = scores_.readForDisplay();
    for (std::size_t k = 0; k < ScoreTable::recordCount; ++k) {
        const ScoreRecord record = ScoreRecord::decode(file.data() + k * ScoreRecord::size);
        const int index = static_cast<int>(k);
        setControlText(bestScoresDialog::attemptsCell(index), std::to_string(record.attempts));
        setControlText(bestScoresDialog::nameCell(index), record.nameText());
    }
    return true;
}

// The cells keep what they show; the main window reloads the table when this dialog closes.
void BestScoresDialog::onResetScores() {
    scores_.resetFile();
}
