"""include_layers.py PROJECT: the program's includes point only down its layers, and no circle of
includes joins its modules (a header and its .cpp counted as one module).

Layers, lowest first: rtl/; the contract vcl/contract/; the class layer (vcl/ and
vcl/description/) and, beside it, each backend folder (vcl/backends/qt/, vcl/backends/win32/,
vcl/backends/headless/), which sees only the contract, the runtime and its own folder; converter/;
app/. Fails with each include that runs back
up a layer or across to a backend, and each circle.
"""
import pathlib
import re
import sys

project = pathlib.Path(sys.argv[1]).resolve()
BACKENDS = ("vcl/backends/qt", "vcl/backends/win32", "vcl/backends/headless")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def folder_of(module):
    return module.rsplit("/", 1)[0]


def layer_allows(source, target):
    """Whether module source may include module target, by their folders."""
    src, dst = folder_of(source), folder_of(target)
    if dst == src:
        return True
    if src == "rtl":
        return False
    if src == "vcl/contract":
        return dst == "rtl"
    if src in BACKENDS:
        return dst in ("rtl", "vcl/contract")
    if src in ("vcl", "vcl/description"):
        return dst in ("rtl", "vcl/contract", "vcl", "vcl/description")
    if src == "converter":
        return dst in ("rtl", "vcl", "vcl/description")
    return dst not in BACKENDS  # app/: anything but a backend's own files


def includes():
    """Module -> the modules it includes, for the program's own sources."""
    graph = {}
    for top in ("rtl", "vcl", "converter", "app"):
        for path in sorted((project / top).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            module = path.relative_to(project).with_suffix("").as_posix()
            targets = graph.setdefault(module, set())
            for name in INCLUDE.findall(path.read_text(encoding="utf-8")):
                for candidate in (path.parent / name, project / name):
                    if candidate.is_file():
                        target = candidate.resolve().relative_to(project).with_suffix("").as_posix()
                        if target != module:
                            targets.add(target)
                        break
    return graph


def circles(graph):
    """The strongly connected groups of more than one module (Tarjan's algorithm)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(module):
        index[module] = low[module] = len(index)
        stack.append(module)
        on_stack.add(module)
        for target in graph.get(module, ()):
            if target not in index:
                visit(target)
                low[module] = min(low[module], low[target])
            elif target in on_stack:
                low[module] = min(low[module], index[target])
        if low[module] == index[module]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == module:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    sys.setrecursionlimit(10000)
    for module in sorted(graph):
        if module not in index:
            visit(module)
    return found


graph = includes()
faults = [f"{source} includes {target}, which its layer may not see"
          for source in sorted(graph) for target in sorted(graph[source])
          if not layer_allows(source, target)]
faults += ["a circle of includes: " + " <-> ".join(group) for group in circles(graph)]
print(f"{len(graph)} modules, {sum(len(t) for t in graph.values())} includes between them")
for fault in faults:
    print(fault)
sys.exit(1 if faults or not graph else 0)
