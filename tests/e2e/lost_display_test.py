"""When its display goes away, idle or with a message box open, the real program ends with one
Russian line under its title on standard error, exit code 0 and no core file."""
import os
import subprocess
import sys
import tempfile
import unittest

from program_stderr import ProgramTest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from xdisplay import Display, wait_for  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1])


class LostDisplay(ProgramTest):
    def run_until_the_display_goes(self, with_box):
        display = Display()
        env = dict(display.env)
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            env.pop(name, None)
        with tempfile.TemporaryDirectory() as workdir:
            # A core file, if any, would land in the working directory.
            program = self.launch(["sh", "-c", 'ulimit -c unlimited; exec "$0"', PROGRAM], env=env, cwd=workdir)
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
            program.wait(timeout=15)
            self.assertEqual(program.returncode, 0)
            self.assertEqual(program.kept_stderr.text(), f"Конвертер: связь с дисплеем «{display.name}» потеряна, программа завершена\n")
            self.assertEqual([f for f in os.listdir(workdir) if f.startswith("core")], [])

    def test_idle(self):
        self.run_until_the_display_goes(with_box=False)

    def test_with_a_message_box_open(self):
        self.run_until_the_display_goes(with_box=True)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
