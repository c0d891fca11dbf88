"""in_display.py COMMAND [ARGS...]: runs COMMAND in a virtual X server of its own and exits as it
does: for Windows tests that make windows but are driven by nobody."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from xdisplay import Display  # noqa: E402

display = Display()
try:
    sys.exit(subprocess.run(sys.argv[1:], env=display.env).returncode)
finally:
    display.close()
