#include "ui/GuessLogView.h"

#include "platform/dialog/Dialog.h"
#include "res/GuessLogTemplate.h"
#include "ui/ResultText.h"

#include <algorithm>
#include <cstdio>

namespace {

SideList::Row rowOf(const GuessLog::Entry& entry) {
    char shown[80];
    std::snprintf(shown, sizeof shown, guessLog::rowFormat, entry.attempt, entry.guess.c_str(),
                  entry.bulls, entry.cows, entry.couldBeSecret ? "" : guessLog::impossibleMark);
    std::string spoken = resultText(entry.attempt, entry.bulls, entry.cows, entry.guess);
    if (!entry.couldBeSecret) {
        spoken += guessLog::impossibleSpoken;
    }
    return {shown, spoken};
}

std::string countOf(const GuessLog& log) {
    if (!log.counted()) {
        return std::string(guessLog::notCounted);
    }
    if (const auto possible = log.possibleSecrets()) {
        return std::string(guessLog::possible) + std::to_string(*possible);
    }
    return {};
}

std::string statusOf(const GuessLog& log) {
    std::string status;
    switch (log.status()) {
    case GuessLog::Status::NoGame:
        return std::string(guessLog::noGame);
    case GuessLog::Status::Unsolved:
        return std::string(guessLog::unsolved) + log.unsolvedSecret();
    case GuessLog::Status::Playing:
        if (log.entries().empty()) {
            return std::string(guessLog::noGuessYet);
        }
        status = guessLog::playing;
        break;
    case GuessLog::Status::Won:
        status = std::string(guessLog::won) +
                 counted(static_cast<std::uint32_t>(log.entries().size()), "attempt", "attempts");
        break;
    }
    const std::string count = countOf(log);
    return count.empty() ? status : status + ". " + count;
}

// The status, and under it what the mark of an impossible guess means when a row has it.
std::string footOf(const GuessLog& log) {
    const auto& entries = log.entries();
    const bool marked = std::any_of(entries.begin(), entries.end(),
                                    [](const GuessLog::Entry& e) { return !e.couldBeSecret; });
    return marked ? statusOf(log) + "\n" + std::string(guessLog::impossibleLegend) : statusOf(log);
}

} // namespace

GuessLogView::GuessLogView() : list_(guessLog::look) {
}

void GuessLogView::toggle(Dialog& beside, std::span<const ItemId> keepInSight) {
    if (list_.isOpen()) {
        list_.close();
    } else {
        beside.openBeside(list_, keepInSight);
    }
}

void GuessLogView::observe(GameEvent event, const GameState& game) {
    const std::size_t shown = log_.entries().size();
    log_.observe(event, game);
    // A guess that joins the rows on show adds its row; the rows above it never change.
    if (event == GameEvent::GuessScored && log_.entries().size() == shown + 1) {
        list_.addRow(rowOf(log_.entries().back()), footOf(log_));
    } else {
        show();
    }
}

std::string GuessLogView::latestResult() {
    if (log_.entries().empty()) {
        return {};
    }
    if (log_.settleCount()) {
        list_.setStatus(footOf(log_));
    }
    const GuessLog::Entry& latest = log_.entries().back();
    std::string text = resultText(latest.attempt, latest.bulls, latest.cows);
    if (const auto possible = log_.possibleSecrets()) {
        text += ". " + possibleText(*possible) + ".";
    }
    return text;
}

void GuessLogView::show() {
    std::vector<SideList::Row> rows;
    for (const GuessLog::Entry& entry : log_.entries()) {
        rows.push_back(rowOf(entry));
    }
    list_.setRows(std::move(rows), footOf(log_));
}
