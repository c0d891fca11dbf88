"""The real program on a Wayland desktop: a Wayland compositor (weston, drawing into a window of the
test's own X server) with the session's variables set as a Wayland desktop sets them, X's too. The
program must come up as a Wayland client, known by its launcher entry's id, and work as on X: typed
at with xdotool through the compositor's window, read back through the accessibility bus: the
scenario (tests/tools/scenario.py), as far as a Wayland desktop lets a test drive it, and what
only a Wayland client does (tests/e2e/linux_driver.py)."""
import os
import re
import shutil
import subprocess
import sys
import tempfile

from linux_driver import APP_ID, PROGRAM, Display, Program, ProgramOnBus, main, wait_for
from scenario import CONVERT, EXIT, PRICE, TYPICAL_USE, WINDOW, ConverterScenario, Scenario

import pyatspi

# What the client library writes of the protocol traffic to standard error: one line a message.
PROTOCOL_LOG = r"^\[\s*\d+[.,]\d+\]"

# A library preloaded into the program that slows the toolkit's handling of the compositor's answers
# to frames (slow_frame_answers.cpp): the test's second argument.
SLOW_FRAME_ANSWERS = None


class Weston:
    """weston with its X11 backend, in a window of display, with a runtime directory of its own."""

    SOCKET = "wayland-test"

    def __init__(self, display):
        self.runtime = tempfile.mkdtemp(prefix="wayland-test-")
        version = subprocess.run(["weston", "--version"], capture_output=True, text=True, check=True).stdout
        # Weston 12 renamed its backends and renderer options (Debian 12 has 10, Debian 13 has 14).
        modern = int(re.search(r"(\d+)\.", version).group(1)) >= 12
        options = ["--backend=x11", "--renderer=pixman"] if modern else ["--backend=x11-backend.so", "--use-pixman"]
        self.server = subprocess.Popen(
            ["weston", "--no-config", *options, f"--socket={self.SOCKET}", "--width=1024", "--height=768",
             "--idle-time=0"],
            env=dict(display.env, XDG_RUNTIME_DIR=self.runtime), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        wait_for(lambda: os.path.exists(os.path.join(self.runtime, self.SOCKET)), "weston's socket")
        window = wait_for(lambda: subprocess.run(["xdotool", "search", "--class", "weston"], env=display.env,
                                                 capture_output=True, text=True).stdout.split(), "weston's window")
        # Keys typed on the X display reach the compositor's window, and through it its clients.
        subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], env=display.env, check=True)
        # What a Wayland desktop gives its programs; DISPLAY stays, as Xwayland's would.
        self.env = dict(display.env, XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.SOCKET,
                        XDG_SESSION_TYPE="wayland")

    def close(self):
        self.server.terminate()
        self.server.wait()
        shutil.rmtree(self.runtime, ignore_errors=True)


class WaylandProgram(Program):
    """The converter started on the Wayland desktop, its protocol traffic logged by the client library
    to its standard error."""

    def __init__(self, stderr, session, preload=None, locale="C.UTF-8", arguments=()):
        env = dict(session.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG=locale, LC_ALL=locale,
                   WAYLAND_DEBUG="client")
        env.pop("QT_QPA_PLATFORM", None)  # the program chooses, as on a user's desktop
        if preload:
            env["LD_PRELOAD"] = preload
            if "ASAN_OPTIONS" in env:  # the sanitizers' runtime then comes second, which is fine here
                env["ASAN_OPTIONS"] += ":verify_asan_link_order=0"
        self.stderr = stderr
        self.launch([PROGRAM, *arguments], env, stderr)
        wait_for(lambda: self.focused() == PRICE, "the focus in the price field")

    def traffic(self):
        return self.stderr.text()


class OnWayland(ProgramOnBus):
    """Tests that share a compositor of their own in an X server of their own."""

    @classmethod
    def setUpClass(cls):
        cls.display = Display()
        os.environ["DISPLAY"] = cls.display.name  # for xdotool
        cls.session = Weston(cls.display)
        pyatspi.Registry.getDesktop(0)

    @classmethod
    def tearDownClass(cls):
        cls.session.close()
        cls.display.close()

    def start(self, **options):
        # The protocol log is the program's standard error: only the rest is worth showing.
        program = WaylandProgram(self.stderr_file(leave_out=PROTOCOL_LOG), self.session, **options)
        self.addCleanup(program.stop)
        return program


class ScenarioOnWayland(ConverterScenario, OnWayland):
    system = "wayland"


class AsAWaylandClient(Scenario, OnWayland):
    """What only a Wayland client does."""

    system = "wayland"

    def test_the_typical_use_and_exit_code_0_as_a_wayland_client(self):
        program = self.start()
        self.assertEqual(program.visible_windows(), [], "an X window")
        self.follow(program, TYPICAL_USE)
        self.press(program, EXIT, "space")
        self.assertEqual(program.exit_code(), 0)

        # It was a Wayland client, named by the launcher entry's id. The client library writes an
        # object as xdg_toplevel@12 up to Debian 12 and as xdg_toplevel#12 from Debian 13 on.
        traffic = program.traffic()
        self.assertEqual(re.findall(r'xdg_toplevel[@#]\d+\.set_app_id\("([^"]*)"\)', traffic)[:1], [APP_ID])
        self.assertIn(f'set_title("{WINDOW.caption}")', traffic)

    def test_a_box_and_the_window_close_while_the_compositor_answers_their_frames(self):
        # A key repaints a box or the window and hides it at once; the compositor's answer to that
        # last frame is on its way, handled in a thread of the toolkit, here a slow one. Hiding
        # while that thread is mid-way used to end the program (a callback freed twice, or a window
        # freed under it).
        program = self.start(preload=SLOW_FRAME_ANSWERS)
        for _ in range(6):
            self.press(program, CONVERT, "Return")
            wait_for(program.boxes, "the message box")
            program.key("Return")
            wait_for(lambda: not program.boxes(), "the box to close")
            wait_for(lambda: program.focused() == PRICE, "the focus back in the price field")
        self.press(program, EXIT, "space")
        self.assertEqual(program.exit_code(), 0)


if __name__ == "__main__":
    SLOW_FRAME_ANSWERS = os.path.abspath(sys.argv.pop(2))
    main()
