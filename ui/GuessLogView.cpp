#include "ui/GuessLogView.h"

#include "engine/count/SecretCounter.h"
#include "platform/dialog/Dialog.h"
#include "platform/dialog/LocaleNumber.h"
#include "res/GuessLogTemplate.h"
#include "ui/ResultText.h"

#include <algorithm>
#include <optional>

static_assert(GameState::maxDigits <= SecretCounter::maxDigits, "every game can be counted");

namespace {

// "Attempt 2: 3581, 3 bulls, 0 cows, could not be the secret, 13010 still possible": the count
// exact, as the compact one in its cell is not.
std::string spokenOf(const GuessLog::Entry& entry, std::optional<std::uint64_t> left) {
    std::string spoken = resultText(entry.attempt, entry.bulls, entry.cows, entry.guess);
    if (!entry.couldBeSecret) {
        spoken += guessLog::impossibleSpoken;
    }
    if (left) {
        spoken += ", " + std::to_string(*left) + std::string(guessLog::leftSpoken);
    }
    return spoken;
}

std::string leftOf(std::optional<std::uint64_t> left) {
    return left ? compactCount(*left) : std::string();
}

SideRow rowOf(const GuessLog& log, std::size_t row) {
    const GuessLog::Entry& entry = log.entries()[row];
    const auto left = log.countAfter(row);
    std::string guess = entry.guess;
    if (!entry.couldBeSecret) {
        guess += guessLog::impossibleMark;
    }
    return {{std::to_string(entry.attempt), guess, std::to_string(entry.bulls),
             std::to_string(entry.cows), leftOf(left)},
            spokenOf(entry, left)};
}

std::string countOf(const GuessLog& log, bool countingShown) {
    if (!log.counted()) {
        return std::string(guessLog::notCounted);
    }
    if (countingShown && log.countPending()) {
        return std::string(guessLog::counting);
    }
    if (const auto possible = log.possibleSecrets()) {
        return std::string(guessLog::possible) + LocaleNumber::grouped(*possible);
    }
    return {};
}

std::string statusOf(const GuessLog& log, bool countingShown) {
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
    const std::string count = countOf(log, countingShown);
    return count.empty() ? status : status + ". " + count;
}

// The status, and under it what the mark of an impossible guess means when a row has it.
std::string footOf(const GuessLog& log, bool countingShown) {
    const auto& entries = log.entries();
    const bool marked = std::any_of(entries.begin(), entries.end(),
                                    [](const GuessLog::Entry& e) { return !e.couldBeSecret; });
    const std::string status = statusOf(log, countingShown);
    return marked ? status + "\n" + std::string(guessLog::impossibleLegend) : status;
}

} // namespace

GuessLogView::GuessLogView() : list_(guessLog::look) {
}

// Its key closes the log the player sees in front; a log behind another window comes forward.
void GuessLogView::toggle(Dialog& beside, std::span<const ItemId> keepInSight) {
    if (list_.isInFront()) {
        list_.close();
    } else {
        beside.openBeside(list_, keepInSight);
    }
}

void GuessLogView::observe(GameEvent event, const GameState& game) {
    const std::size_t shown = log_.entries().size();
    const std::uint64_t version = log_.version();
    log_.observe(event, game);
    countingShown_ = false;
    // A guess that joins the rows on show adds its row; the rows above it never change but for
    // their counts.
    const bool sameRows = log_.version() == version;
    if (sameRows && log_.entries().size() == shown + 1) {
        list_.addRow(rowOf(log_, shown), foot());
    } else if (sameRows && log_.entries().size() == shown) {
        list_.setStatus(foot());
    } else {
        show();
    }
    requestCount();
    followCoach(event, game);
}

// A new game has no coach's lines; a game that ends learns how the coach would have played it.
void GuessLogView::followCoach(GameEvent event, const GameState& game) {
    // A hint worked out without the guess just scored could name a secret that guess rules out.
    if (event == GameEvent::GuessScored && hintAsked_) {
        askHint();
    }
    // A new game, or an end that takes the rows away (Best Attempts after a win), leaves no
    // game for the lines to tell of.
    if (event == GameEvent::Started ||
        (event == GameEvent::Ended && log_.status() == GuessLog::Status::NoGame)) {
        coach_.cancel();
        hintAsked_.reset();
        hinted_ = false;
        hintLines_.clear();
        coachLine_.clear();
        coachSecret_.clear();
        list_.setStatus(foot());
    }
    // A hint for a game that has ended, or for the digit count it no longer has, helps no one;
    // Settings left with the count as it was change nothing.
    if (event == GameEvent::Won || event == GameEvent::GivenUp || event == GameEvent::Ended ||
        (event == GameEvent::DigitCountChanged && !log_.counted())) {
        coach_.cancelHint();
        hintAsked_.reset();
    }
    std::string secret;
    if (event == GameEvent::Won || event == GameEvent::GivenUp) {
        secret = GameState::secretAsRead(game.secretText, game.digitCount);
    } else if ((event == GameEvent::Started || event == GameEvent::Ended) &&
               log_.status() == GuessLog::Status::Unsolved &&
               coachSecret_ != log_.unsolvedSecret()) {
        secret = log_.unsolvedSecret();
    } else {
        return;
    }
    coachLine_.clear(); // of a game before, until this one's comes
    coachSecret_ = secret;
    coach_.replay(secret, [this](const std::string& line) {
        coachLine_ = line;
        list_.setStatus(foot());
    });
}

void GuessLogView::hint(Dialog& beside, std::span<const ItemId> keepInSight,
                        std::function<void()> shown, Spoken spoken) {
    if (!list_.isOpen()) {
        beside.openBeside(list_, keepInSight);
    }
    // The rows no longer share one digit count, so no secret fits them all: nothing to advise.
    if (!log_.counted()) {
        showHint(std::string(guessLog::noHint), std::string(guessLog::noHint), spoken);
        return;
    }
    hintAsked_ = HintAsked{std::move(shown), std::move(spoken)};
    askHint();
}

void GuessLogView::askHint() {
    coach_.hint(log_.digitCount(),
                std::vector<ScoredGuess>(log_.record().begin(), log_.record().end()),
                [this](const std::string& text) {
                    const HintAsked asked = std::move(*hintAsked_);
                    hintAsked_.reset();
                    const bool first = !hinted_;
                    hinted_ = true;
                    asked.shown();
                    showHint(first ? text + "\n" + std::string(guessLog::hintNoHallOfFame) : text,
                             text, asked.spoken);
                });
}

void GuessLogView::showHint(std::string lines, std::string said, const Spoken& spoken) {
    hintLines_ = std::move(lines);
    list_.setStatus(foot());
    // A log the hint opened is heard first.
    list_.whenInFront([spoken, said = std::move(said)] { spoken(said); });
}

// One count at a time, the one the log waits for most; the next is asked for once it is in.
void GuessLogView::requestCount() {
    auto request = log_.countRequest();
    if (!request) {
        worker_.cancel();
        asked_.reset();
        return;
    }
    const Asked asked{request->version, request->row};
    if (asked_ == asked) {
        return;
    }
    asked_ = asked;
    // The job reads only its own copy of the record; its result is applied here.
    worker_.post([this, request = std::move(*request)]() -> Worker::Result {
        const std::uint64_t possible = SecretCounter::count(request.digitCount, request.record);
        return [this, version = request.version, row = request.row, possible] {
            counted(version, row, possible);
        };
    });
}

void GuessLogView::counted(std::uint64_t version, std::size_t row, std::uint64_t possible) {
    asked_.reset();
    const bool latest = log_.countPending() && row + 1 == log_.entries().size();
    if (log_.settle(version, row, possible)) {
        showCount(row);
        if (latest) {
            countingShown_ = false;
            list_.setStatus(foot());
            if (counted_) {
                counted_();
            }
        }
    }
    requestCount();
}

void GuessLogView::showCount(std::size_t row) {
    const auto left = log_.countAfter(row);
    list_.setCell(row, guessLog::leftColumn, leftOf(left), spokenOf(log_.entries()[row], left));
}

void GuessLogView::countNow() {
    if (!log_.countPending()) {
        return;
    }
    const auto request = log_.countRequest();
    if (log_.settle(request->version, request->row,
                    SecretCounter::count(request->digitCount, request->record))) {
        worker_.cancel();
        asked_.reset();
        countingShown_ = false;
        showCount(log_.entries().size() - 1);
        list_.setStatus(foot());
        requestCount();
    }
}

void GuessLogView::showCounting() {
    if (log_.countPending()) {
        countingShown_ = true;
        list_.setStatus(foot());
    }
}

std::string GuessLogView::latestResult() const {
    if (log_.entries().empty()) {
        return {};
    }
    const GuessLog::Entry& latest = log_.entries().back();
    std::string text = resultText(latest.attempt, latest.bulls, latest.cows);
    if (const auto possible = log_.possibleSecrets()) {
        text += ". " + possibleText(*possible) + ".";
    }
    return text;
}

std::string GuessLogView::latestCount() const {
    const auto possible = log_.possibleSecrets();
    return possible ? possibleText(*possible) + "." : std::string();
}

std::string GuessLogView::foot() const {
    std::string foot = footOf(log_, countingShown_);
    // The coach's line tells of a game that has ended; a game in progress has the rows now.
    const std::string none;
    const std::string& coachLine = log_.status() == GuessLog::Status::Playing ? none : coachLine_;
    for (const std::string* line : {&hintLines_, &coachLine}) {
        foot += line->empty() ? std::string() : "\n" + *line;
    }
    return foot;
}

void GuessLogView::show() {
    std::vector<SideRow> rows;
    for (std::size_t row = 0; row < log_.entries().size(); ++row) {
        rows.push_back(rowOf(log_, row));
    }
    list_.setRows(rows, foot());
}
