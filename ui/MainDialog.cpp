#include "ui/MainDialog.h"

#include "platform/app/Application.h"
#include "platform/dialog/DataExchange.h"
#include "platform/dialog/PaintContext.h"
#include "res/AppIcon.h"
#include "res/MainDialogTemplate.h"
#include "res/Strings.h"
#include "scores/ScoreTable.h"
#include "ui/BestScoresDialog.h"
#include "ui/HallOfFameDialog.h"
#include "ui/HowToPlayText.h"
#include "ui/MenuDialogs.h"
#include "ui/ResultText.h"
#include "ui/SettingsDialog.h"
#include "ui/StatisticsDialog.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace {

// Two characters more than the longest secret: text of another length, such as a paste, stays
// in the field unscored until it is edited to the digit count.
constexpr std::uint32_t guessLimit = 12;
// How long a count may take before the result is said without it: longer than a player waits
// for an answer unawares.
constexpr int countPatience = 300;
// The exit status of a game ended through Game > Exit, which players' scripts may look for.
constexpr int exitCommandCode = 18;

static_assert(GameState::minDigits == ScoreTable::minDigits &&
                  GameState::maxDigits == ScoreTable::maxDigits,
              "the score table has a row for every digit count a game can have");

// A dialog of the menu that is nothing but its run opens from its row in menuDialogs; false
// when the command names no such row.
bool runMenuDialog(ItemId command) {
    const auto* row =
        std::find_if(std::begin(menuDialogs), std::end(menuDialogs),
                     [command](const MenuDialog& one) { return one.command == command; });
    if (row == std::end(menuDialogs) || row->run == menuDialog::ownHandler) {
        return false;
    }
    row->run();
    return true;
}

} // namespace

const MessageEntry<MainDialog> MainDialog::messageTable[] = {
    onSysCommand(&MainDialog::OnSysCommand),
    onPaint(&MainDialog::OnPaint),
    onQueryDragIcon(&MainDialog::OnQueryDragIcon),
    onEditChange(MainId::Guess, &MainDialog::onGuessChanged),
    onClicked(MainId::Start, &MainDialog::onStartGame),
    onCommand(MainCommand::New, &MainDialog::onStartGame),
    onCommand(MainCommand::GiveUp, &MainDialog::onGiveUp),
    onCommand(MainCommand::Hint, &MainDialog::onHint),
    onCommand(MainCommand::BestAttempts, &MainDialog::onBestAttempts),
    onCommand(MainCommand::Statistics, &MainDialog::onStatistics),
    onCommand(MainCommand::Settings, &MainDialog::onSettings),
    onCommand(MainCommand::Exit, &MainDialog::onExit),
    onCommand(MainCommand::GuessLog, &MainDialog::onGuessLog),
    onCommand(MainCommand::HowToPlay, &MainDialog::onHowToPlay),
    onClose(&MainDialog::onCloseBox),
    onChar(&MainDialog::onCharTyped),
};

MainDialog::MainDialog(ScoreTable& scores, std::string& playerName, GameTally& tally, Clock clock)
    : Dialog(mainDialogTemplate), howToPlay_(howToPlayLook()), scores_(scores), tally_(tally),
      playerName_(playerName), clock_(clock) {
    logView_.onCounted([this] { onCounted(); });
}

// The message table first; a command it leaves may open a dialog of the menu from its row.
bool MainDialog::handleMessage(Message& message) {
    return dispatchMessage<MainDialog>(*this, messageTable, message) ||
           (message.notification == Notification::Command && runMenuDialog(message.id));
}

void MainDialog::DoDataExchange(DataExchange& exchange) {
    exchange.text(MainId::Guess, game_.guessText);
    exchange.maxChars(game_.guessText, guessLimit);
    exchange.text(MainId::Attempts, game_.attempts);
    exchange.text(MainId::Bulls, game_.bulls);
    exchange.text(MainId::Cows, game_.cows);
    exchange.text(MainId::DigitCount, game_.digitCount);
    exchange.range(game_.digitCount, GameState::minDigits, GameState::maxDigits);
}

bool MainDialog::OnInitDialog() {
    Dialog::OnInitDialog();
    const std::string_view about = loadString(StringId::AboutMenu);
    if (!about.empty()) {
        systemMenu().appendSeparator();
        systemMenu().appendItem(MainSysCommand::About, std::string(about));
    }
    setIcon(appIcon);
    resetToIdle();
    return true;
}

// At start-up and whenever the Best Scores dialog closes: any game is over, the generator is
// seeded afresh, and the table is read again, which brings back the defaults after a reset.
void MainDialog::resetToIdle() {
    std::srand(static_cast<unsigned>(clock_()));
    // Not shown here: the digit count field keeps its old value until the next show.
    game_.digitCount = GameState::minDigits;
    for (MainId id :
         {MainId::Bulls, MainId::Cows, MainId::Attempts, MainId::Guess, MainId::DigitCount}) {
        enableControl(id, false);
    }
    // Whatever game there was is over; the log says so before the file is touched.
    setPlaying(false);
    publish(GameEvent::Ended);
    scores_.loadOrCreate();
    playerName_ = ScoreRecord::anonymousName;
}

void MainDialog::OnSysCommand(unsigned command) {
    if ((command & sysCommandMask) == static_cast<unsigned>(MainSysCommand::About)) {
        runMenuDialog(MainCommand::About);
    } else {
        defaultSysCommand(command);
    }
}

Point MainDialog::minimizedIconPosition(Size client, Size icon) {
    return {(client.width - icon.width + 1) / 2, (client.height - icon.height + 1) / 2};
}

void MainDialog::OnPaint(PaintContext& dc) {
    if (isIconic()) {
        constexpr int side = IconResource::shownSize;
        dc.drawIcon(minimizedIconPosition(clientSize(), {side, side}), appIcon);
    } else {
        defaultPaint();
    }
}

const IconResource* MainDialog::OnQueryDragIcon() {
    return &appIcon;
}

void MainDialog::onStartGame() {
    game_.startGame(static_cast<std::uint32_t>(std::rand()));
    hinted_ = false;
    publish(GameEvent::Started);
    updateData(false);
    setControlDescription(MainId::Guess, {});
    enableControl(MainId::Guess, true);
    setPlaying(true);
}

void MainDialog::setPlaying(bool playing) {
    playing_ = playing;
    enableCommand(MainCommand::GiveUp, playing);
    enableCommand(MainCommand::Hint, playing);
}

// The game ends unsolved and the player sees its secret; nothing is recorded.
void MainDialog::onGiveUp() {
    if (!playing_) {
        return;
    }
    enableControl(MainId::Guess, false);
    setPlaying(false);
    publish(GameEvent::GivenUp);
    const std::string secret = GameState::secretAsRead(game_.secretText, game_.digitCount);
    messageBox(std::string(secretWas) + secret + ".");
}

// The coach's hint, in the log and spoken; it uses no attempt and types nothing, since a guess
// in the field would be scored at once.
void MainDialog::onHint() {
    if (!playing_) {
        return;
    }
    // Only a hint the player has seen keeps the game from the Hall of Fame.
    logView_.hint(
        *this, mainDialog::keepInSight,
        [this] {
            hinted_ = true;
            tally_.markHinted();
        },
        [this](const std::string& hint) { announce(MainId::Guess, hint); });
}

// A guess is scored as it is typed, so Enter has nothing to submit: it never ends the program.
void MainDialog::OnOK() {
}

// Escape: a game in progress is never lost to a stray key; an idle window closes at once.
void MainDialog::OnCancel() {
    if (!playing_ || confirm(quitQuestion, quitButton, keepPlayingButton)) {
        Dialog::OnCancel();
    }
}

// The close box, Alt+F4 and the system menu's Close are deliberate: they end at once.
void MainDialog::onCloseBox() {
    Dialog::OnCancel();
}

// A digit typed while the keyboard is elsewhere in the window, such as on the button just
// pressed, belongs to the guess.
void MainDialog::onCharTyped(char character) {
    if (playing_ && character >= '0' && character <= '9') {
        typeInto(MainId::Guess, character);
    }
}

// Every change the player makes to the guess field; a guess is scored the moment it has as many
// characters as the secret has digits.
void MainDialog::onGuessChanged() {
    updateData(true);
    if (game_.guessText.size() == game_.digitCount) {
        scoreGuess();
    }
    if (game_.isWon()) {
        publish(GameEvent::Won);
        runWinSequence();
    }
}

void MainDialog::scoreGuess() {
    game_.scoreGuess();
    publish(GameEvent::GuessScored);
    game_.guessText.clear();
    updateData(false);
    ++scored_;
    // The counters show at once. A screen reader hears the result with the count of secrets it
    // leaves as soon as that is known, or without it when the count takes long, the count then
    // following on its own. A winning guess leaves one secret and is said before the Hall of
    // Fame.
    if (game_.isWon()) {
        logView_.countNow();
        announceResult();
    } else if (logView_.counting()) {
        after(countPatience, [this, guess = scored_] { onCountSlow(guess); });
    } else {
        later([this] { announceResult(); });
    }
}

void MainDialog::announceResult() {
    spoken_ = scored_;
    announce(MainId::Guess, logView_.latestResult());
}

void MainDialog::onCounted() {
    if (spoken_ == scored_) {
        announce(MainId::Guess, logView_.latestCount());
    } else {
        announceResult();
    }
}

void MainDialog::onCountSlow(std::uint64_t guess) {
    if (guess == scored_ && spoken_ != scored_ && logView_.counting()) {
        logView_.showCounting();
        announceResult();
    }
}

// The one place the game tells what happened; the log and the statistics follow it. A file
// the statistics could not use is told of here, and the game goes on.
void MainDialog::publish(GameEvent event) {
    logView_.observe(event, game_);
    tally_.observe(event, game_);
    if (const std::optional<std::string> notice = tally_.takeNotice()) {
        systemMessageBox(*notice);
    }
}

// A game in progress ends with the session, abandoned: counted at once, with no window touched.
// No box can show what could not be kept, so it goes where a failed save of the scores goes.
bool MainDialog::onSessionEnd() {
    if (const std::optional<std::string> failure = tally_.endSession(game_)) {
        reportSystemError(*failure);
    }
    return false;
}

void MainDialog::runWinSequence() {
    const std::string digits = std::to_string(game_.digitCount);
    const std::string attempts = std::to_string(game_.attempts);
    enableControl(MainId::Guess, false);
    setPlaying(false);
    const auto rank = hinted_ ? std::nullopt : scores_.qualify(game_.digitCount, game_.attempts);
    if (rank) {
        scores_.insertResult(game_.digitCount, *rank, game_.attempts);
        HallOfFameDialog hallOfFame;
        hallOfFame.attemptsText = attempts;
        hallOfFame.digitsText = digits;
        hallOfFame.rankText = rankText(*rank);
        hallOfFame.nameText = playerName_;
        hallOfFame.doModal();
        scores_.setName(game_.digitCount, *rank, hallOfFame.nameText);
        playerName_ = hallOfFame.nameText;
        scores_.saveTable();
    }
    messageBox(wellDoneMessage);
}

void MainDialog::onBestAttempts() {
    BestScoresDialog bestScores(scores_);
    bestScores.doModal();
    updateData(false);
    resetToIdle();
    if (scoresReread_) {
        scoresReread_();
    }
    // The digit count the next game will have, not the one chosen before.
    updateData(false);
}

// Beside the main window, whose game it may be showing the end of.
void MainDialog::onStatistics() {
    StatisticsDialog statistics(tally_, game_.digitCount, this);
    statistics.runBesideParent(mainDialog::keepInSight);
    statistics.doModal();
}

void MainDialog::onSettings() {
    SettingsDialog settings;
    settings.choiceIndex = static_cast<int>(game_.digitCount - GameState::minDigits);
    settings.doModal();
    game_.digitCount = static_cast<std::uint32_t>(settings.choiceIndex) + GameState::minDigits;
    updateData(false);
    publish(GameEvent::DigitCountChanged);
}

// The log sits beside the main window; the game goes on whether it is open or not.
void MainDialog::onGuessLog() {
    logView_.toggle(*this, mainDialog::keepInSight);
}

// The rules stay open beside the game, as the log does.
void MainDialog::onHowToPlay() {
    openBeside(howToPlay_, mainDialog::keepInSight);
}

void MainDialog::onExit() {
    Application::current()->postQuitRequest(exitCommandCode);
}
