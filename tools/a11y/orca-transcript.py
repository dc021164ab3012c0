#!/usr/bin/python3
"""Plays a keyboard-only game of Zareduz with the screen reader Orca listening, fails at the
first utterance Orca does not say as a blind player must hear it, and prints what Orca said, one
utterance a line. See orca-transcript.sh for how it is run, orca_world.py for the world it runs
in.
"""
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile

# Set before the import below, so that Python leaves no cache folder in the source tree.
sys.dont_write_bytecode = True
from orca_world import TIMEOUT, Failed, Keyboard, Next, Once, Transcript, World, start_orca

EXIT_STATUS = 18  # of a game ended through Game > Exit, which Ctrl+Q chooses
MAIN_WINDOW = "Strobe to start push button."
HALL_OF_FAME = Once(
    "Zareduz Hall Of Fame dialog You have taken 3 attempts and have qulified to enter the 4 Digit"
    " Hall Of Fame as The Best Mind Master.")
BEST_SCORES = "Zareduz Best Scores dialog " + " ".join(
    "%d digits, %s: %d, Anonymous." % (digits, title, 3 if (digits, title) == (4, "Best") else 999)
    for digits in range(4, 11) for title in ("Best", "Very Good", "Good"))

# What follows the opening of a dialog of the menu, by its picture's name; Escape by default.
WITHIN = {
    # Each row of the statistics is heard as one sentence, the row of the game's digit count first.
    "statistics": [("", [Next("4 digits: 1 played, 1 won, best 3, average 3.0, current streak 1,"
                              " longest streak 1.")]),
                   ("Down", [Next("5 digits: not played yet.")]),
                   ("Escape", [MAIN_WINDOW])],
    "settings": [("6", ["6.", Next("selected radio button")]),
                 ("Return", [MAIN_WINDOW])],
}


def chord(keys):
    """The first of a menu item's keys as xdotool names it: "Ctrl+N; F2" as "ctrl+n"."""
    *modifiers, key = keys.split(";")[0].strip().split("+")
    return "+".join([m.lower() for m in modifiers] + [key.lower() if len(key) == 1 else key])


def letter(text):
    return text[text.index("&") + 1].lower()


def menu_dialog_steps(build):
    """Opens each dialog of the menu's table (ui/MenuDialogs.h) from its keys, or from its menu
    when it has none, and expects what its row says Orca says."""
    rows = subprocess.run([os.path.join(build, "tools", "menu_dialog_list")], check=True,
                          capture_output=True, text=True).stdout.splitlines()
    steps = []
    for row in map(json.loads, rows):
        if row["heard"] is None:
            continue
        heard = row["heard"].split("\n")
        if row["keys"]:
            steps.append((chord(row["keys"]), heard))
        else:
            steps += [("alt+" + letter(row["menu"]), [row["opens"].replace("&", "") + "."]),
                      (letter(row["item"]), heard)]
        steps += WITHIN.get(row["picture"], [("Escape", [MAIN_WINDOW])])
    return steps


# The game a blind player plays: the keys pressed (a chord, or digits typed one by one, or none)
# and, in order, the whole utterances Orca must say after them. Every draw is secret 3580246899
# (see tests/a11y/FixedDraw.cpp), so 3580 wins at four digits. The dialogs of the menu come in
# where MENU_DIALOGS stands, from the menu's table.
MENU_DIALOGS = None
STEPS = [
    ("ctrl+n", []),
    ("Tab", ["Number : text."]),
    ("0 8 5 3", ["notification Attempt 1: 0 bulls, 4 cows. 9 secrets still possible."]),
    ("3 5 8 1", ["notification Attempt 2: 3 bulls, 0 cows. 1 secret still possible."]),
    ("3 5 8 0", ["notification Attempt 3: 4 bulls, 0 cows. 1 secret still possible.", HALL_OF_FAME,
                 Next("Enter your Name : text.")]),
    ("Return", ["Well Done player! ,Press Strob to begin."]),
    ("Return", [MAIN_WINDOW]),
    # The log is a window of its own, not a child of the main window, so that the main window can
    # come to the front over it; Orca then goes straight to its table and newest row, which it
    # reads as one sentence with the secrets still possible after it.
    ("ctrl+l", ["Guesses.", "table with 3 rows 5 columns",
                Next("Attempt 3: 3580, 4 bulls, 0 cows, 1 still possible.")]),
    ("Up", [Next("Attempt 2: 3581, 3 bulls, 0 cows, could not be the secret, 1 still possible.")]),
    ("Escape", [MAIN_WINDOW]),
    MENU_DIALOGS,
    # Best Attempts reads the scores, which the game has just changed; it also sets the next game
    # back to four digits.
    ("alt+g", ["New."]),
    ("b", [BEST_SCORES]),
    ("Escape", [MAIN_WINDOW]),
    ("alt+h", ["About Zareduz."]),
    ("Down", ["How to Play."]),
    # How to Play: a read-only text that Orca reads line by line, as it wraps on screen.
    ("Return", ["Zareduz How to Play dialog.", "How to Play read only text.",
                "The computer picks a secret of 4 to 10 digits; find it."]),
    ("Down", ["in as few attempts as you can."]),
    ("Escape", [MAIN_WINDOW]),
    # The coach's hint opens the log, which takes the keyboard, and is heard once it is known.
    ("ctrl+n", []),
    ("ctrl+h", ["Guesses.", "table with 0 rows 5 columns.",
                "notification Hint: try 0012 (leaves 1597.3 secrets on average)"]),
    ("Escape", [MAIN_WINDOW]),
    # Giving up tells the secret; the keyboard stays on the button that starts the next game.
    ("ctrl+g", ["The secret was 3580."]),
    ("Return", [MAIN_WINDOW]),
]


class Interrupted(Exception):
    pass


def start_game(world, build, transcript):
    """Starts the game and waits until it has joined the accessibility bus. Orca is started only
    then, and finds the game's window: a window that opens before its program joins the bus is
    never announced, and so Orca started first would hear the game's first window now and then
    not at all."""
    env = dict(world.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               LD_PRELOAD=os.path.join(build, "tests", "libfixed_draw.so"))
    scores = os.path.join(world.folder, "game")
    os.mkdir(scores)
    game = world.start([os.path.join(build, "zareduz")], "zareduz", env=env, cwd=scores)
    transcript.wait_until(world.any_program_joined, "the game never joined the accessibility bus")
    return game


def play(world, build, transcript):
    steps = [s for step in STEPS
             for s in (menu_dialog_steps(build) if step is MENU_DIALOGS else [step])]
    game = start_game(world, build, transcript)
    start_orca(world, transcript)
    transcript.wait_for(MAIN_WINDOW)
    keyboard = Keyboard(world, transcript)
    for keys, said in steps:
        if not keys:
            for expected in said:
                transcript.wait_for(expected)
            continue
        *typed, last = keys.split()
        for digit in typed:
            keyboard.hold(digit, [digit])
        keyboard.hold(last, said)
    del world.watched["zareduz"]
    keyboard.down("ctrl+q")
    try:
        code = game.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failed("Ctrl+Q did not end the game")
    finally:
        keyboard.up("ctrl+q")
    if code != EXIT_STATUS:
        raise Failed("the game ended with status %d" % code)
    for utterance in (said for _, row in steps for said in row if isinstance(said, Once)):
        if transcript.said.count(utterance) != 1:
            raise Failed('Orca said "%s" %d times' % (utterance, transcript.said.count(utterance)))


def interrupt(number, _):
    raise Interrupted(signal.Signals(number).name)


def run(build, log_copy):
    """Plays the game and prints the transcript; returns the exit status."""
    with tempfile.TemporaryDirectory(prefix="orca-transcript-") as folder:
        world = World(folder)
        transcript = Transcript(os.path.join(folder, "orca.log"), world.watched)
        status = 0
        try:
            world.start_x_and_buses()
            play(world, build, transcript)
        except (Failed, subprocess.CalledProcessError) as error:
            print("orca-transcript: %s" % error, file=sys.stderr)
            status = 1
        except Interrupted as signal_name:
            print("orca-transcript: ended by %s" % signal_name, file=sys.stderr)
            status = 128 + getattr(signal, str(signal_name))
        finally:
            for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
                signal.signal(number, signal.SIG_IGN)
            world.end()
            transcript.poll()
            if log_copy and os.path.exists(transcript.path):
                shutil.copyfile(transcript.path, log_copy)
        for utterance in transcript.said:
            print(utterance)
    return status


def main():
    if len(sys.argv) not in (2, 3):
        print("usage: orca-transcript.sh BUILD_DIR [ORCA_LOG]", file=sys.stderr)
        return 2
    for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        signal.signal(number, interrupt)
    return run(os.path.abspath(sys.argv[1]), sys.argv[2] if len(sys.argv) == 3 else None)


if __name__ == "__main__":
    sys.exit(main())
