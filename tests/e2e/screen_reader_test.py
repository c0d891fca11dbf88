"""The real program with a real screen reader: Orca, as its users run it, listens while a person
who cannot see the window uses it from the keyboard alone. Each step's keys go in only after the
previous step has been spoken, as a person listening would wait; what Orca says is read from the
`SPEECH OUTPUT` lines of its debug log (it has no synthesizer to speak with).

Run under tests/tools/own-session, with Debian's python3 (which has pyatspi, as Orca does):
    screen_reader_test.py PROGRAM [TEST ...]"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from program_stderr import ProgramTest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from expected import TEXTS, TITLE, TYPICAL_PRICE, TYPICAL_RATE, TYPICAL_RESULT, filled  # noqa: E402
from linux_driver import spoken_name  # noqa: E402
from scenario import CONVERT, EXIT, INFORMATION, PRICE, RATE, WINDOW  # noqa: E402
from xdisplay import Display, copy_to_clipboard, wait_for  # noqa: E402

import pyatspi  # noqa: E402

PROGRAM = sys.argv[1]

# The typical use with Enter, the result line, the empty-field box, pasted text that is not a
# number, and exit. Each step: what the person does, then the texts of ours that Orca must say
# afterwards, in this order (its own words, such as role names and key names, are in the
# screen reader's language and are not matched). A step that moves the focus expects the
# control's name: every focus move must be spoken, whatever moved it.
RESULT = TYPICAL_RESULT
NAMED = {name: spoken_name(name) for name in (PRICE, RATE, CONVERT, EXIT)}
OK = TEXTS["okButton"]
STEPS = [
    ("start", [], [WINDOW.caption, NAMED[PRICE]]),
    ("type", list(TYPICAL_PRICE), list(TYPICAL_PRICE)),
    ("Enter in the price field", ["Return"], [NAMED[RATE]]),
    ("type", list(TYPICAL_RATE), list(TYPICAL_RATE)),
    ("Enter in the rate field", ["Return"], [NAMED[CONVERT]]),
    ("Enter on the conversion button", ["Return"], [RESULT]),
    ("the same conversion again", ["Return"], [RESULT]),
    ("Tab after a conversion", ["Tab"], [NAMED[EXIT]]),
    ("Tab back to the price field", ["Tab"], [NAMED[PRICE]]),
    ("Backspace empties it", ["BackSpace"], []),
    ("Enter in the empty price field", ["Return"], [NAMED[RATE]]),
    ("Enter in the rate field", ["Return"], [NAMED[CONVERT]]),
    ("Enter with the price missing", ["Return"], [*INFORMATION, OK]),
    ("OK closes the box; the focus is in the price field", ["Return"], [NAMED[PRICE]]),
    ("paste text that is not a number", ["paste:12abc"], []),
    ("Enter in the price field", ["Return"], [NAMED[RATE]]),
    ("Enter in the rate field", ["Return"], [NAMED[CONVERT]]),
    ("Enter converts and fails", ["Return"], [TITLE, filled("notANumber", text="12abc"), OK]),
    ("OK closes the box", ["Return"], [NAMED[CONVERT]]),
    ("Tab to the exit button", ["Tab"], [NAMED[EXIT]]),
]
TIMEOUT = 20.0  # seconds for one step to be spoken; a loaded machine is slow, a silent one never speaks
# A person reacts to what was said; Orca takes a second event of a kind from a program within a
# tenth of a second for a flood and drops it.
REACTION = 0.3

UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?=$|\s|\{)")
# What Orca logs once it listens: Debian 12's Orca, then Debian 13's.
LISTENING = re.compile(r"ORCA: Starting (registry|Atspi main event loop)")


# Orca's own customization file, read at start-up: it finds no speech synthesizer, so that it says
# everything to its log alone. (Switched off outright, speech leaves out what Orca says as a
# message rather than of an object, such as an announcement.)
MUTE = """import sys
for name in ("speechdispatcherfactory", "spiel"):
    sys.modules["orca." + name] = sys.modules[name] = None
"""


class ScreenReader:
    """Orca with its own preferences, no synthesizer, its debug log on a terminal of its own: Orca
    writes the log through a buffered file, which a terminal turns into one write a line, so that
    what it says can be read as it says it.

    Orca starts by ending every other Orca of the same user, on any display and session bus (with
    --replace; without, it refuses to start beside one), which it finds with pgrep: this one is
    given a pgrep that finds none, so that tests run side by side leave each other's screen reader
    alone."""

    def __init__(self, env):
        self.preferences = tempfile.mkdtemp(prefix="orca-prefs-")
        with open(os.path.join(self.preferences, "orca-customizations.py"), "w") as customizations:
            customizations.write(MUTE)
        blind = os.path.join(self.preferences, "bin")
        os.mkdir(blind)
        with open(os.path.join(blind, "pgrep"), "w") as pgrep:
            pgrep.write("#!/bin/sh\nexit 1\n")
        os.chmod(os.path.join(blind, "pgrep"), 0o755)
        env = dict(env, PATH=blind + os.pathsep + env.get("PATH", os.defpath))
        self.terminal, follower = os.openpty()
        os.set_blocking(self.terminal, False)
        self.pending = b""
        self.said = []
        self.process = subprocess.Popen(
            ["orca", "--replace", "--user-prefs", self.preferences, "--disable", "braille",
             "--debug-file", os.ttyname(follower)],
            env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(follower)
        self.log = []
        wait_for(lambda: self.read() or any(LISTENING.search(line) for line in self.log),
                 "Orca to start", timeout=60)

    def read(self):
        """Takes in what Orca has logged since the last call."""
        while True:
            try:
                chunk = os.read(self.terminal, 65536)
            except (BlockingIOError, OSError):
                break
            if not chunk:
                break
            self.pending += chunk
        *lines, self.pending = self.pending.split(b"\n")
        for raw in lines:
            line = raw.decode("utf-8", "replace").rstrip("\r")
            self.log.append(line)
            match = UTTERANCE.search(line)
            if match:
                self.said.append(match.group(1))
        return False

    def stop(self):
        # Orca waits for its next event before it acts on a termination signal.
        self.process.kill()
        self.process.wait()
        self.read()
        os.close(self.terminal)
        shutil.rmtree(self.preferences, ignore_errors=True)


def find_in_order(said, expected):
    """How many utterances it takes for the expected texts to be said in this order (several may
    be in one utterance); None while one is missing."""
    utterance, offset = 0, 0
    for text in expected:
        while utterance < len(said):
            at = said[utterance].find(text, offset)
            if at >= 0:
                offset = at + len(text)
                break
            utterance, offset = utterance + 1, 0
        else:
            return None
    return utterance + 1


class ScreenReaderTest(ProgramTest):
    locale = "C.UTF-8"

    def setUp(self):
        self.display = Display()
        self.addCleanup(self.display.close)
        self.env = dict(self.display.env, LANG=self.locale, LC_ALL=self.locale, LANGUAGE="",
                        QT_QPA_PLATFORM="xcb")
        # An X session: the program and Orca meet on X whatever the developer's desktop is.
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)  # Orca itself turns it on
        self.reader = ScreenReader(self.env)
        self.addCleanup(self.reader.stop)
        self.program = None

    def on_the_bus(self):
        """Whether the program's window is on the accessibility bus: the toolkit connects to the
        bus while the window comes up, and what it says before then nobody hears."""
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.program.pid:
                return any(window is not None and window.name == WINDOW.caption for window in app)
        return False

    def start_program(self):
        self.program = self.launch([PROGRAM], env=self.env)
        # Without a window manager the window gets the keyboard when it is given it; it is given
        # it once it can be heard, as a desktop does when the window has come up.
        wait_for(self.on_the_bus, "the window on the accessibility bus", timeout=30)
        window = wait_for(lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(self.program.pid)],
            env=self.env, capture_output=True, text=True, timeout=TIMEOUT).stdout.split(), "the window")[0]
        # Bounded: a window that never gets the keyboard would keep --sync waiting for ever.
        subprocess.run(["xdotool", "windowfocus", "--sync", window], env=self.env, check=True,
                       timeout=TIMEOUT)

    def act(self, keys):
        for key in keys:
            if key.startswith("paste:"):
                # Orca keeps Insert for its own commands, and the field takes no Ctrl+V: Orca is
                # told to pass the next key on (Insert+Backspace), and Shift+Insert pastes.
                copy_to_clipboard(key[6:].encode(), self.env, stderr=subprocess.DEVNULL, timeout=TIMEOUT)
                subprocess.run(["xdotool", "key", "Insert+BackSpace"], env=self.env, check=True,
                               timeout=TIMEOUT)
                time.sleep(0.5)
                key = "shift+Insert"
            subprocess.run(["xdotool", "key", key], env=self.env, check=True, timeout=TIMEOUT)

    def transcript(self):
        return "\n".join(repr(u) for u in self.reader.said)

    def test_every_step_is_spoken(self):
        heard = 0  # utterances that earlier steps have accounted for
        for what, keys, expected in STEPS:
            self.reader.read()
            if what == "start":
                self.start_program()
            else:
                self.act(keys)
            deadline = time.monotonic() + TIMEOUT
            while True:
                self.reader.read()
                used = find_in_order(self.reader.said[heard:], expected)
                if used is not None or time.monotonic() > deadline:
                    break
                time.sleep(0.05)
            if used is None:
                self.fail(f"after «{what}» ({' '.join(keys)}) Orca did not say {expected}; it said:\n"
                          + self.transcript() + "\nThe end of its log:\n" + "\n".join(self.reader.log[-150:]))
            heard += used
            time.sleep(REACTION)
        # The exit button ends the program with exit code 0.
        self.act(["space"])
        self.assertEqual(self.program.wait(timeout=15), 0)
        self.reader.read()
        # Each conversion's line was said once, no more: two conversions, two lines.
        self.assertEqual(sum(RESULT in u for u in self.reader.said), 2, self.transcript())


class ScreenReaderInRussianTest(ScreenReaderTest):
    """The same use with the desktop in Russian: Orca's own words are Russian then."""
    locale = "ru_RU.UTF-8"


if __name__ == "__main__":
    # After the program: which of the tests to run (all of them when none is named).
    unittest.main(argv=sys.argv[:1] + sys.argv[2:], verbosity=2)
