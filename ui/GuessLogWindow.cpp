/*
 * Shows the guess log in a list window. Each entry becomes a row made of a formatted line and its
 * spoken sentence, and the status sums up the game. show rebuilds every row on each call; toggle
 * opens the window beside a dialog or closes it.
 */
#include "ui/GuessLogWindow.h"

#include "engine/GuessLog.h"
#include "platform/dialog/Dialog.h"
#include "res/GuessLogTemplate.h"
#include "ui/ResultText.h"

#include <cstdio>

namespace {

ListWindow::Row rowOf(const GuessLog::Entry& entry) {
    // snprintf cuts a longer row to 63 characters plus its terminator.
    char shown[64];
    std::snprintf(shown, sizeof shown, guessLog::rowFormat, entry.attempt, entry.guess.c_str(),
                  entry.bulls, entry.cows);
    return {shown, resultText(entry.attempt, entry.bulls, entry.cows, entry.guess)};
}

std::string statusOf(const GuessLog& log) {
    switch (log.status()) {
    case GuessLog::Status::NoGame:
        return std::string(guessLog::noGame);
    case GuessLog::Status::Playing:
        return std::string(log.entries().empty() ? guessLog::noGuessYet : guessLog::playing);
    // A won game's attempts are its number of entries.
    case GuessLog::Status::Won:
        break;
    }
    const auto attempts = static_cast<std::uint32_t>(log.entries().size());
    return std::string(guessLog::won) + counted(attempts, "attempt", "attempts");
}

} // namespace

GuessLogWindow::GuessLogWindow() : list_(guessLog::look) {
}

void GuessLogWindow::toggle(Dialog& beside) {
    if (list_.isOpen()) {
        list_.close();
    } else {
        beside.openBeside(list_);
    }
}

void GuessLogWindow::show(const GuessLog& log) {
    std::vector<ListWindow::Row> rows;
    for (const GuessLog::Entry& entry : log.entries()) {
        rows.push_back(rowOf(entry));
    }
    list_.setRows(std::move(rows), statusOf(log));
}
