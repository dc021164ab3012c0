/*
 * Holds How to Play as a SideText::Look: the window title, a heading, the rules as one string with
 * a blank line between paragraphs, and a final number. The string stops at "Keys: ". The menu's
 * own keys follow it, and otherKeys then closes the paragraph with the keys no menu item has.
 */
#pragma once

#include "platform/dialog/side/SideText.h"

// How to Play: the rules, the keys and the guess log, in a window beside the main window. The
// text ends with the keys, the menu's first (see ui/HowToPlayText.h).
namespace howToPlay {

// The rules must agree with the game's code and the other templates. In the 3580 example, 3333
// scores one bull for its first 3 and three cows, because 3 occurs in the secret. The \xD7 byte is
// the same one guessLog uses as its impossible mark. The digit keys 4 to 9, with 0 for 10, match
// the Settings accelerators.
inline constexpr SideText::Look look = {
    "Zareduz How to Play",
    "How to Play",
    "The computer picks a secret of 4 to 10 digits; find it in as few attempts as you can.\n"
    "\n"
    "Press Strobe to start (or Game > New) and type a guess into the Number field; digits "
    "typed right after the start go there too. A guess is scored the moment it has as many "
    "characters as the secret has digits; no Enter is needed, and Enter changes nothing. The "
    "secret may repeat digits and may begin with 0. Every character typed counts as a "
    "position and uses an attempt when the guess is complete; a letter never matches.\n"
    "\n"
    "Bulls: the positions where your guess holds the same digit as the secret.\n"
    "\n"
    "Cows: the other positions of your guess whose digit occurs anywhere in the secret. Every "
    "such position counts, also when a digit repeats: against the secret 3580 the guess 3333 "
    "scores 1 bull and 3 cows.\n"
    "\n"
    "You win when every position is a bull. Game > Give Up (Ctrl+G) ends the game and shows "
    "the secret; a game given up enters no best score.\n"
    "\n"
    "Digit counts: Game > Game Settings chooses 4 to 10 digits for the next game. Each start "
    "of the window, and each return from Best Attempts, goes back to 4.\n"
    "\n"
    "Best scores: for every digit count the three fewest attempts (Best, Very Good, Good) are "
    "kept with the players' names. A win among them asks for your name. Game > Best Attempts "
    "shows them and can reset them.\n"
    "\n"
    "Statistics: Game > Statistics shows, for each digit count, the games you played and won, "
    "your best and average attempts and your runs of wins, kept for you whatever folder you "
    "play in; a game counts once its first guess is scored.\n"
    "\n"
    "The guess log (Game > Guess Log, Ctrl+L) lists every scored guess of the game. Its Left "
    "column says how many secrets were still possible after each guess, and its last line how "
    "many secrets are still possible now: how many strings of the digit count would "
    "have scored every guess so far exactly as it was scored. A row marked \xD7 could "
    "not have been the secret: as the secret, it would have scored an earlier guess "
    "differently. When a game ends unsolved, the log shows its secret until the next game's "
    "first guess.\n"
    "\n"
    "The coach: Game > Hint (Ctrl+H) opens the log and shows a guess to try, without using an "
    "attempt. At 4 digits it is the guess that leaves the fewest secrets on average; at 5 to "
    "10 digits it is a secret that could still be the one, picked at random. A game with a hint "
    "counts in your statistics but enters no best score. When a game ends, the log adds how "
    "many attempts the coach needs for the same secret, playing its own hints from the "
    "start.\n"
    "\n"
    "Keys: ",
    60,
};

// The keys that no menu item has, after the menu's own in the "Keys:" paragraph that ends the
// text.
inline constexpr const char* otherKeys =
    "Tab moves between the button and the Number field; Escape in the main window during a game "
    "asks before it quits, and closes this window here. Digits typed here or in the log go on "
    "with the guess in the Number field, and the menu's keys work here as in the main window. "
    "In Game Settings the keys 4 to 9, and 0 for 10, choose the digit count.";

} // namespace howToPlay
