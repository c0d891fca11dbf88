#!/usr/bin/env python3
"""Gives the table to a build's oracle_lines program and compares each line it writes with what
exact arithmetic gives.

    check.py [--write-table FILE] [COMMAND ...]

COMMAND runs oracle_lines (with its emulator, for a build of another processor); it is given the
names of the table and of its output, in a folder of their own that it runs in. Without COMMAND
only the table is written. Prints the table's size and every line that differs; fails if any does.
"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cases  # noqa: E402
import oracle  # noqa: E402


def table():
    """(escaped line for the program, fields) for every pair, then for every distinct text."""
    rows = []
    texts = {}
    for separator, price, rate in cases.cases():
        rows.append((separator, price, rate))
        texts.setdefault((separator, price), None)
        texts.setdefault((separator, rate), None)
    rows += list(texts)
    return rows


def main(argv):
    write_table = None
    if argv[:1] == ["--write-table"]:
        write_table, argv = argv[1], argv[2:]
    rows = table()
    program_input = "".join("\t".join(cases.escape(field) for field in row) + "\n" for row in rows)
    if write_table:
        with open(write_table, "w", encoding="utf-8", newline="\n") as out:
            out.write(program_input)
    if not argv:
        return 0
    # The program runs in a folder of its own: a relative name must not depend on where.
    argv = [os.path.abspath(word) if os.sep in word and os.path.exists(word) else word for word in argv]
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "table.txt"), "w", encoding="utf-8", newline="\n") as out:
            out.write(program_input)
        run = subprocess.run(argv + ["table.txt", "lines.txt"], cwd=folder, check=False)
        if run.returncode != 0:
            print("%s exited with %d" % (argv[-1], run.returncode))
            return 1
        with open(os.path.join(folder, "lines.txt"), encoding="utf-8", newline="") as lines:
            printed = lines.read().split("\n")
    if printed and printed[-1] == "":
        printed.pop()
    pairs = sum(1 for row in rows if len(row) == 3)
    print("oracle table: %d lines (%d price and rate pairs, %d texts read alone)"
          % (len(rows), pairs, len(rows) - pairs))
    failed = 0
    if len(printed) != len(rows):
        print("the program printed %d lines" % len(printed))
        failed += abs(len(printed) - len(rows))
    for row, line in zip(rows, printed):
        want = oracle.expected(row)
        if line != want:
            failed += 1
            if failed <= 20:
                print("differs: %r\n  program: %s\n  exact:   %s" % (row, line, want))
    print("%d passed, %d failed" % (len(rows) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
