"""When its display goes away, idle, with a message box open or while it writes to the display, the
real program ends with one Russian line under its title on standard error, exit code 1 and no core
file: an X server under an X client, and a Wayland compositor (weston nested in the test's X server)
under a Wayland client, read through the accessibility bus (tests/e2e/linux_driver.py)."""
import os
import subprocess
import tempfile

from linux_driver import PROGRAM, Display, Program, ProgramOnBus, main, wait_for  # puts tests/tools on the path
from expected import TITLE, filled
from scenario import INFORMATION, PRICE
from wayland_test import Weston
from xproxy import Proxy

import pyatspi


def in_workdir(workdir):
    """The program's command, started in workdir with core files allowed: a core file, if any, would
    land there."""
    return ["sh", "-c", 'cd "$1" && ulimit -c unlimited && exec "$0"', PROGRAM, workdir]


def x_session_of(display):
    """display's environment with nothing that names a platform: the program finds the X server by
    DISPLAY alone, as in a plain X session (linux_driver.x_session names xcb outright)."""
    env = dict(display.env)
    for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
        env.pop(name, None)
    return env


class WaylandClient(Program):
    """The converter as a Wayland client of session, started in workdir, its window focused."""

    def __init__(self, stderr, session, workdir, environment=None):
        env = dict(session.env, QT_QPA_PLATFORM="wayland", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="C.UTF-8",
                   LC_ALL="C.UTF-8")
        env.update(environment or {})
        self.stderr = stderr
        self.launch(in_workdir(workdir), env, stderr)
        wait_for(lambda: self.focused() == PRICE, "the focus in the price field")


class LostDisplay(ProgramOnBus):
    @classmethod
    def setUpClass(cls):
        pyatspi.Registry.getDesktop(0)  # the registry is up before a program looks for it

    def assert_ended_as_the_program_ends(self, process, stderr, display_name, workdir):
        process.wait(timeout=15)
        self.assertEqual((process.returncode, stderr.text()),
                         (1, filled("lostDisplay", title=TITLE, display=display_name) + "\n"))
        self.assertEqual([f for f in os.listdir(workdir) if f.startswith("core")], [])

    def run_until_the_x_server_goes(self, with_box):
        display = Display()
        env = x_session_of(display)
        with tempfile.TemporaryDirectory() as workdir:
            program = self.launch(in_workdir(workdir), env=env)
            try:
                def windows():
                    return subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid)],
                                          env=env, capture_output=True, text=True).stdout.split()
                window = wait_for(windows, "the window", timeout=30)[0]
                if with_box:
                    # Enter moves on from the empty fields to the button, which asks for them.
                    subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env, check=True)
                    subprocess.run(["xdotool", "key", "--delay", "100", "Return", "Return", "Return"], env=env,
                                   check=True)
                    wait_for(lambda: len(windows()) > 1, "the box asking for the price and rate")
            finally:
                display.close()
            self.assert_ended_as_the_program_ends(program, program.kept_stderr, display.name, workdir)

    def run_until_the_compositor_goes(self, with_box, environment=None):
        display = Display()
        self.addCleanup(display.close)
        os.environ["DISPLAY"] = display.name  # for xdotool, which types into the compositor's window
        compositor = Weston(display)
        with tempfile.TemporaryDirectory() as workdir:
            try:
                program = self.start(WaylandClient, session=compositor, workdir=workdir, environment=environment)
                if with_box:
                    # Enter moves on from the empty fields to the button, which asks for them.
                    program.key("Return", "Return", "Return")
                    self.assertEqual(wait_for(program.boxes, "the box asking for the price and rate"),
                                     [INFORMATION])
            finally:
                compositor.close()
            self.assert_ended_as_the_program_ends(program.process, program.stderr, Weston.SOCKET, workdir)

    def test_the_x_server_goes_while_idle(self):
        self.run_until_the_x_server_goes(with_box=False)

    def test_the_x_server_goes_with_a_message_box_open(self):
        self.run_until_the_x_server_goes(with_box=True)

    def test_the_x_server_goes_before_the_program_has_read_that_it_went(self):
        # The server takes the map request of the window, then no more: the program's next request
        # is written to a connection whose other end is gone, and it has not yet read the end.
        display = Display()
        self.addCleanup(display.close)
        proxy = Proxy(display)
        self.addCleanup(proxy.close)
        with tempfile.TemporaryDirectory() as workdir:
            program = self.launch(in_workdir(workdir), env=x_session_of(proxy))
            self.assertTrue(proxy.mapped.wait(timeout=30), "the window was never mapped")
            self.assert_ended_as_the_program_ends(program, program.kept_stderr, proxy.name, workdir)

    def test_the_wayland_compositor_goes_while_idle(self):
        self.run_until_the_compositor_goes(with_box=False)

    def test_the_wayland_compositor_goes_with_a_message_box_open(self):
        self.run_until_the_compositor_goes(with_box=True)

    def test_the_wayland_compositor_goes_while_the_users_logging_rules_silence_the_toolkit(self):
        self.run_until_the_compositor_goes(with_box=False, environment={"QT_LOGGING_RULES": "*=false"})


if __name__ == "__main__":
    main()
