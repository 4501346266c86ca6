#!/usr/bin/env python3
"""scripts/check-layers on small source trees made by each test."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parents[2] / "scripts" / "check-layers"

FORM = "#pragma once\nnamespace platform { class Form {}; }\n"
CONTROLS = "#pragma once\n"
WINDOW = '#pragma once\n#include "platform/Form.h"\nclass Form8 : public platform::Form {\n};\n'


def run(files, allowed=None, *options, errors=None):
    """(exit code, output lines) of the check on a tree of src/ files; errors, a list, takes the
    lines of its standard error."""
    with tempfile.TemporaryDirectory() as root:
        for name, text in {"platform/Form.h": FORM, "platform/Controls.h": CONTROLS,
                           **files}.items():
            path = Path(root, "src", name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        listed = Path(root, "allowed.txt")
        listed.write_text("# header\n" + "".join(f"{a}\n" for a in allowed or []))
        done = subprocess.run([sys.executable, str(CHECK), "--root", root, "--allowed",
                               str(listed), *options], capture_output=True, text=True)
        if errors is not None:
            errors.extend(done.stderr.splitlines())
        return done.returncode, done.stdout.splitlines()


def include(*targets):
    return "".join(f'#include "{t}"\n' for t in targets)


class LayerRules(unittest.TestCase):
    def test_each_rule_finds_what_breaks_it_and_passes_what_keeps_it(self):
        cases = [
            # (files, the finding expected or None)
            ({"store/A.h": "", "platform/B.cpp": include("store/A.h")},
             "platform/B.cpp -> store/A.h"),
            ({"shell/G.h": "", "store/A.cpp": include("platform/Form.h", "shell/G.h")},
             "store/A.cpp -> shell/G.h"),
            ({"live/L.h": "", "common/C.cpp": include("store/S.h", "live/L.h"), "store/S.h": ""},
             "common/C.cpp -> live/L.h"),
            ({"store/S.h": "", "common/C.cpp": include("store/S.h", "platform/Form.h")}, None),
            # A logic file that reaches into a window.
            ({"mainwindow/Form8.h": WINDOW, "graphs/Trend.cpp": include("mainwindow/Form8.h")},
             "graphs/Trend.cpp -> mainwindow/Form8.h"),
            # The window's own source defines its members.
            ({"mainwindow/Form8.h": WINDOW,
              "mainwindow/Form8_load.cpp": include("Form8.h") + "void Form8::Form_Load() {}\n"},
             None),
            # A call of a window's procedure inside a body defines nothing.
            ({"mainwindow/Form8.h": WINDOW,
              "graphs/Trend.cpp": include("mainwindow/Form8.h")
              + "void draw() {\n    Form8::Redraw(1);\n}\n"},
             "graphs/Trend.cpp -> mainwindow/Form8.h"),
            # A window derived from a window derived from the platform's.
            ({"reports/Base.h": WINDOW.replace("Form8", "Base"),
              "reports/Sheet.h": include("reports/Base.h") + "class Sheet : public Base {\n};\n",
              "reports/Entries.cpp": include("reports/Sheet.h")},
             "reports/Entries.cpp -> reports/Sheet.h"),
            # A panel holds controls; a logic file may not take it, the panel's source may.
            ({"mainwindow/HistoryPage.h": include("platform/Controls.h") + "class HistoryPage {\n};\n",
              "mainwindow/HistoryPage.cpp": include("mainwindow/HistoryPage.h")
              + "HistoryPage::HistoryPage() {}\n",
              "mainwindow/TestList.cpp": include("mainwindow/HistoryPage.h")},
             "mainwindow/TestList.cpp -> mainwindow/HistoryPage.h"),
            # A class in a header that takes a window header is a part of that window.
            ({"mainwindow/Form8.h": WINDOW,
              "live/LivePanel.h": include("mainwindow/Form8.h") + "class LivePanel {\n};\n",
              "live/LiveRules.cpp": include("live/LivePanel.h")},
             "live/LiveRules.cpp -> live/LivePanel.h"),
            # Inline helpers over controls declare no class: not a window header.
            ({"settings/Push.h": include("platform/Controls.h") + "inline void push() {}\n",
              "settings/Load.cpp": include("settings/Push.h")}, None),
            # The program's entry opens the launcher's window.
            ({"shell/Form8.h": WINDOW, "app/main.cpp": include("shell/Form8.h")}, None),
            # A window reaches the launcher only through a request in common/; the launcher's
            # own files take its window.
            ({"shell/Form8.h": WINDOW, "shell/Paths.h": "", "common/Requests.h": "",
              "reports/Sheet.cpp": include("shell/Paths.h", "common/Requests.h"),
              "shell/Form8_requests.cpp": include("shell/Form8.h", "shell/Paths.h",
                                                  "common/Requests.h")
              + "void Form8::Request() {}\n"},
             "reports/Sheet.cpp -> shell/Paths.h"),
            # A window header takes the widgets and the shared helpers, never a logic header.
            ({"mainwindow/Form8.h": WINDOW + include("store/TestList.h", "common/Page.h"),
              "store/TestList.h": "", "common/Page.h": ""},
             "mainwindow/Form8.h -> store/TestList.h"),
            ({"live/Plot.h": "",
              "live/LivePanel.h": include("platform/Controls.h", "live/Plot.h")
              + "class LivePanel {\n};\n"},
             "live/LivePanel.h -> live/Plot.h"),
        ]
        for files, expected in cases:
            with self.subTest(files=sorted(files)):
                code, lines = run(files)
                if expected is None:
                    self.assertEqual((code, lines), (0, []))
                else:
                    self.assertEqual(code, 1)
                    self.assertEqual([line.split(": ")[1] for line in lines], [expected])

    def test_logic_files_whose_folders_include_each_other_fail(self):
        tree = {"graphs/Scale.h": "", "live/Axis.h": "",
                "live/Axis.cpp": include("live/Axis.h", "graphs/Scale.h"),
                "graphs/Scale.cpp": include("graphs/Scale.h", "live/Axis.h")}
        self.assertEqual(run(tree), (1, ["layers: include cycle among the logic files' folders: "
                                         "graphs <-> live"]))
        del tree["graphs/Scale.cpp"]
        self.assertEqual(run(tree), (0, []))

    def test_a_folder_joins_a_cycle_of_windows_only_if_listed_and_leaves_the_list_with_it(self):
        window = WINDOW.replace("Form8", "Form7")
        tree = {"mainwindow/Form8.h": WINDOW, "live/Form7.h": window,
                "mainwindow/Form8.cpp": include("mainwindow/Form8.h", "live/Form7.h")
                + "Form8::Form8() {}\n",
                "live/Form7.cpp": include("live/Form7.h", "mainwindow/Form8.h")
                + "Form7::Form7() {}\n"}
        with tempfile.TemporaryDirectory() as folder:
            kept = Path(folder, "cycle.txt")
            kept.write_text("# header\nlive\n")
            code, lines = run(tree, None, "--cycle-list", str(kept))
            self.assertEqual(code, 1)
            self.assertEqual(lines, ["layers: mainwindow/ joined an include cycle: "
                                     "live <-> mainwindow"])
            kept.write_text("# header\nlive\nmainwindow\n")
            self.assertEqual(run(tree, None, "--cycle-list", str(kept)), (0, []))
            del tree["live/Form7.cpp"]
            code, lines = run(tree, None, "--cycle-list", str(kept))
            self.assertEqual(code, 1)
            self.assertEqual(len(lines), 2)
            self.assertTrue(all("in no cycle now" in line for line in lines))

    def test_files_not_named_after_their_class_or_outside_its_folder_fail(self):
        page = ('#pragma once\n#include "platform/Controls.h"\nclass QObject;\n'
                "namespace graphs {\nclass GraphPage : public QObject {\n};\n"
                "class Rows {\n};\n}\n")
        tree = {"mainwindow/Form8.h": WINDOW,
                "mainwindow/Form8_load.cpp": include("mainwindow/Form8.h")
                + "void Form8::Form_Load() {}\n",
                "mainwindow/Fields.cpp": include("mainwindow/Form8.h")
                + "void Form8::Fields() {}\n",
                "graphs/Form8_graph.cpp": include("mainwindow/Form8.h")
                + "void Form8::Graph() {}\n",
                "graphs/GraphPage.h": page,
                "graphs/GraphPage_click.cpp": include("graphs/GraphPage.h")
                + "void graphs::GraphPage::Click() {}\n",
                "graphs/Both.cpp": include("graphs/GraphPage.h", "mainwindow/Form8.h")
                + "void graphs::GraphPage::Draw() {}\nvoid Form8::Draw() {}\n",
                # A helper class without a form, QObject or widget under it names no file.
                "graphs/RowFlow.cpp": include("graphs/GraphPage.h")
                + "void graphs::Rows::add() {}\n"}
        code, lines = run(tree)
        self.assertEqual(code, 1)
        self.assertEqual(sorted(line.split(":")[1].strip() for line in lines),
                         ["graphs/Both.cpp", "graphs/Form8_graph.cpp", "mainwindow/Fields.cpp"])

    def test_a_commented_include_is_no_include(self):
        code, lines = run({"store/A.h": "", "platform/B.cpp": '// #include "store/A.h"\n'})
        self.assertEqual((code, lines), (0, []))


class AllowList(unittest.TestCase):
    TREE = {"shell/G.h": "", "store/A.cpp": include("shell/G.h"),
            "store/B.cpp": include("shell/G.h")}

    def test_listed_findings_pass_and_the_list_prints_sorted_in_its_own_format(self):
        self.assertEqual(run(self.TREE, ["store/B.cpp -> shell/G.h", "store/A.cpp -> shell/G.h"]),
                         (0, []))
        code, lines = run(self.TREE, None, "--list")
        self.assertEqual(code, 0)
        self.assertEqual([line for line in lines if not line.startswith("#")],
                         ["store/A.cpp -> shell/G.h", "store/B.cpp -> shell/G.h"])

    def test_an_unlisted_finding_and_a_stale_exception_both_fail(self):
        code, lines = run(self.TREE, ["store/A.cpp -> shell/G.h", "store/Gone.cpp -> shell/G.h"])
        self.assertEqual(code, 1)
        self.assertEqual(len(lines), 2)
        self.assertTrue(lines[0].startswith("layers: store/B.cpp -> shell/G.h: store/ may"))
        self.assertIn("store/Gone.cpp -> shell/G.h", lines[1])
        self.assertIn("no longer found", lines[1])

    def test_a_cycle_among_the_lower_layers_fails_even_with_its_lines_listed(self):
        tree = {"store/A.h": include("platform/P.h"), "platform/P.h": include("store/A.h")}
        code, lines = run(tree, ["platform/P.h -> store/A.h"])
        self.assertEqual(code, 1)
        self.assertEqual(lines, ["layers: include cycle among the lower layers: platform <-> store"])


if __name__ == "__main__":
    unittest.main()
