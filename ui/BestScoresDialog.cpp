#include "ui/BestScoresDialog.h"

#include "res/BestScoresTemplate.h"
#include "res/Strings.h"
#include "scores/ScoreTable.h"

static_assert(static_cast<std::size_t>(bestScoresDialog::recordCount) == ScoreTable::recordCount,
              "the dialog has a pair of cells for every record of the table");

const MessageEntry<BestScoresDialog> BestScoresDialog::messageTable[] = {
    onClicked(BestScoresId::ResetScores, &BestScoresDialog::onResetScores),
};

BestScoresDialog::BestScoresDialog(const ScoreTable& scores, Dialog* parent)
    : Dialog(bestScoresTemplate, parent), scores_(scores) {
}

bool BestScoresDialog::handleMessage(Message& message) {
    return dispatchMessage<BestScoresDialog>(*this, messageTable, message);
}

namespace {

// "5 digits, Very Good" for record k of the table.
std::string rowText(std::size_t k) {
    constexpr std::string_view places[ScoreTable::rankCount] = {"Best", "Very Good", "Good"};
    const std::size_t digits = ScoreTable::minDigits + k / ScoreTable::rankCount;
    return std::to_string(digits) + " digits, " + std::string(places[k % ScoreTable::rankCount]);
}

} // namespace

// Shows the file itself rather than the table in memory.
bool BestScoresDialog::OnInitDialog() {
    Dialog::OnInitDialog();
    // Emptied first: when the file cannot be read, no cell may show a record it does not hold.
    for (int k = 0; k < static_cast<int>(ScoreTable::recordCount); ++k) {
        setControlText(bestScoresDialog::attemptsCell(k), {});
        setControlText(bestScoresDialog::nameCell(k), {});
    }
    showRecords(scores_.readForDisplay());
    return true;
}

void BestScoresDialog::showRecords(const ScoreTable::Bytes& file) {
    std::string reading;
    for (std::size_t k = 0; k < ScoreTable::recordCount; ++k) {
        const ScoreRecord record = ScoreRecord::decode(file.data() + k * ScoreRecord::size);
        const int index = static_cast<int>(k);
        const std::string attempts = std::to_string(record.attempts);
        setControlText(bestScoresDialog::attemptsCell(index), attempts);
        setControlText(bestScoresDialog::nameCell(index), record.nameText());
        // Each cell read alone makes no sense without its row; the description gives it.
        const std::string row = rowText(k) + ": " + attempts + ", " + record.nameText();
        setControlDescription(bestScoresDialog::attemptsCell(index), row);
        setControlDescription(bestScoresDialog::nameCell(index), row);
        reading += row + ". ";
    }
    // The labels, the header and the cells stand apart; read as they stand, the numbers and
    // names would be heard without their rows.
    reading.pop_back();
    setReading(reading, bestScoresDialog::table);
}

// Every record of every digit count goes, so the player is asked first. The file comes back
// with the defaults when the main window reloads the table after this dialog closes; the cells
// show those defaults at once rather than records that no longer exist.
void BestScoresDialog::onResetScores() {
    if (confirm(resetQuestion, resetButton, cancelButton)) {
        scores_.resetFile();
        showRecords(ScoreTable::defaultBlock());
    }
}
