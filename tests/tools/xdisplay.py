"""What the tests that drive a real window share: an X server of their own, waiting for a
condition without fixed sleeps, and text put on the clipboard."""
import os
import subprocess
import time


def wait_for(condition, what, timeout=15.0):
    """Returns condition()'s first true value; a condition that raises counts as not yet true,
    since windows come and go while they are read."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            value = condition()
        except Exception:
            value = None
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}")


class Display:
    """A virtual X server on the first free display number; env is the environment that uses it."""

    def __init__(self, size="1024x768"):
        read, write = os.pipe()
        # -noreset: an X server resets when its last client leaves, and refuses whoever connects
        # meanwhile; a test's xdotool that looks for the window before the program has connected
        # would make the program fail to start.
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", size + "x24",
                                        "-nolisten", "tcp", "-noreset"], pass_fds=[write],
                                       stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as pipe:
            self.name = ":" + pipe.readline().strip()
        self.env = dict(os.environ, DISPLAY=self.name)

    def close(self):
        self.server.terminate()
        self.server.wait()


def copy_to_clipboard(data, env=None, **run):
    """Puts data (bytes) on the X clipboard of env's display, served by xclip from the background
    until the X server goes. xclip leaves before the process it forks has taken the clipboard, so a
    paste right after it could still get the previous text: this returns once the new owner holds it."""
    from xlib import XConnection  # here: the tests that never paste run where python3-xlib is not

    env = env or os.environ
    server = XConnection(env["DISPLAY"])
    try:
        before = server.selection_owner(b"CLIPBOARD")
        subprocess.run(["xclip", "-selection", "clipboard"], input=data, env=env, check=True, **run)
        wait_for(lambda: server.selection_owner(b"CLIPBOARD") not in (0, before), "xclip to hold the clipboard")
    finally:
        server.close()
