"""The table of price and rate texts that every build must convert to the same lines.

Made from a fixed seed, so that each run and each processor sees the same table. Besides random
numbers of every size it holds the cases where a rounding decides: texts exactly halfway between
two neighbouring 64-bit values and between two neighbouring single values (and just beside them),
products of two single values exactly halfway between two single values, subnormal values of both
formats, values at the edge of both ranges, and texts that are not numbers.
"""

from fractions import Fraction
import random
import sys

# Exact texts of the smallest and largest values have thousands of digits.
sys.set_int_max_str_digits(0)

EXTENDED_BITS = 64
SINGLE_BITS = 24


def exact_decimal(value):
    """The exact decimal text of a rational whose decimal expansion terminates."""
    denominator = value.denominator
    twos = (denominator & -denominator).bit_length() - 1
    denominator >>= twos
    fives = 0
    while denominator % 5 == 0:
        denominator //= 5
        fives += 1
    assert denominator == 1, "no finite decimal form"
    places = max(twos, fives)
    digits = str(abs(value.numerator) * (10 ** places // value.denominator))
    sign = "-" if value < 0 else ""
    if places == 0:
        return sign + digits
    digits = digits.rjust(places + 1, "0")
    return sign + digits[:-places] + "." + digits[-places:]


def scientific(value, digits):
    """value with `digits` significant digits, in e-notation (rounded down, not exactly)."""
    if value == 0:
        return "0"
    magnitude = abs(value)
    exponent = len(str(magnitude.numerator)) - len(str(magnitude.denominator))
    scaled = magnitude / Fraction(10) ** exponent
    while scaled >= 10:
        scaled /= 10
        exponent += 1
    while scaled < 1:
        scaled *= 10
        exponent -= 1
    mantissa = int(scaled * 10 ** (digits - 1))
    text = str(mantissa)
    text = text[0] + ("." + text[1:] if len(text) > 1 else "")
    return ("-" if value < 0 else "") + text + "e" + str(exponent)


def random_digits(rng, count):
    return "".join(rng.choice("0123456789") for _ in range(count))


def random_number_text(rng, exponent_range):
    text = random_digits(rng, rng.randint(1, 30))
    if rng.random() < 0.5:
        cut = rng.randint(0, len(text))
        text = text[:cut] + "." + text[cut:]
    if rng.random() < 0.7:
        # A minus sign before a negative exponent makes a text that is refused.
        text += rng.choice("eE") + rng.choice(["", "+", "-"]) + str(rng.randint(*exponent_range))
    if rng.random() < 0.1:
        text = "-" + text
    return text


def halfway_texts(rng, bits, exponent_range, count):
    """Texts at, just below and just above the midpoint between two neighbouring binary values
    of `bits` significant bits, in a random binade of exponent_range."""
    texts = []
    for _ in range(count):
        significand = rng.randrange(1 << (bits - 1), 1 << bits)
        exponent = rng.randint(*exponent_range)
        unit = Fraction(2) ** exponent
        midpoint = (significand + Fraction(1, 2)) * unit
        # A nudge far smaller than anything either rounding sees still decides the tie.
        text = exact_decimal(midpoint)
        texts.append(text)
        places = len(text) - text.index(".") - 1 if "." in text else 0
        nudge = Fraction(1, 10 ** (places + 7))
        texts.append(exact_decimal(midpoint + nudge))
        texts.append(exact_decimal(midpoint - nudge))
    return texts


def text_of(value):
    """The exact text of a dyadic value; 40 digits of any other, which are close enough here."""
    denominator = value.denominator
    return exact_decimal(value) if denominator & (denominator - 1) == 0 else scientific(value, 40)


def double_rounding_texts(rng, count):
    """Single-value midpoints, then pushed by less than, exactly, and more than half a unit of
    the 64-bit format: the first two round to the midpoint and then to even, the last one up."""
    texts = []
    for _ in range(count):
        significand = rng.randrange(1 << (SINGLE_BITS - 1), 1 << SINGLE_BITS)
        exponent = rng.randint(-40, 20)
        midpoint = (significand + Fraction(1, 2)) * Fraction(2) ** exponent
        extended_unit = Fraction(2) ** (exponent - (EXTENDED_BITS - SINGLE_BITS))
        for push in (Fraction(1, 3), Fraction(1, 2), Fraction(2, 3), Fraction(1, 2) + Fraction(1, 2**20)):
            texts.append(text_of(midpoint + push * extended_unit))
            texts.append(text_of(midpoint - push * extended_unit))
    return texts


def edge_texts():
    """The ends of both ranges and both subnormal ranges."""
    return [
        # The largest 64-bit value, the midpoint above it, and beyond.
        "1.18973149535723176502e4932", "1.1897314953572317650e4932", "1.1897314953572317651e4932",
        exact_decimal(Fraction((1 << 64) - 1) * Fraction(2) ** (16384 - 64)),
        exact_decimal((Fraction((1 << 64) - 1) + Fraction(1, 2)) * Fraction(2) ** (16384 - 64)),
        exact_decimal((Fraction((1 << 64) - 1) + Fraction(1, 4)) * Fraction(2) ** (16384 - 64)),
        exact_decimal((Fraction((1 << 64) - 1) + Fraction(3, 4)) * Fraction(2) ** (16384 - 64)),
        exact_decimal(Fraction(2) ** -16445), exact_decimal(Fraction(2) ** -16446),
        exact_decimal(Fraction(3) * Fraction(2) ** -16447),
        exact_decimal(Fraction(2) ** -16382 - Fraction(2) ** -16446),
        "1e4932", "1.2e4932", "-1.2e4932",
        # The smallest 64-bit values: 2^-16445, half of it (a tie, to zero), just above half.
        "3.6451995318824746025e-4951", "1.82259976594123730126e-4951", "1.8225997659412373013e-4951",
        "1.8225997659412373012e-4951", "3.3621031431120935063e-4932", "3.36210314311209350e-4932",
        "1e-4951", "1e-4950", "5e-4951", "7e-4951", "1e-4960", "1e-5000",
        # Single-value edges: the largest, half a unit above it (a tie that rounds up to infinity),
        # the smallest normal and subnormal values and halfway to zero.
        "3.40282346638528859811704183484516925440e38", "3.4028235e38", "3.40282356e38",
        "3.40282356779733661637539395458142568448e38", "3.40282356779733661637539395458142568447e38",
        "3.40282357e38", "3.4028236e38", "1e39", "1.17549435e-38", "1.1754942e-38",
        "1.40129846e-45", "7.00649232162408535461864791644958065640130970938257885878534141944895541342930300743319094181060791015625e-46",
        "7.006492321624085354618647916449580656401309709382578858785341419448955413429303007433190941810607910156251e-46",
        "7.0064923216240853546e-46", "7e-46", "1e-46", "2.8e-45", "2.1019476964872256063855943749348741969203929128147736576356024258346866240287890902229957282e-45",
    ]


def refused_texts(rng, count):
    fixed = ["", " ", "\t", "abc", "+", "-", ".", ",", "e5", "1e", "1e+", "1e-", "1e-x", "--1",
             "+-1", "1..5", "1.2.3", "1 000", "1'000", "1_000", "0x10", "inf", "-INF", "nan",
             "Infinity", "1e5.0", "12$", "\u0661\u0662", "\uff11", "\n1", "1\r", "1\u00a0", "1\0",
             "\u00001", "1 2", "- 1", "1e 5", "\u096b", "1e--5", "1e+-5", ".e1", "-.e1", "1,5e",
             "\u202e123", "1\u200b", "١", "1" + "\u0301", "1" * 40 + "x"]
    alphabet = "0123456789.,eE+- \tx\u00a0\u0661"
    texts = list(fixed)
    for _ in range(count):
        texts.append("".join(rng.choice(alphabet) for _ in range(rng.randint(1, 12))))
    return texts


def product_halfway_pairs(rng, count):
    """Two single values whose exact product lies halfway between two single values (and one
    unit of the product beside it): the one rounding of the product decides."""
    pairs = []
    while len(pairs) < count:
        a = rng.randrange(1 << 23, 1 << 24)
        b = rng.randrange(1, 1 << rng.randint(2, 24)) | 1
        product = a * b
        dropped = product.bit_length() - SINGLE_BITS
        if dropped < 1:
            continue
        rest = product & ((1 << dropped) - 1)
        half = 1 << (dropped - 1)
        # Push the product to the tie by changing a, if the tie is reachable.
        if rest != half:
            continue
        scale_a = rng.randint(-30, 10)
        scale_b = rng.randint(-30, 10)
        pairs.append((exact_decimal(a * Fraction(2) ** scale_a), exact_decimal(b * Fraction(2) ** scale_b)))
    return pairs


def tie_pairs_by_construction(rng, count):
    """Products made to be ties: a has its low bit set, b = 3 * 2^k, so a * b has 25 or 26 bits."""
    pairs = []
    for _ in range(count):
        a = rng.randrange(1 << 23, 1 << 24)
        b = rng.choice([3, 5, 7, 9, 11, 13, 15, 17, 255, 257, 4097, 65535, 65537])
        scale_a = rng.randint(-20, 20)
        scale_b = rng.randint(-20, 20)
        for delta in (-1, 0, 1):
            pairs.append((exact_decimal((a + delta) * Fraction(2) ** scale_a),
                          exact_decimal(b * Fraction(2) ** scale_b)))
    return pairs


def cases(seed=20261218, scale=1):
    """(separator, price, rate) triples."""
    rng = random.Random(seed)
    texts = []
    texts += edge_texts()
    texts += halfway_texts(rng, EXTENDED_BITS, (-200, 100), 400 * scale)
    texts += halfway_texts(rng, EXTENDED_BITS, (-16445 - 63, -16382 - 64), 20 * scale)  # subnormal
    texts += halfway_texts(rng, SINGLE_BITS, (-60, 60), 400 * scale)
    texts += halfway_texts(rng, SINGLE_BITS, (-149 - 23, -126 - 24), 200 * scale)  # subnormal
    texts += double_rounding_texts(rng, 300 * scale)
    for _ in range(3000 * scale):
        texts.append(random_number_text(rng, (-60, 45)))
    for _ in range(500 * scale):
        texts.append(random_number_text(rng, (-5000, 5000)))
    texts += refused_texts(rng, 500 * scale)

    table = []
    for text in texts:
        table.append((".", text, "1"))
        table.append((".", "1", text))
    for _ in range(4000 * scale):
        table.append((".", rng.choice(texts), rng.choice(texts)))
    for price, rate in product_halfway_pairs(rng, 300 * scale) + tie_pairs_by_construction(rng, 1000 * scale):
        table.append((".", price, rate))
        table.append((".", rate, price))
    for _ in range(2000 * scale):
        price = random_number_text(rng, (-25, 25))
        rate = random_number_text(rng, (-25, 25))
        table.append((".", price, rate))
    # The user's separator: a comma, where a point is refused.
    for _ in range(500 * scale):
        price, rate = rng.choice(texts), rng.choice(texts)
        table.append((",", price.replace(".", ","), rate.replace(".", ",")))
        table.append((",", price, rate))
    return table


def escape(text):
    """One line of the table: tabs, line ends, backslashes and other control or non-ASCII
    characters written as \\uXXXX, so that each text is one field."""
    out = []
    for ch in text:
        code = ord(ch)
        if ch == "\\":
            out.append("\\\\")
        elif 0x20 <= code < 0x7f:
            out.append(ch)
        else:
            out.append("\\u%04x" % code)
    return "".join(out)
