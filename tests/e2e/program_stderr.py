"""A test of the real program that shows, with each of its failures, what the programs it started wrote
to standard error: a sanitizer's report, a toolkit warning, the program's own last-resort message."""
import re
import subprocess
import tempfile
import unittest


class KeptStderr:
    """A program's standard error, kept in a file: a pipe nobody reads would stop a program that writes
    much. Given to subprocess.Popen as stderr."""

    def __init__(self, whose, leave_out):
        self.whose, self.leave_out = whose, leave_out
        self.file = tempfile.TemporaryFile()

    def fileno(self):
        return self.file.fileno()

    def text(self):
        self.file.seek(0)
        return self.file.read().decode("utf-8", "replace")

    def report(self):
        lines = self.text().splitlines()
        shown = [line for line in lines if not (self.leave_out and re.search(self.leave_out, line))]
        left_out = f" ({len(lines) - len(shown)} lines left out)" if len(shown) < len(lines) else ""
        return (f"\nWhat {self.whose} wrote to standard error{left_out}:\n"
                + ("\n".join(shown) + "\n" if shown else "(nothing)\n"))


class ProgramTest(unittest.TestCase):
    """A test that starts the real program: what each program it started wrote to standard error is
    added to the report of each failure of the test."""

    def stderr_file(self, whose="the program", leave_out=None):
        """A place for a program's standard error; lines that match leave_out (a pattern) are left out
        of the failure report."""
        kept = KeptStderr(whose, leave_out)
        self._kept.append(kept)
        return kept

    def launch(self, command, **options):
        """Starts command with its standard error kept (process.kept_stderr); it is killed, if still
        running, when the test ends."""
        kept = self.stderr_file()
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=kept, **options)
        process.kept_stderr = kept
        self.addCleanup(end, process)
        return process

    def run(self, result=None):
        self._kept = []
        if result is None:
            return super().run(result)
        failures, errors = len(result.failures), len(result.errors)
        try:
            return super().run(result)
        finally:
            if len(result.failures) > failures or len(result.errors) > errors:
                report = "".join(kept.report() for kept in self._kept)
                for found, since in ((result.failures, failures), (result.errors, errors)):
                    found[since:] = [(test, text + report) for test, text in found[since:]]
            for kept in self._kept:
                kept.file.close()


def end(process):
    if process.poll() is None:
        process.kill()
        process.wait()
