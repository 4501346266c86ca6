"""The members a class body declares, sorted into controls, handlers, other functions, data
members and wiring flags (a `const bool m_X = f();` whose initialiser runs code for its effect).

Read from the header's text with the comments taken out; no compiler needed.
"""

import re

from include_graph import strip_comments

ACCESS = re.compile(r"^\s*(?:public|protected|private)\s*(?:slots\s*)?:", re.MULTILINE)
MACRO_LINE = re.compile(r"^\s*Q_\w+\s*$", re.MULTILINE)
# An event procedure: a control's (or the window's) name, one underscore, the event.
EVENTS = ("Click", "DblClick", "GotFocus", "LostFocus", "KeyDown", "KeyPress", "KeyUp",
          "MouseDown", "MouseUp", "MouseMove", "MouseEnter", "MouseLeave", "MouseOver", "Change",
          "Timer", "Load", "Unload", "QueryUnload", "Resize", "Activate", "Deactivate", "DropDown",
          "Scroll", "SpinUp", "SpinDown", "OnComm", "Paint", "Validate")
HANDLER = re.compile(r"^[A-Za-z][A-Za-z0-9]*_(?:" + "|".join(EVENTS) + r")$")
WIRING = re.compile(r"^const\s+bool\s+(m_\w+)\s*=\s*\w+\s*\(\s*\)$")
TYPE_STATEMENT = re.compile(r"^(?:template\b.*?>\s*)?(?:using|typedef|friend|enum|struct|class|"
                            r"union|static_assert)\b")


def class_body(text, name):
    """The text between the braces of `class name ... {...};`, or None."""
    code = strip_comments(text)
    head = re.search(r"\bclass\s+" + re.escape(name) + r"\b[^;{]*\{", code)
    if not head:
        return None
    depth, start = 1, head.end()
    for i in range(start, len(code)):
        if code[i] == "{":
            depth += 1
        elif code[i] == "}":
            depth -= 1
            if depth == 0:
                return code[start:i]
    return None


def statements(body):
    """The member declarations of a class body, each as one line of text."""
    body = MACRO_LINE.sub("", ACCESS.sub("", body))
    result, current, depth = [], [], 0
    for ch in body:
        current.append(ch)
        if ch in "({[":
            depth += 1
        elif ch in ")}]":
            depth -= 1
            text = "".join(current).strip()
            # An inline function body closes its declaration without a semicolon.
            if ch == "}" and depth == 0 and re.match(r"^[^={]*\)[^={]*\{", text):
                result.append(text)
                current = []
        elif ch == ";" and depth == 0:
            result.append("".join(current)[:-1].strip())
            current = []
    return [" ".join(s.split()) for s in result if s.strip()]


def function_name(statement):
    """The declared function's name, or None when the statement declares data."""
    # Template arguments may hold parentheses of their own (std::function<void()>).
    plain = statement
    while re.search(r"<[^<>]*>", plain):
        plain = re.sub(r"<[^<>]*>", "", plain)
    before = plain.split("(", 1)[0]
    if "(" not in plain or "=" in before or "{" in before:
        return None
    match = re.search(r"(~?\w+|operator\W+)\s*$", before)
    return match.group(1) if match else None


def data_name(statement):
    declarator = re.split(r"\s*[={]", statement, maxsplit=1)[0]
    declarator = re.sub(r"\[[^\]]*\]\s*$", "", declarator)
    match = re.search(r"(\w+)\s*$", declarator)
    return match.group(1) if match else statement, declarator


def sort_members(text, name):
    """{'controls': [...], 'handlers': [...], 'functions': [...], 'data': [...], 'wiring': [...]}
    for class `name` in a header's text, or None when the header has no such class."""
    body = class_body(text, name)
    if body is None:
        return None
    kinds = {k: [] for k in ("controls", "handlers", "functions", "data", "wiring")}
    for statement in statements(body):
        if TYPE_STATEMENT.match(statement):
            continue
        wiring = WIRING.match(statement)
        if wiring:
            kinds["wiring"].append(wiring.group(1))
            continue
        function = function_name(statement)
        if function:
            kinds["handlers" if HANDLER.match(function) else "functions"].append(function)
            continue
        member, declarator = data_name(statement)
        kinds["controls" if "platform::" in declarator else "data"].append(member)
    return kinds
