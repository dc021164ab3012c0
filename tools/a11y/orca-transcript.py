#!/usr/bin/python3
"""Plays a keyboard-only game of Zareduz with the screen reader Orca listening and prints what
Orca said, one utterance a line. See orca-transcript.sh for how it is run.

Everything runs in a world of its own: an X server (Xvfb), a D-Bus session, the AT-SPI bus and
Orca with a fresh home folder and no speech server; Orca's debug log, which records every
utterance, is read as it is written. Each process started here is ended before the tool ends.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

STEP_TIMEOUT = 20.0
ORCA_START = r"""
import runpy, sys
from orca import debug, settings
# Without a sound card Orca would block on speech-dispatcher; it still logs every utterance.
settings.speechServerFactory = ''
debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], 'w', buffering=1)
sys.argv = ['orca', '-d', 'braille']
runpy.run_path('/usr/bin/orca', run_name='__main__')
"""
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)?\s*(?:\{.*\})?$")


class Failed(Exception):
    pass


class World:
    """The processes of one run, each in a process group of its own."""

    def __init__(self, folder):
        self.folder = folder
        self.groups = []
        self.env = dict(os.environ)
        for name in ("HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                     "XDG_CACHE_HOME"):
            path = os.path.join(folder, name.lower())
            os.makedirs(path, mode=0o700)
            self.env[name] = path
        for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY"):
            self.env.pop(name, None)
        self.env["NO_AT_BRIDGE"] = "0"
        self.env["GTK_A11Y"] = "atspi"

    def start(self, args, **kwargs):
        kwargs.setdefault("stdout", subprocess.DEVNULL)
        kwargs.setdefault("stderr", subprocess.DEVNULL)
        process = subprocess.Popen(args, env=self.env, start_new_session=True, **kwargs)
        self.groups.append(process)
        return process

    def start_x_and_buses(self):
        read, write = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                    "-nolisten", "tcp"], pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as pipe:
            display = pipe.readline().strip()
        if not display:
            raise Failed("Xvfb did not start")
        self.env["DISPLAY"] = ":" + display
        bus = self.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                         stdout=subprocess.PIPE, text=True)
        address = bus.stdout.readline().strip()
        if not address:
            raise Failed("dbus-daemon did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])

    def end(self):
        for process in reversed(self.groups):
            for sig in (signal.SIGTERM, signal.SIGKILL):
                try:
                    os.killpg(process.pid, sig)
                except ProcessLookupError:
                    break
                try:
                    process.wait(timeout=3)
                    # The group may hold children that outlive their parent.
                    os.killpg(process.pid, signal.SIGKILL)
                except (subprocess.TimeoutExpired, ProcessLookupError):
                    pass
                else:
                    break
            if process.stdout is not None:
                process.stdout.close()


class Transcript:
    """What Orca has said so far, read from its debug log."""

    def __init__(self, path):
        self.path = path
        self.said = []
        self.heard = 0  # utterances already matched by a wait
        self.offset = 0
        self.rest = ""

    def poll(self):
        if not os.path.exists(self.path):
            return
        with open(self.path, encoding="utf-8", errors="replace") as log:
            log.seek(self.offset)
            chunk = log.read()
            self.offset = log.tell()
        lines = (self.rest + chunk).split("\n")
        self.rest = lines.pop()
        for line in lines:
            match = UTTERANCE.search(line)
            if match and match.group(1).strip():
                self.said.append(match.group(1).strip())

    def wait_for(self, pattern, what):
        """Waits for an utterance after the last one waited for that matches pattern."""
        expression = re.compile(pattern)
        deadline = time.monotonic() + STEP_TIMEOUT
        while time.monotonic() < deadline:
            self.poll()
            for index in range(self.heard, len(self.said)):
                if expression.search(self.said[index]):
                    self.heard = index + 1
                    return
            time.sleep(0.1)
        raise Failed("Orca never said " + what)


MAIN_WINDOW = (r"Strobe to start push button", "the main window")

# The game a blind player plays: each step is what the player does (keys pressed one after the
# other, or digits typed into the focused field) and what Orca must say after it, in order.
# Every draw is secret 3580246899 (see tests/a11y/FixedDraw.cpp), so 3580 wins at four digits.
STEPS = [
    (["ctrl+n", "Tab"], None, [(r"^Number : text", "the guess field")]),
    (None, "0853", [(r"Attempt 1: 0 bulls, 4 cows", "the first result")]),
    (None, "3581", [(r"Attempt 2: 3 bulls, 0 cows", "the second result")]),
    (None, "3580", [(r"Hall Of Fame dialog", "the Hall of Fame"),
                    (r"^Enter your Name : text", "the name field")]),
    (["Return"], None, [(r"Well Done player", "the closing message")]),
    (["Return"], None, [MAIN_WINDOW]),
    (["ctrl+l"], None, [(r"Zareduz Guess Log", "the guess log"),
                        (r"Attempt 3: 3580, 4 bulls, 0 cows", "the last row of the log")]),
    (["Up"], None, [(r"Attempt 2: 3581, 3 bulls, 0 cows", "the row before it")]),
    (["Escape"], None, [MAIN_WINDOW]),
    (["alt+g", "s"], None, [(r"Zareduz Settings dialog", "the Settings dialog")]),
    (["6"], None, [(r"^6\.?$", "the choice of 6"), (r"radio button", "its radio button")]),
    (["Return"], None, [MAIN_WINDOW]),
    (["alt+g", "b"], None, [(r"Zareduz Best Scores dialog", "the Best Scores dialog")]),
    (["Escape"], None, [MAIN_WINDOW]),
    (["F1"], None, [(r"About zareduz dialog", "the About box")]),
    (["Escape"], None, [MAIN_WINDOW]),
]


def act(world, keys, digits):
    for name in keys or []:
        subprocess.run(["xdotool", "key", "--delay", "80", name], env=world.env, check=True)
        time.sleep(0.15)
    if digits:
        subprocess.run(["xdotool", "type", "--delay", "150", digits], env=world.env, check=True)


def start_game(world, build):
    env = dict(world.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               LD_PRELOAD=os.path.join(build, "tests", "libfixed_draw.so"))
    scores = os.path.join(world.folder, "game")
    os.mkdir(scores)
    game = subprocess.Popen([os.path.join(build, "zareduz")], env=env, cwd=scores,
                            start_new_session=True, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    world.groups.append(game)
    return game


def play(world, build, transcript):
    world.start(["/usr/bin/python3", "-c", ORCA_START, transcript.path])
    transcript.wait_for(r"^Screen reader on", "that it is on")
    game = start_game(world, build)
    transcript.wait_for(*MAIN_WINDOW)
    for keys, digits, said in STEPS:
        act(world, keys, digits)
        for pattern, what in said:
            transcript.wait_for(pattern, what)
    act(world, ["ctrl+q"], None)
    try:
        code = game.wait(timeout=STEP_TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failed("Ctrl+Q did not end the game")
    if code != 18:
        raise Failed("the game ended with status %d" % code)


def main():
    if len(sys.argv) not in (2, 3):
        print("usage: orca-transcript.sh BUILD_DIR [ORCA_LOG]", file=sys.stderr)
        return 2
    build = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory(prefix="orca-transcript-") as folder:
        world = World(folder)
        transcript = Transcript(os.path.join(folder, "orca.log"))
        status = 0
        try:
            world.start_x_and_buses()
            play(world, build, transcript)
            time.sleep(0.5)
        except (Failed, subprocess.CalledProcessError) as error:
            print("orca-transcript: %s" % error, file=sys.stderr)
            status = 1
        finally:
            world.end()
            transcript.poll()
            if len(sys.argv) == 3 and os.path.exists(transcript.path):
                shutil.copyfile(transcript.path, sys.argv[2])
        for utterance in transcript.said:
            print(utterance)
    return status


if __name__ == "__main__":
    sys.exit(main())
