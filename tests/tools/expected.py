#!/usr/bin/env python3
"""What the tests expect the program to show, each fact read from its one place: the program's
texts from tests/expected/texts.json, the window's captions, rectangles and tab order from what the
program's own reader made of the window's description (the build writes it; its path is in
CONVERTER_WINDOW_FACTS), and the program's title from app/title.txt.

Run as a program, it prints one expected text for the shell tests:
    expected.py NAME [KEY=VALUE ...]    the text called NAME, filled in (title: the program's)"""
import json
import os
import pathlib

_TESTS = pathlib.Path(__file__).resolve().parent.parent
TEXTS = json.loads((_TESTS / "expected" / "texts.json").read_text(encoding="utf-8"))
TITLE = (_TESTS.parent / "app" / "title.txt").read_text(encoding="utf-8").strip()


def filled(name, **values):
    """The expected text called name, with each {key} of it replaced by values[key]; {title} is the
    program's title unless given."""
    values.setdefault("title", TITLE)
    text = TEXTS[name]
    for key, value in values.items():
        text = text.replace("{" + key + "}", str(value))
    return text


def result_line(price, amount):
    """The result line for a price and an amount as the window shows them."""
    return filled("resultLine", price=price, amount=amount)


TYPICAL_PRICE, TYPICAL_RATE = TEXTS["typicalPrice"], TEXTS["typicalRate"]
TYPICAL_RESULT = result_line(TEXTS["typicalPrice"], TEXTS["typicalAmount"])
INCOMPLETE_INPUT = TEXTS["incompleteInput"]


class Window:
    """The window as its description gives it: window.caption, window.client_size,
    window.text_height, and window["Edit1"], each control's facts (class, name, left, top, width,
    height, text; autoSize for a label, whose width and height are then the description's, which
    the toolkit's measure of its text replaces; tabOrder for one that takes the focus)."""

    def __init__(self, path=None):
        path = path or os.environ.get("CONVERTER_WINDOW_FACTS")
        if not path:
            raise RuntimeError("CONVERTER_WINDOW_FACTS names no file: the build sets it for each test")
        facts = json.loads(pathlib.Path(path).read_text(encoding="utf-8"))
        self.caption = facts["caption"]
        self.client_size = (facts["clientWidth"], facts["clientHeight"])
        self.text_height = facts["textHeight"]
        self.controls = facts["controls"]
        self._by_name = {control["name"]: control for control in self.controls}

    def __getitem__(self, name):
        return self._by_name[name]

    def text(self, name):
        return self[name]["text"]

    def rectangle(self, name):
        """(left, top, width, height) at 96 dpi, relative to the client area."""
        control = self[name]
        return control["left"], control["top"], control["width"], control["height"]

    def tab_order(self):
        """The names of the controls that take the focus, in their tab order."""
        focusable = [control for control in self.controls if "tabOrder" in control]
        return [control["name"] for control in sorted(focusable, key=lambda control: control["tabOrder"])]


if __name__ == "__main__":
    import sys

    print(filled(sys.argv[1], **dict(pair.split("=", 1) for pair in sys.argv[2:])))
