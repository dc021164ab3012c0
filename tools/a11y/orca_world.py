"""The world the Orca transcript runs in: an X server (Xvfb), a D-Bus session, the AT-SPI bus
and an Orca with a fresh home folder and no speech server; Orca's debug log, which records every
utterance, read as it is written; and a keyboard that presses keys as a person does. Every
process of the world is ended by World.end, also those its processes started.
"""
import os
import re
import signal
import subprocess
import time

TIMEOUT = 30.0  # for one utterance; only a fault or a stalled machine ever reaches it
POLL = 0.05
HOLD = 0.08  # how long a person holds a key that nothing is heard for
ORCA_START = r"""
import ctypes, runpy, sys
from orca import debug, settings
# Without a sound card Orca would block on speech-dispatcher; it still logs every utterance.
settings.speechServerFactory = ''
debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], 'w', buffering=1)
launcher = runpy.run_path('/usr/bin/orca', run_name='orca_launcher')['main'].__globals__
# Orca refuses to start while a process of this user is named orca, such as the developer's own
# screen reader. This one has its own display, buses and home, so it starts anyway, and under a
# name of its own, which no other Orca takes for itself.
launcher['otherOrcas'] = lambda: []
launcher['setProcessName'] = lambda name: ctypes.CDLL(None).prctl(15, b'orca-transcript')
sys.argv = ['orca', '-d', 'braille']
sys.exit(launcher['main']())
"""
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)?\s*(?:\{.*\})?$")


class Next(str):
    """An utterance that must come right after the one heard before it."""


class Once(str):
    """An utterance that must be heard exactly once in the whole game."""


class Failed(Exception):
    pass


def ended(process):
    if process.returncode < 0:
        return "was ended by " + signal.Signals(-process.returncode).name
    return "ended with status %d" % process.returncode


def words(process):
    """What a named process has written, to show when it fails."""
    with open(process.output, errors="replace") as output:
        return "\n%s wrote:\n%s" % (process.name, output.read().strip() or "(nothing)")


class World:
    """The processes of one run, each in a session of its own, all marked by the world's folder
    in their environment, which their own children inherit too."""

    def __init__(self, folder):
        self.folder = folder
        self.processes = []
        self.watched = {}  # name -> process whose end fails the run at once
        self.a11y_bus = None
        self.env = dict(os.environ, ORCA_TRANSCRIPT_WORLD=folder, NO_AT_BRIDGE="0",
                        GTK_A11Y="atspi")
        for name in ("HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                     "XDG_CACHE_HOME"):
            path = os.path.join(folder, name.lower())
            os.makedirs(path, mode=0o700)
            self.env[name] = path
        for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY"):
            self.env.pop(name, None)

    def start(self, args, name, env=None, **kwargs):
        """Starts args, watched under name; what it writes is kept for words()."""
        with open(os.path.join(self.folder, name + ".out"), "w") as output:
            kwargs.setdefault("stdout", output)
            process = subprocess.Popen(args, env=env or self.env, start_new_session=True,
                                       stderr=output, **kwargs)
        process.name, process.output = name, output.name
        self.processes.append(process)
        self.watched[name] = process
        return process

    def start_x_and_buses(self):
        read, write = os.pipe()
        # -r: no auto-repeat, as a key is held until Orca has said what follows it. -noreset: the
        # AT-SPI launcher's short visit would otherwise reset the server as the game connects.
        self.start(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                    "-nolisten", "tcp", "-r", "-noreset"], "Xvfb", pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as pipe:
            display = pipe.readline().strip()
        if not display:
            raise Failed("Xvfb did not start" + words(self.watched["Xvfb"]))
        self.env["DISPLAY"] = ":" + display
        bus = self.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                         "dbus-daemon", stdout=subprocess.PIPE, text=True)
        address = bus.stdout.readline().strip()
        bus.stdout.close()
        if not address:
            raise Failed("dbus-daemon did not start" + words(bus))
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        launcher = self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                              "at-spi-bus-launcher")
        # Until the launcher owns its name, a question to it would start a second one through
        # D-Bus activation, and this one would end.
        if subprocess.run(["gdbus", "wait", "--session", "--timeout", str(int(TIMEOUT)),
                           "org.a11y.Bus"], env=self.env).returncode != 0:
            raise Failed("the AT-SPI bus did not start" + words(launcher))

    def dbus(self, *args):
        return subprocess.run(["dbus-send", "--print-reply=literal"] + list(args), env=self.env,
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                              text=True).stdout.strip()

    def any_program_joined(self):
        """Whether a program has joined the accessibility bus, that is, is a child of its root."""
        if not self.a11y_bus:
            self.a11y_bus = self.dbus("--session", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                      "org.a11y.Bus.GetAddress")
        return "struct" in self.dbus("--bus=" + self.a11y_bus, "--dest=org.a11y.atspi.Registry",
                                     "/org/a11y/atspi/accessible/root",
                                     "org.a11y.atspi.Accessible.GetChildren")

    def end(self):
        """Ends the processes started last first, then any process left with the world's mark.
        A process already reaped is left alone: its number may belong to another by now."""
        for process in reversed(self.processes):
            for sig in (signal.SIGTERM, signal.SIGKILL):
                if process.poll() is not None:
                    break
                os.killpg(process.pid, sig)
                try:
                    process.wait(timeout=3)
                except subprocess.TimeoutExpired:
                    pass
        for pid in os.listdir("/proc"):
            self.end_if_marked(pid)

    def end_if_marked(self, pid):
        """Kills pid if it has the world's mark; through a pidfd, so that a number reused
        between the look and the kill is never hit."""
        mark = ("ORCA_TRANSCRIPT_WORLD=" + self.folder).encode() + b"\0"
        try:
            process = os.pidfd_open(int(pid))
        except (ValueError, OSError):
            return
        try:
            with open("/proc/%s/environ" % pid, "rb") as environ:
                marked = mark in environ.read() and int(pid) != os.getpid()
            if marked:
                signal.pidfd_send_signal(process, signal.SIGKILL)
        except OSError:
            pass
        finally:
            os.close(process)


class Transcript:
    """What Orca has said so far, read from its debug log as it is written."""

    def __init__(self, path, watched):
        self.path = path
        self.watched = watched  # name -> process whose end fails the run at once
        self.said = []
        self.heard = 0  # utterances up to the last one a wait matched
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

    def wait_until(self, done, never):
        """Reads the log until done() holds; fails with never at the deadline or as soon as a
        watched process ends."""
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            self.poll()
            if done():
                return
            for name, process in self.watched.items():
                if process.poll() is not None:
                    raise Failed("%s %s; %s%s" % (name, ended(process), never, words(process)))
            time.sleep(POLL)
        raise Failed(never)

    def wait_for(self, expected):
        """Waits for the whole utterance expected after the last one waited for."""

        def heard():
            if isinstance(expected, Next) and len(self.said) > self.heard \
                    and self.said[self.heard] != expected:
                raise Failed('Orca said "%s" where "%s" must come' %
                             (self.said[self.heard], expected))
            if expected not in self.said[self.heard:]:
                return False
            self.heard = self.said.index(expected, self.heard) + 1
            return True

        self.wait_until(heard, 'Orca never said "%s"' % expected)


class Keyboard:
    """Keys as a person presses them: each modifier held before the key, the key held until what
    follows it is heard, then all let go.

    Each key reaches the game only after Orca has looked at it, so a key pressed before Orca has
    echoed the modifier held before it overtakes that modifier: Alt+G would open the menu, and
    the Alt arriving late would close it again. A key let go while a window opens reaches Orca
    in the midst of the change, and Orca then skips the window's title."""

    ECHO = {"ctrl": "left control", "alt": "left alt", "shift": "left shift"}

    def __init__(self, world, transcript):
        self.env = world.env
        self.transcript = transcript

    def xdotool(self, action, key):
        subprocess.run(["xdotool", action, key], env=self.env, check=True)

    def down(self, chord):
        *modifiers, key = chord.split("+")
        for modifier in modifiers:
            self.xdotool("keydown", modifier)
            self.transcript.wait_for(self.ECHO[modifier])
        self.xdotool("keydown", key)

    def up(self, chord):
        for key in reversed(chord.split("+")):
            self.xdotool("keyup", key)

    def hold(self, chord, said):
        """Holds chord until Orca has said what follows it, or for as long as a person would when
        nothing does."""
        self.down(chord)
        try:
            for expected in said:
                self.transcript.wait_for(expected)
            if not said:
                time.sleep(HOLD)
        finally:
            self.up(chord)


def start_orca(world, transcript):
    orca = world.start(["/usr/bin/python3", "-u", "-c", ORCA_START, transcript.path], "Orca")
    try:
        transcript.wait_for("Screen reader on.")
    except Failed as error:
        said = words(orca) if orca.poll() is None else ""  # when it has ended, error has its words
        raise Failed("Orca did not start: %s%s" % (error, said))
