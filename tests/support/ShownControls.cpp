/*
 * Holds the main window, in a state given by name, to the controls and texts that state must show.
 * Two tables pair state names with functions: those of kShown append controls to a list, those of
 * kValues append expected texts. checkShownControls runs the visibility check, then the text
 * comparison, then the check of the highlighted tab, and gathers what it finds in one list. A
 * state that no table names adds nothing, so an empty result can also mean that the state is
 * unknown here. The window is asked for only after Form2_Loaded has said that it exists.
 */
#include "ShownControls.h"

#include <QComboBox>
#include <QWidget>
#include <initializer_list>

#include "WalkHistory.h"
#include "graphs/GraphPanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/ComboBox.h"
#include "platform/Label.h"
#include "platform/SSPanel.h"
#include "platform/TextBox.h"

namespace reach {

namespace {

using Controls = std::vector<NamedControl>;

// The pointer from at(i) is stored without a look at it, since a null one is reported later by
// checkShownControls as a control that does not exist. The name follows the pattern "Label11(4)".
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
    out.push_back({QStringLiteral("Label14"), f.testData().Label14});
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

// Serves as a table entry of its own and as the last part of liveReadout and liveWaiting. "live"
// and "livewait" are therefore absent from its row in kShown; listed there too, they would get
// these buttons twice.
void stepAndScaleButtons(Form2& f, Controls& out) {
    addEach(out, "Command12", f.graph().Command12, {0, 1, 2});
    addEach(out, "SSPanel9", f.graph().SSPanel9, {0, 2});
    addEach(out, "SSCommand6", f.SSCommand6, {0, 4});
}

void liveReadout(Form2& f, Controls& out) {
    out.push_back({QStringLiteral("Frame15"), f.Frame15});
    addEach(out, "Label19", f.graph().Label19, {0, 1, 2, 3, 8, 9, 12, 13});
    stepAndScaleButtons(f, out);
}

void liveWaiting(Form2& f, Controls& out) {
    out.push_back({QStringLiteral("Frame15"), f.Frame15});
    addEach(out, "Label19", f.graph().Label19, {12});
    addEach(out, "Label50", f.Label50, {46});
    stepAndScaleButtons(f, out);
}

// An initializer_list does not own its elements. The rows work because they are brace-initialised
// in place inside a namespace-scope table, which keeps the lists' arrays alive as long as the
// table; a row built in a function and returned would be left with a dangling list.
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

// A control's value as the state's own test gives it, written out by hand.
struct Expected {
    QString name;
    // Dereferenced without a check when the values are compared, so an entry needs a control that
    // exists.
    const QWidget* control;
    QString value;
};
using Values = std::vector<Expected>;

// The newest test of the walk history, opened: its patient in the header and on the test-data
// sheet, its dates and times in the header, its walking distance.
void newestWalkValues(Form2& f, Values& out) {
    const testsupport::WalkHistoryPatient& p = testsupport::kWalkHistoryPatient;
    const QString name = QString::fromUtf8(testsupport::WalkHistoryCourse{}.patient);
    // The fixture's texts are UTF-8 bytes; read as Latin-1, the Japanese names would come out
    // garbled and match nothing.
    const auto u = [](const char* text) { return QString::fromUtf8(text); };
    // Takes the reported name and the label from the same index, so that the two cannot drift
    // apart.
    const auto line = [&](int i, const QString& value) {
        out.push_back({QStringLiteral("Label11(%1)").arg(i), &f.Label11[i], value});
    };
    // The spaces around the colon belong to the expected caption: the comparison trims only the
    // two ends, so inner spacing has to match exactly.
    line(1, QStringLiteral("名前 ：  ") + name);
    line(2, QStringLiteral("ID    ：  ") + u(p.id));
    line(3, QStringLiteral("担当 医師 ：  ") + u(p.doctor));
    line(15, QStringLiteral("理学療法士：  ") + u(p.therapist));
    line(9, QStringLiteral("性別 ：  女性"));
    line(7, QStringLiteral("身長 ：  ") + u(p.height) + QStringLiteral(" cm"));
    line(8, QStringLiteral("体重 ：  ") + u(p.weight) + QStringLiteral(" kg"));
    line(10, QStringLiteral("年齢 ：  ") + u(p.age) + QStringLiteral(" 歳"));
    // 2026/11/30 from 10:00:00, 720 samples at 1 s.
    line(4, QStringLiteral("検査日 ： 2026年11月30日"));
    line(5, QStringLiteral("開始時刻 ： 10時00分00秒"));
    // The last of 720 samples comes 719 s after the first, which is 11 min 59 s, so the end is
    // 10:11:59 and not 10:12:00.
    line(6, QStringLiteral("終了時刻 ： 10時11分59秒"));
    out.push_back({QStringLiteral("Text2(0)"), &f.testData().Text2[0], u(p.id)});
    out.push_back({QStringLiteral("Text2(1)"), &f.testData().Text2[1], name});
    out.push_back({QStringLiteral("Combo4"), f.testData().Combo4, u(p.doctor)});
    out.push_back({QStringLiteral("Combo10"), f.testData().Combo10, u(p.therapist)});
    out.push_back({QStringLiteral("Text8"), f.testData().Text8, u(p.age)});
    out.push_back({QStringLiteral("Text9(3)"), &f.testData().Text9[3],
                   u(testsupport::kWalkHistory[0].distance)});
}

// Adds the caption prefixes itself; callers pass only the part after the colon.
void headerTimes(Form2& f, Values& out, const QString& date, const QString& start,
                 const QString& end) {
    out.push_back(
        {QStringLiteral("Label11(4)"), &f.Label11[4], QStringLiteral("検査日 ： ") + date});
    out.push_back(
        {QStringLiteral("Label11(5)"), &f.Label11[5], QStringLiteral("開始時刻 ： ") + start});
    out.push_back(
        {QStringLiteral("Label11(6)"), &f.Label11[6], QStringLiteral("終了時刻 ： ") + end});
}

// A recording every 4 s from 2024/05/01 23:50:00 to 00:10:00.
void midnightRecordingValues(Form2& f, Values& out) {
    // The recording ends on the following day, yet the date expected in the header is that of its
    // start.
    headerTimes(f, out, QStringLiteral("2024年05月01日"), QStringLiteral("23時50分00秒"),
                QStringLiteral("00時10分00秒"));
}

// A recording every second from 2024/05/01 10:00:00 to 10:20:00.
void spanRecordingValues(Form2& f, Values& out) {
    headerTimes(f, out, QStringLiteral("2024年05月01日"), QStringLiteral("10時00分00秒"),
                QStringLiteral("10時20分00秒"));
}

struct ShownValues {
    std::initializer_list<const char*> states;
    void (*values)(Form2&, Values&);
};

// This table is searched independently of kShown, so a state may have values here without a row
// there, as "historysort" does. A state named in two rows would be held to the values of both.
const ShownValues kValues[] = {
    {{"history", "deletebox", "historysort", "comparelist", "lap", "eval0", "eval1", "eval2",
      "eval3", "eval4", "eval5", "eval6"},
     newestWalkValues},
    {{"scale0", "scale1", "scalelist"}, midnightRecordingValues},
    {{"spanwalk", "span"}, spanRecordingValues},
};

// What a control shows as its value: a caption, or the text of an entry field.
QString shownValue(const QWidget& w) {
    if (const auto* label = qobject_cast<const platform::Label*>(&w)) {
        return label->caption();
    }
    if (const auto* panel = qobject_cast<const platform::SSPanel*>(&w)) {
        return panel->caption();
    }
    if (const auto* text = qobject_cast<const platform::TextBox*>(&w)) {
        return text->text();
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(&w)) {
        return combo->currentText();
    }
    // A widget of any other class gives an empty text, which the caller reports as a mismatch. An
    // expected value for a new kind of control therefore needs a branch here first.
    return {};
}

// The states whose picture shows the graph page: its main tab is the one highlighted.
const char* const kGraphPageStates[] = {"scale0", "scale1", "compare", "spanwalk", "span"};
// Used both as the page number of SSTab1 and as the index into SSPanel10, so the two must keep the
// same numbering.
constexpr int kGraphPageTab = 1;
constexpr std::uint32_t kChosenTabColour = 0x8080FF;

void checkChosenTab(Form2& f, const QString& state, std::vector<Finding>& findings) {
    if (std::find_if(std::begin(kGraphPageStates), std::end(kGraphPageStates), [&](const char* s) {
            return state == QLatin1String(s);
        }) == std::end(kGraphPageStates)) {
        return;
    }
    // The page and the look of the tab panels are checked separately, since either can be wrong
    // while the other is right.
    if (f.SSTab1->tab() != kGraphPageTab) {
        findings.push_back(
            {QStringLiteral("Form2.SSTab1"),
             QStringLiteral("shows page %1, not the graph page").arg(f.SSTab1->tab())});
    }
    for (int i = 0; i <= 3; ++i) {
        platform::SSPanel& tab = f.SSPanel10[i];
        // Either sign is enough to count as chosen, the highlight or the text colour.
        const bool chosen = tab.highlight() || tab.foreColor() == kChosenTabColour;
        // With panel 2 highlighted instead of panel 1 this gives two findings: panel 1 lacks its
        // highlight and panel 2 has one it should not have.
        if (chosen != (i == kGraphPageTab)) {
            findings.push_back(
                {QStringLiteral("Form2.SSPanel10(%1) ").arg(i) + describe(tab),
                 chosen ? QStringLiteral("is highlighted over the graph page")
                        : QStringLiteral("stands over the graph page without its highlight")});
        }
    }
}

// The control itself, or the container around it, that is hidden.
const QWidget* hiddenAt(const QWidget* control) {
    // isHidden() holds only for a widget hidden itself, not for one that is invisible because its
    // parent is. The climb therefore ends at the nearest widget that was really hidden, or at null
    // if there is none up to the top.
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
    // No break after a match: a state collects the controls of every row that names it, in table
    // order. "results" stands in four rows and gets 21 header controls, 3 phase lengths, 1
    // walk-start label and 7 buttons, 32 in all.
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
        // Has to come first, as the other branch calls the control and describes it.
        if (control == nullptr) {
            findings.push_back({QStringLiteral("Form2.") + name, QStringLiteral("does not exist")});
        } else if (!control->isVisible()) {
            const QWidget* hidden = hiddenAt(control);
            QString problem = QStringLiteral("is hidden where it must show");
            // The container is named only when it is the cause. A control hidden itself comes back
            // from hiddenAt as the same pointer, and null means that no cause was found.
            if (hidden != nullptr && hidden != control) {
                problem += QStringLiteral(", inside the hidden ") + describe(*hidden);
            }
            findings.push_back(
                {QStringLiteral("Form2.") + name + QLatin1Char(' ') + describe(*control), problem});
        }
    }
    // An unloaded window has already given an empty control list above; the checks below need the
    // form itself, so they are left out without a finding.
    if (!Forms::Form2_Loaded()) {
        return findings;
    }
    Form2& f = Forms::Form2();
    for (const ShownValues& shown : kValues) {
        for (const char* s : shown.states) {
            if (state != QLatin1String(s)) {
                continue;
            }
            Values values;
            shown.values(f, values);
            for (const Expected& e : values) {
                const QString value = shownValue(*e.control);
                // An empty text is a finding whatever was expected, so this table cannot be used
                // to demand an empty field. Spaces at the ends are ignored on both sides.
                if (value.trimmed().isEmpty() || value.trimmed() != e.value.trimmed()) {
                    findings.push_back({QStringLiteral("Form2.") + e.name + QLatin1Char(' ') +
                                            describe(*e.control),
                                        QStringLiteral("shows \"%1\" where its test gives \"%2\"")
                                            .arg(value, e.value)});
                }
            }
        }
    }
    // Can be called for any state, since it returns at once for those that do not show the graph
    // page.
    checkChosenTab(f, state, findings);
    return findings;
}

}  // namespace reach
