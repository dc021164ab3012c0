#pragma once

// What the main window tells those who follow the game, such as the guess log; each is
// published from one place, after the game's state has changed.
enum class GameEvent {
    Started,           // a new secret is drawn
    GuessScored,       // the latest guess has its bulls and cows
    Won,               // every position is a bull
    GivenUp,           // the player gave up the game in progress and is shown its secret
    Ended,             // the game in progress, if any, is over without a win
    DigitCountChanged, // the player chose another digit count
};
