"""Hostile text for the price field, as the end-to-end tests on Linux and the driven test under
Wine paste it: what is pasted (bytes, as the clipboard carries them), the message the error box
must say, and where Windows says another (its clipboard ends text at a NUL, its single-line edit
takes only the first line of what is pasted, so that nothing at all arrives of 32767 newlines), that
one: (title, message)."""

SCREEN = (1280, 800)
PROSE = ("Цена указана без учёта доставки и налогов. " * 100)[:4000]
FSI, PDI = "\u2068", "\u2069"


def not_a_number(shown):
    return f"Значение «{shown}» не является числом"


HOSTILE_PASTES = [
    ("60 lines", "\n".join(["строка"] * 60).encode(),
     not_a_number(f"{FSI}строка␊строка␊строка…рока␊строка{PDI}"), ("Конвертер", not_a_number("строка"))),
    ("4000 characters", PROSE.encode(), not_a_number(f"{FSI}Цена указана без учё… налогов. Ц{PDI}"), None),
    ("32767 digits", b"1" * 32767, f"Значение «{FSI}{'1' * 20}…{'1' * 11}{PDI}» вне допустимого диапазона", None),
    ("32767 newlines", b"\n" * 32767, not_a_number(f"{FSI}{'␊' * 20}…{'␊' * 11}{PDI}"),
     ("Информация", "Надо ввести цену и курс")),
    ("U+202E inside", "1\u202e23".encode(), not_a_number(f"{FSI}1\ufffd23{PDI}"), None),
    ("NUL inside", b"a\x002", not_a_number(f"{FSI}a␀2{PDI}"), ("Конвертер", not_a_number("a"))),
    ("invalid UTF-8", b"1\xff2", not_a_number(f"{FSI}1\ufffd2{PDI}"), None),
    ("zero-width space", "1\u200b2".encode(), not_a_number(f"{FSI}1\u200b2{PDI}"), None),
    ("combining marks", "1\u0301\u0302".encode(), not_a_number(f"{FSI}1\u0301\u0302{PDI}"), None),
    ("an emoji", "5\U0001F4B5".encode(), not_a_number(f"{FSI}5\U0001F4B5{PDI}"), None),
    ("fullwidth digits", "１２３".encode(), not_a_number(f"{FSI}１２３{PDI}"), None),
]


def inside(inner, outer):
    """Whether the rectangle inner (x, y, width, height) lies within outer."""
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return ox <= x and oy <= y and x + w <= ox + ow and y + h <= oy + oh
