"""What the conversion must give, worked out with exact rational arithmetic, apart from the
program's own code: the number read from a text, rounded once to the 64-bit format, then to a
single value; the exact product of two single values rounded once; and the general format with 7
significant digits.

A line of the table is either a price and a rate, which give the result line or the error, or one
text, which gives the 64-bit value it reads as (or the error).
"""

from fractions import Fraction
import json
import pathlib
import re
import sys

sys.set_int_max_str_digits(0)

# The program's fixed texts, from the one table of them; the numbers in them are worked out here.
TEXTS = json.loads((pathlib.Path(__file__).resolve().parent.parent / "expected" / "texts.json")
                   .read_text(encoding="utf-8"))


def _filled(name, **values):
    text = TEXTS[name]
    for key, value in values.items():
        text = text.replace("{" + key + "}", value)
    return text


# A refused field's text is quoted by the program itself: the table's line names the field, <field>.
NOT_A_NUMBER = "EConvertError: " + _filled("notANumber", text="<{}>")
OUT_OF_RANGE = "EConvertError: " + _filled("valueOutOfRange", text="<{}>")
OVERFLOW = "EOverflow: " + TEXTS["outOfRange"]
MISSING = "message: " + TEXTS["incompleteInput"]


class Format:
    """A binary format: `bits` significant bits, `lowest` the exponent of the lowest bit of the
    smallest subnormal value, `limit` the first power of two beyond its range."""

    def __init__(self, bits, min_normal_exponent, max_exponent):
        self.bits = bits
        self.lowest = min_normal_exponent - (bits - 1)
        self.limit = Fraction(2) ** (max_exponent + 1)

    def round(self, value):
        """The nearest value of the format, ties to even; None beyond its range."""
        if value == 0:
            return Fraction(0)
        magnitude = abs(value)
        top = floor_log2(magnitude)
        lowest = max(top - (self.bits - 1), self.lowest)
        scaled = magnitude / Fraction(2) ** lowest
        whole = scaled.numerator // scaled.denominator
        rest = scaled - whole
        if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and whole % 2 == 1):
            whole += 1
        rounded = whole * Fraction(2) ** lowest
        if rounded >= self.limit:
            return None
        return rounded if value > 0 else -rounded


EXTENDED = Format(64, -16382, 16383)
SINGLE = Format(24, -126, 127)


def floor_log2(value):
    top = value.numerator.bit_length() - value.denominator.bit_length()
    if Fraction(2) ** top > value:
        top -= 1
    return top


class Refused(Exception):
    def __init__(self, line):
        super().__init__(line)
        self.line = line


def number(text, separator, field):
    """The exact value of a text and whether it has a minus sign, or Refused."""
    sep = re.escape(separator)
    match = re.fullmatch(r"[ \t]*([+-]?)([0-9]*)(?:" + sep + r"([0-9]*))?(?:[eE]([+-]?)([0-9]+))?[ \t]*",
                         text, flags=re.ASCII)
    if match is None or (match.group(2) + (match.group(3) or "")) == "":
        raise Refused(NOT_A_NUMBER.format(field))
    negative = match.group(1) == "-"
    digits = (match.group(2) + (match.group(3) or "")).lstrip("0")
    exponent = -len(match.group(3) or "")
    if match.group(5) is not None:
        exponent_value = int(match.group(5))
        exponent += -exponent_value if match.group(4) == "-" else exponent_value
    if digits == "":
        return Fraction(0), negative
    stripped = digits.rstrip("0")
    exponent += len(digits) - len(stripped)
    # Far beyond either end of the 64-bit range, the digits do not matter.
    if len(stripped) + exponent > 5000:
        raise Refused(OUT_OF_RANGE.format(field))
    if len(stripped) + exponent < -5000:
        return Fraction(0), negative
    return int(stripped) * Fraction(10) ** exponent, negative


def extended(text, separator, field):
    value, negative = number(text, separator, field)
    rounded = EXTENDED.round(-value if negative else value)
    if rounded is None:
        raise Refused(OUT_OF_RANGE.format(field))
    return rounded, negative


def single(value):
    rounded = SINGLE.round(value)
    if rounded is None:
        raise Refused(OVERFLOW)
    return rounded


def exact_digits(value):
    """The exact decimal digits of a non-zero dyadic value and the position of its point."""
    magnitude = abs(value)
    denominator = magnitude.denominator
    places = denominator.bit_length() - 1
    assert denominator == 1 << places
    digits = str(magnitude.numerator * 5 ** places)
    return digits, len(digits) - places


def general(value, separator, precision=7, exponent_digits=2):
    """The general format: `precision` significant digits, ties away from zero."""
    if value == 0:
        return "0"
    digits, point = exact_digits(value)
    if len(digits) > precision:
        up = digits[precision] >= "5"
        digits = digits[:precision]
        if up:
            rounded = str(int(digits) + 1)
            if len(rounded) > precision:
                point += 1
            digits = rounded[:precision] if len(rounded) > precision else rounded
    digits = digits.rstrip("0")
    sign = "-" if value < 0 else ""
    if -4 <= point <= precision:
        if point <= 0:
            body = "0" + separator + "0" * -point + digits
        elif point >= len(digits):
            body = digits + "0" * (point - len(digits))
        else:
            body = digits[:point] + separator + digits[point:]
        return sign + body
    body = digits[0] + (separator + digits[1:] if len(digits) > 1 else "")
    exponent = point - 1
    return sign + body + ("E-" if exponent < 0 else "E+") + str(abs(exponent)).rjust(exponent_digits, "0")


def conversion_line(separator, price_text, rate_text):
    if price_text == "" or rate_text == "":
        return MISSING
    try:
        price = single(extended(price_text, separator, "price")[0])
        rate = single(extended(rate_text, separator, "rate")[0])
        amount = single(price * rate)
    except Refused as refused:
        return refused.line
    return _filled("resultLine", price=general(price, separator), amount=general(amount, separator))


def value_line(separator, text):
    """The 64-bit value as sign, significand and exponent of its lowest bit."""
    try:
        value, negative = extended(text, separator, "text")
    except Refused as refused:
        return refused.line
    sign = "-" if negative else "+"
    if value == 0:
        return sign + "0"
    magnitude = abs(value)
    exponent = max(floor_log2(magnitude) - 63, EXTENDED.lowest)
    significand = magnitude / Fraction(2) ** exponent
    assert significand.denominator == 1
    return "%s0x%016xp%d" % (sign, significand.numerator, exponent)


def expected(fields):
    """The line for one row of the table: (separator, price, rate) or (separator, text)."""
    if len(fields) == 3:
        return conversion_line(*fields)
    return value_line(*fields)
