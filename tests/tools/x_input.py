"""What a person does, as xdotool does it on an X display: keys, text, the clipboard and the mouse.
The drivers of both platforms act through it (the Windows program under Wine is on an X display
too); each says how it reads the window back (focused, text, rectangle), and these steps wait on
that."""
import subprocess

from xdisplay import copy_to_clipboard, wait_for


class XInput:
    """Mixed into a driver, which gives env (its display's environment) and delay (milliseconds
    between keys)."""

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True)

    def type(self, text):
        self.xdotool("type", "--delay", str(self.delay), "--", text)

    def key(self, *keys):
        for key in keys:
            self.xdotool("key", "--delay", str(self.delay), key)

    def paste(self, data):
        """Puts data (text or bytes) on the clipboard, and Shift+Insert pastes it."""
        copy_to_clipboard(data if isinstance(data, bytes) else data.encode(), self.env)
        self.key("shift+Insert")

    def click_at(self, x, y, button=1):
        """A click at (x, y) on the screen."""
        self.xdotool("mousemove", str(x), str(y), "click", str(button))

    def click(self, name, button=1):
        """A click in the middle of the control called name."""
        left, top, width, height = self.rectangle_on_screen(name)
        self.click_at(left + width // 2, top + height // 2, button)

    def focus(self, name):
        """Tabs round to the control called name, as a person would, one Tab at a time."""
        for _ in range(5):
            before = self.focused()
            if before == name:
                return
            self.key("Tab")
            wait_for(lambda: self.focused() != before, "the focus to move on Tab", 10)
        raise AssertionError(f"could not tab to {name}")

    def clear(self, name):
        """Empties the field called name from the keyboard."""
        self.focus(name)
        self.key("End", "shift+Home", "Delete")
        wait_for(lambda: self.text(name) == "", f"an empty {name}")
