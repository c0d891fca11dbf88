"""names_in_code.py PROJECT PAGE...: every name a page gives in code format is still in the code.

A span in backticks is either a path, which must exist in the project, or code, whose every
identifier must occur as a whole word in the project's sources (C++ and CMake files). A page that
still names what was renamed or removed fails, with the names it lost.
"""
import os
import pathlib
import re
import sys

project = pathlib.Path(sys.argv[1])
pages = [pathlib.Path(page) for page in sys.argv[2:]]


def project_paths():
    """The project's folders and files (relative), its build trees and repository left unwalked:
    other tests make and remove whole Wine prefixes under build/ meanwhile."""
    for folder, folders, files in os.walk(project):
        if pathlib.Path(folder) == project:
            folders[:] = [name for name in folders if name not in ("build", ".git")]
        for name in folders + files:
            yield (pathlib.Path(folder) / name).relative_to(project)


SOURCE_SUFFIXES = {".h", ".cpp", ".cmake", ".txt", ".window"}
paths = list(project_paths())
words = set()
for path in paths:
    if (project / path).is_file() and (path.suffix in SOURCE_SUFFIXES or path.name == "CMakeLists.txt"):
        words.update(re.findall(r"[A-Za-z_][A-Za-z0-9_]*", (project / path).read_text(encoding="utf-8")))

FENCE = re.compile(r"^```.*?^```", re.M | re.S)
SPAN = re.compile(r"`([^`\n]+)`")
PATHLIKE = re.compile(r"^[\w.-]+(/[\w.-]*)+$|^[\w-]+\.(h|cpp|md|cmake|txt|window)$")

missing = []
checked = 0
for page in pages:
    text = FENCE.sub("", page.read_text(encoding="utf-8"))
    for span in SPAN.findall(text):
        checked += 1
        if PATHLIKE.match(span):
            # A path of the project, or a file named without its folder.
            named = span.rstrip("/")
            if not (project / span).exists() and not any(path.as_posix() == named or
                                                          path.as_posix().endswith("/" + named) for path in paths):
                missing.append(f"{page.name}: `{span}` is no file of the project")
            continue
        for name in re.findall(r"[A-Za-z_][A-Za-z0-9_]*", span):
            if name not in words:
                missing.append(f"{page.name}: `{span}`: {name} is not in the code")

print(f"{checked} spans in code format checked")
for line in missing:
    print(line)
sys.exit(1 if missing or checked == 0 else 0)
