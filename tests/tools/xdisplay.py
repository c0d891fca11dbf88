"""What the tests that drive a real window share: an X server of their own, waiting for a
condition without fixed sleeps, and the X clipboard."""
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


def copy_to_clipboard(data, env=None):
    """Puts data (text or bytes) on the X clipboard of env's display, where xclip serves it from the
    background until the X server goes. xclip returns as soon as it has forked that server, which
    takes the clipboard only once it runs; until then a paste gets what was copied before, or
    nothing. So the clipboard is read back until it holds data."""
    data = data if isinstance(data, bytes) else data.encode()
    subprocess.run(["xclip", "-selection", "clipboard"], input=data, env=env, check=True, timeout=15)
    wait_for(lambda: subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=env, capture_output=True,
                                    timeout=15).stdout == data, "the copied text on the clipboard")
