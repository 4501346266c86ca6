"""The program's include lines and window classes, read from the sources as they are.

Shared by scripts/check-layers and scripts/structure-measures; standard library only.
"""

import re
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
CLASS_HEAD = re.compile(r"\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?:([^{;]*)\{")
BASE = re.compile(r"(?:public|protected|private)?\s*(?:virtual\s+)?([\w:]+)\s*(?:<[^>]*>)?")
CLASS_DECL = re.compile(r"^(?:class|struct)\s+(\w+)\b[^;]*$", re.MULTILINE)
CONTROLS_HEADER = "platform/Controls.h"
SOURCE_SUFFIXES = (".h", ".cpp")


def strip_comments(text):
    """The text without comments, string contents kept apart so a "//" inside one survives."""
    return re.sub(
        r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"',
        lambda m: m.group(0) if m.group(0).startswith('"') else "",
        text,
        flags=re.DOTALL,
    )


class SourceTree:
    """Every file of src/ (paths relative to src/, with "/"), its resolved include lines, and the
    window headers and window-member files worked out from the classes the headers declare."""

    def __init__(self, root):
        self.root = Path(root)
        self.src = self.root / "src"
        self.files = sorted(
            p.relative_to(self.src).as_posix()
            for p in self.src.rglob("*")
            if p.is_file() and p.suffix in SOURCE_SUFFIXES
        )
        self.texts = {f: (self.src / f).read_text(encoding="utf-8", errors="replace")
                      for f in self.files}
        self.code = {f: strip_comments(t) for f, t in self.texts.items()}
        known = set(self.files)
        # (line number, included file) of each include line that names a program file.
        self.includes = {f: list(self._resolved(f, known)) for f in self.files}
        self._find_windows()

    def _resolved(self, name, known):
        folder = name.rsplit("/", 1)[0] if "/" in name else ""
        text = self.texts[name]
        for match in INCLUDE.finditer(text):
            target = match.group(1)
            line = text.count("\n", 0, match.start()) + 1
            beside = f"{folder}/{target}" if folder else target
            if beside in known:
                yield line, beside
            elif target in known:
                yield line, target

    def _find_windows(self):
        headers = [f for f in self.files if f.endswith(".h")]
        # Class name -> bases (last name part) and the header declaring it, outside platform/:
        # platform's own classes are the ground the windows stand on, not windows.
        bases = {}
        declared_in = {}
        for header in headers:
            for name, base_text in CLASS_HEAD.findall(self.code[header]):
                found = [b.split("::")[-1] for b in BASE.findall(base_text) if b]
                bases.setdefault(name, set()).update(found)
                if not header.startswith("platform/"):
                    declared_in.setdefault(name, set()).add(header)
            for name in CLASS_DECL.findall(self.code[header]):
                if not header.startswith("platform/"):
                    declared_in.setdefault(name, set()).add(header)

        forms = {"Form"}
        changed = True
        while changed:
            changed = False
            for name, names in bases.items():
                if name not in forms and names & forms:
                    forms.add(name)
                    changed = True

        declares = {}
        for name, where in declared_in.items():
            for h in where:
                declares.setdefault(h, set()).add(name)
        # A window header declares a window, or a class that holds controls: its header takes
        # the controls or another window header.
        window = {h for h, names in declares.items()
                  if names & forms or any(t == CONTROLS_HEADER for _, t in self.includes[h])}
        changed = True
        while changed:
            changed = False
            for h in declares:
                if h not in window and any(t in window for _, t in self.includes[h]):
                    window.add(h)
                    changed = True
        self.window_headers = window
        self.window_classes = {c for c, where in declared_in.items() if where & window}
        # The window and page classes proper are built on a form, on QObject (a page owning its
        # controls and connections) or on a platform widget. A plain helper class a window header
        # declares beside them (the rows of a window's layout, a record of sources) is window
        # code, but no window or page to name files after.
        built_on = forms | (set(bases) - set(declared_in)) | {"QObject"}
        changed = True
        while changed:
            changed = False
            for name, names in bases.items():
                if name not in built_on and names & built_on:
                    built_on.add(name)
                    changed = True
        self.page_classes = self.window_classes & built_on
        self.form_classes = {c for c in self.window_classes if c in forms}
        # Window or page class -> the window headers declaring it.
        self.class_headers = {c: where & window for c, where in declared_in.items()
                              if where & window}

        member = re.compile(r"^(?![\s#])(?:.*?\W)?(?:" + "|".join(sorted(self.window_classes))
                            + r")::~?\w+\s*\(", re.MULTILINE) if self.window_classes else None
        self.member_files = set(window)
        if member:
            self.member_files.update(
                f for f in self.files if f.endswith(".cpp") and member.search(self.code[f]))

    def member_classes(self, name):
        """The window and page classes whose members a .cpp file defines."""
        if not name.endswith(".cpp") or not self.page_classes:
            return set()
        found = re.findall(r"^(?![\s#])(?:.*?\W)?(" + "|".join(sorted(self.page_classes))
                           + r")::~?\w+\s*\(", self.code[name], re.MULTILINE)
        return set(found)

    def misnamed_files(self):
        """.cpp files defining members of a window or page class that are not named after it
        (Class.cpp, Class_part.cpp) or stand outside the folder of the class's header."""
        result = []
        for f in self.files:
            stem = f.rsplit("/", 1)[-1].rsplit(".", 1)[0]
            for c in sorted(self.member_classes(f)):
                named = stem == c or stem.startswith(c + "_")
                beside = any(self.folder(h) == self.folder(f) for h in self.class_headers[c])
                if not (named and beside):
                    result.append(f)
                    break
        return result

    def edges_of(self, files):
        """(including folder, included folder) -> include lines, for the include lines of files."""
        edges = {}
        for f in files:
            for line, target in self.includes[f]:
                a, b = self.folder(f), self.folder(target)
                if a != b:
                    edges.setdefault((a, b), []).append((f, line, target))
        return edges

    def folder(self, name):
        """The top folder under src/ that holds a file ("" for a file directly in src/)."""
        return name.split("/", 1)[0] if "/" in name else ""

    def folder_edges(self):
        """(including folder, included folder) -> the include lines behind that edge."""
        return self.edges_of(self.files)

    def logic_files(self):
        """The files that define no member of a window or page class."""
        return [f for f in self.files if f not in self.member_files]


def strongly_connected(nodes, edges):
    """Tarjan's components of the graph, each sorted, the list sorted."""
    index, low, stack, on_stack, result = {}, {}, [], set(), []
    successors = {n: sorted({b for a, b in edges if a == n}) for n in nodes}

    def visit(n):
        index[n] = low[n] = len(index)
        stack.append(n)
        on_stack.add(n)
        for m in successors[n]:
            if m not in index:
                visit(m)
                low[n] = min(low[n], low[m])
            elif m in on_stack:
                low[n] = min(low[n], index[m])
        if low[n] == index[n]:
            component = []
            while True:
                m = stack.pop()
                on_stack.discard(m)
                component.append(m)
                if m == n:
                    break
            result.append(sorted(component))

    for n in sorted(nodes):
        if n not in index:
            visit(n)
    return sorted(result)


def cycles(edges):
    """The folders of each include cycle of a folder graph, each sorted, the list sorted."""
    nodes = {n for e in edges for n in e}
    return [c for c in strongly_connected(nodes, set(edges)) if len(c) > 1]
