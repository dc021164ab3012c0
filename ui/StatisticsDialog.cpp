/*
 * Shows the statistics kept by a GameTally. On opening it reads the file, fills one list row per
 * digit count, selects the row of the caller's digit count and draws that row's chart; selecting
 * another row redraws the chart, and the reset button empties the file and redraws both.
 * statistics_ holds the copy shown and is replaced by each read and reset.
 */
#include "ui/StatisticsDialog.h"

#include "platform/file/FileError.h"
#include "res/StatisticsTemplate.h"
#include "res/Strings.h"
#include "ui/StatisticsText.h"

#include <iterator>
#include <string>
#include <vector>

const MessageEntry<StatisticsDialog> StatisticsDialog::messageTable[] = {
    onSelChange(StatisticsId::Rows, &StatisticsDialog::onRowChanged),
    onClicked(StatisticsId::ResetStatistics, &StatisticsDialog::onResetStatistics),
};

StatisticsDialog::StatisticsDialog(GameTally& tally, std::uint32_t digitCount, Dialog* parent)
    : Dialog(statisticsTemplate, parent), tally_(tally), digitCount_(digitCount) {
}

bool StatisticsDialog::handleMessage(Message& message) {
    return dispatchMessage<StatisticsDialog>(*this, messageTable, message);
}

bool StatisticsDialog::OnInitDialog() {
    Dialog::OnInitDialog();
    // A tally with no file keeps no statistics: the note says so, and reset is disabled.
    const bool on = tally_.file() != nullptr;
    setControlText(StatisticsId::Note, on ? statisticsWhatCounts : statisticsOff);
    enableControl(StatisticsId::ResetStatistics, on);
    read();
    showRows();
    // The row index is the digit count less minDigits, the order showRows builds; onRowChanged is
    // called directly so the chart matches the selected row from the start.
    setListIndex(StatisticsId::Rows, static_cast<int>(digitCount_ - Statistics::minDigits));
    onRowChanged();
    return true;
}

// The file as it is now: another game may have added to it since this one last wrote. A file
// that cannot be read is told as the main window tells a failure, once per run, and the note
// says why nothing is counted as long as the dialog is open.
void StatisticsDialog::read() {
    GameTally::Reading reading = tally_.read();
    statistics_ = std::move(reading.statistics);
    if (const std::optional<std::string> notice = tally_.takeNotice()) {
        systemMessageBox(*notice);
    }
    if (reading.failure) {
        setControlSystemText(StatisticsId::Note,
                             std::string(statisticsNotRead) + *reading.failure + ".");
        enableControl(StatisticsId::ResetStatistics, false);
    }
}

void StatisticsDialog::showRows() {
    std::vector<ListRow> rows;
    for (std::uint32_t d = Statistics::minDigits; d <= Statistics::maxDigits; ++d) {
        rows.push_back(
            {statisticsCells(d, statistics_.of(d)), statisticsSentence(d, statistics_.of(d))});
    }
    setListRows(StatisticsId::Rows, rows);
}

std::uint32_t StatisticsDialog::shownDigits() const {
    const int row = listIndex(StatisticsId::Rows);
    // With no row selected, a negative index, the chart falls back to the digit count the dialog
    // opened on.
    return row < 0 ? digitCount_ : Statistics::minDigits + static_cast<std::uint32_t>(row);
}

// The chart follows the row that has the keyboard; the game just won stands out in it.
void StatisticsDialog::onRowChanged() {
    const std::uint32_t digits = shownDigits();
    const DigitStats& row = statistics_.of(digits);
    const std::optional<FinishedGame>& won = tally_.lastWon();
    // The last won game is highlighted only when its digit count matches the row shown.
    const std::optional<std::uint32_t> thisGame =
        won && won->digitCount == digits ? std::optional(won->attempts) : std::nullopt;
    const auto bar = thisGame ? row.wins.find(*thisGame) : row.wins.end();
    // The bar's index is its position in wins, the same sequence statisticsBars walks; -1 marks
    // none. With wins at 3, 5 and 7 attempts and this game in 5, the index is 1.
    const int highlighted =
        bar == row.wins.end() ? -1 : static_cast<int>(std::distance(row.wins.begin(), bar));
    setControlText(StatisticsId::ChartLabel, statisticsChartLabel(digits));
    setChartBars(StatisticsId::Chart, statisticsBars(row), highlighted);
    setControlDescription(StatisticsId::Chart, statisticsChartText(digits, row, thisGame));
}

void StatisticsDialog::onResetStatistics() {
    if (!confirm(resetStatisticsQuestion, resetStatisticsButton, cancelButton)) {
        return;
    }
    // A failed change leaves statistics_ as it was, so the redraw below shows the old figures
    // after the error box.
    try {
        const StatisticsFile::Reading reading =
            tally_.file()->change([](Statistics& statistics) { statistics = {}; });
        // When the change reports a set-aside file, the tally's notice for it is shown.
        if (reading.setAside) {
            systemMessageBox(GameTally::setAsideNotice(*tally_.file(), *reading.setAside));
        }
        statistics_ = {};
    } catch (const FileError& error) {
        systemMessageBox(std::string(statisticsNotReset) + error.what() + ".");
    }
    showRows();
    onRowChanged();
}
