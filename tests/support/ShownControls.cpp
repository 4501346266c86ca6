#include "ShownControls.h"

#include <QWidget>
#include <initializer_list>

#include "graphs/GraphPanel.h"
#include "mainwindow/Form2.h"

namespace reach {

namespace {

using Controls = std::vector<NamedControl>;

template <class T>
void addEach(Controls& out, const char* array, platform::ControlArray<T>& controls,
             std::initializer_list<int> indexes) {
    for (const int i : indexes) {
        out.push_back({QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i), controls.at(i)});
    }
}

void header(Form2& f, Controls& out) {
    addEach(out, "Label11", f.Label11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    addEach(out, "SSPanel6", f.SSPanel6, {5, 6});
    addEach(out, "Label17", f.Label17, {6, 23, 24});
}

void deviceModel(Form2& f, Controls& out) {
    out.push_back({QStringLiteral("Label14"), f.Label14});
}

void phaseLengths(Form2& f, Controls& out) {
    addEach(out, "Label15", f.Label15, {0, 1, 3});
}

void walkStartMethod(Form2& f, Controls& out) {
    addEach(out, "Label46", f.Label46, {7});
}

void lapPage(Form2& f, Controls& out) {
    addEach(out, "SSPanel15", f.SSPanel15, {21});
    addEach(out, "Label25", f.Label25, {1, 2, 5, 6});
}

void stepAndScaleButtons(Form2& f, Controls& out) {
    addEach(out, "Command12", f.graph().Command12, {0, 1, 2});
    addEach(out, "SSPanel9", f.SSPanel9, {0, 2});
    addEach(out, "SSCommand6", f.SSCommand6, {0, 4});
}

void liveReadout(Form2& f, Controls& out) {
    out.push_back({QStringLiteral("Frame15"), f.Frame15});
    addEach(out, "Label19", f.Label19, {0, 1, 2, 3, 8, 9, 12, 13});
    stepAndScaleButtons(f, out);
}

void liveWaiting(Form2& f, Controls& out) {
    out.push_back({QStringLiteral("Frame15"), f.Frame15});
    addEach(out, "Label19", f.Label19, {12});
    addEach(out, "Label50", f.Label50, {46});
    stepAndScaleButtons(f, out);
}

struct Shown {
    std::initializer_list<const char*> states;
    void (*controls)(Form2&, Controls&);
};

// The states with a test opened on the main window, the pages each of these controls stands on.
const Shown kShown[] = {
    {{"0",       "1",         "2",           "results",      "recovery", "scale0",
      "scale1",  "scalelist", "compare",     "comparepanel", "spanwalk", "span",
      "history", "deletebox", "comparelist", "lap",          "eval0",    "eval1",
      "eval2",   "eval3",     "eval4",       "eval5",        "eval6"},
     header},
    {{"2"}, deviceModel},
    {{"results", "live", "livewait"}, phaseLengths},
    {{"1", "results", "recovery", "scale0", "scale1", "compare", "spanwalk", "span"},
     walkStartMethod},
    {{"1", "results", "recovery", "scale0", "scale1", "compare", "spanwalk", "span"},
     stepAndScaleButtons},
    {{"lap", "eval1"}, lapPage},
    {{"live"}, liveReadout},
    {{"livewait"}, liveWaiting},
};

// The control itself, or the container around it, that is hidden.
const QWidget* hiddenAt(const QWidget* control) {
    while (control != nullptr && !control->isHidden()) {
        control = control->parentWidget();
    }
    return control;
}

}  // namespace

std::vector<NamedControl> shownControlsOf(const QString& state) {
    Controls out;
    if (!Forms::Form2_Loaded()) {
        return out;
    }
    Form2& f = Forms::Form2();
    for (const Shown& shown : kShown) {
        for (const char* s : shown.states) {
            if (state == QLatin1String(s)) {
                shown.controls(f, out);
            }
        }
    }
    return out;
}

std::vector<Finding> checkShownControls(const QString& state) {
    std::vector<Finding> findings;
    for (const auto& [name, control] : shownControlsOf(state)) {
        if (control == nullptr) {
            findings.push_back({QStringLiteral("Form2.") + name, QStringLiteral("does not exist")});
        } else if (!control->isVisible()) {
            const QWidget* hidden = hiddenAt(control);
            QString problem = QStringLiteral("is hidden where it must show");
            if (hidden != nullptr && hidden != control) {
                problem += QStringLiteral(", inside the hidden ") + describe(*hidden);
            }
            findings.push_back(
                {QStringLiteral("Form2.") + name + QLatin1Char(' ') + describe(*control), problem});
        }
    }
    return findings;
}

}  // namespace reach
