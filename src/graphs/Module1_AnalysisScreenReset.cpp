/*
 * Empties the analysis screen in layers. Analysis_Displays_Reset clears graphs, tables and
 * read-out; Analysis_Screen_Reset runs it first, then resets the past-test controls and either the
 * test's entries alone or the patient fields, saved fields and result globals as well. The Borg
 * tables can be held meanwhile, so that a clear asked for during the hold is carried out at the
 * release. The Module1 functions pass the call on to the main window.
 */
#include "analysis/AnalysisGlobals.h"
#include "graphs/Module1_TrendGraph.h"
#include "graphs/ScreenResetRules.h"
#include "live/LivePanel.h"
#include "mainwindow/FieldColours.h"
#include "mainwindow/Form2.h"
#include "mainwindow/MainWindowGlobals.h"
#include "store/ShownTest.h"

namespace {

template <class T>
using ScreenArray = platform::ControlArray<T>;

// The evaluation tabs get their comparison tables, lap rows, frames and charts part by part; an
// element the window does not have yet has nothing of a previous test to show.
template <class T, class Action>
void screenEach(const ScreenArray<T>& array, int first, int last, Action action) {
    // Both ends are included, and a first index above the last does nothing; Borg_Tables_Release
    // relies on that when no clear is due.
    for (int i = first; i <= last; ++i) {
        if (T* control = array.at(i)) {
            action(*control);
        }
    }
}

void screenEmptyCaptions(const ScreenArray<platform::Label>& labels, int first, int last) {
    screenEach(labels, first, last, [](platform::Label& label) { label.setCaption(QString()); });
}

void screenEmptyTexts(const ScreenArray<platform::TextBox>& boxes, int first, int last) {
    screenEach(boxes, first, last, [](platform::TextBox& box) { box.setText(QString()); });
}

void screenEmptyCombos(const ScreenArray<platform::ComboBox>& combos, int first, int last) {
    screenEach(combos, first, last, [](platform::ComboBox& combo) { combo.setText(QString()); });
}

void screenGraphsAndTables(Form2& f) {
    // These three graphs are used without the check that screenEach makes, so they must exist
    // before a reset runs.
    for (platform::VSDraw* graph : {f.VSDraw1, f.VSDraw2, f.VSDraw3}) {
        graph->clear();
    }
    // Frames 7, 21, 11 and 12 are locked while 8 and 6 are opened, so a reset sets the state of
    // both groups whatever it was before.
    for (const int i : {7, 21, 11, 12}) {
        screenEach(f.Frame45, i, i, [](platform::Frame& frame) { frame.setEnabled(false); });
    }
    for (const int i : {8, 6}) {
        screenEach(f.Frame45, i, i, [](platform::Frame& frame) { frame.setEnabled(true); });
    }
    // Label25(82) is the fixed caption of the standard lap time.
    screenEmptyCaptions(f.Label25, 32, 81);
    screenEmptyCaptions(f.Label25, 83, 132);
    screenEmptyCaptions(f.Label76, 0, 89);
    screenEmptyCaptions(f.Label25, 133, 182);
    for (const int i : {3, 0, 2, 1, 4, 5}) {
        screenEach(f.VSDraw6, i, i, [](platform::VSDraw& graph) { graph.clear(); });
    }
}

void screenDatesAndReadout(Form2& f) {
    const QString date = QStringLiteral("**********");
    const QString time = QStringLiteral("********");
    f.Label24[0].setCaption(date);
    f.Label24[1].setCaption(date);
    f.Label24[2].setCaption(time);
    f.Label24[3].setCaption(time);
    f.Combo3->setText(date);
    f.Combo2->setText(time);
    f.Text2[5].setText(QString());
    for (const auto& [index, caption] : graphs::readoutCaptions()) {
        f.Label19[index].setCaption(caption);
    }
    f.SSPanel13->setCaption(QStringLiteral("Borg_"));
    f.SSPanel14->setCaption(QStringLiteral("下肢部"));
    // Written after the loop, so the single blank stands even if the read-out table has an entry
    // for index 4.
    f.Label19[4].setCaption(QStringLiteral(" "));
    f.Label50[45].setCaption(QString());
    f.Label42[0].setCaption(QString());
}

void screenPastList(Form2& f) {
    f.Label65[0].setEnabled(false);
    f.Command9[0].setEnabled(false);
    f.Command9[1].setEnabled(false);
    f.SSCommand6[4].setEnabled(false);
    // Elements 2 and 5 are hidden through screenEach and may be absent, while element 0 above is
    // used directly and must exist.
    for (const int i : {2, 5}) {
        screenEach(f.Label65, i, i, [](platform::Label& label) { label.setVisible(false); });
    }
}

constexpr int kDistanceBox = 3;

// Borg tables, rest texts, lap times and the walking distance with its reference distance,
// achievement and speeds belong to the test, not to the patient file: a patient file kept for
// the next test brings none of them.
void screenTestEntries(Form2& f) {
    // Goes through the member function and not straight to the boxes, so that a hold on the Borg
    // tables is respected here too.
    f.Borg_Tables_Clear();
    screenEmptyCaptions(f.Label38, 0, 7);
    screenEmptyCombos(f.Combo13, 0, 29);
    // Box 3 is emptied on both paths of the reset; boxes 0 to 2 are emptied by screenTestData,
    // which a kept patient file skips.
    f.Text9[kDistanceBox].setText(QString());
    for (const int i : {2, 3, 6, 7}) {
        f.Label40[i].setCaption(QString());
        // The grey goes with the empty caption; without it the background set for the previous
        // test's value would remain.
        f.Label40[i].setBackColor(mainwindow::kNoValueGrey);
    }
}

void screenPatientFields(Form2& f) {
    f.SSOption2[0].setValue(true);
    g_Sex = 0;
    f.SSOption1[0].setValue(true);
    g_Birth_Era = 0;
    f.Text8->setText(QString());
    f.Label58->setCaption(QString());
    // Index 5 is left out because screenDatesAndReadout has emptied it already.
    for (const int i : {0, 1, 6, 2, 3, 4}) {
        f.Text2[i].setText(QString());
    }
    f.Combo4->setText(QString());
    f.Text2[7].setText(QString());
    f.Text2[8].setText(QString());
    screenEmptyTexts(f.Text3, 0, 7);
    for (platform::ComboBox* combo : {f.Combo1, f.Combo10}) {
        combo->setText(QString());
    }
    screenEmptyCombos(f.Combo11, 0, 1);
    screenEmptyCombos(f.Combo12, 0, 1);
    f.Combo15->setText(QString());
    // The free items Text12(8) and Text12(9) keep their text.
    for (const int i : {0, 1, 2, 3, 4, 5, 10, 11, 12, 6, 7}) {
        f.Text12[i].setText(QString());
    }
}

// Covers everything screenTestEntries does and adds the fields that stay when the patient file is
// kept, so a new test-only field belongs there and not here.
void screenTestData(Form2& f) {
    screenTestEntries(f);
    screenEmptyTexts(f.Text9, 0, 2);
    for (const int i : {0, 1}) {
        f.Label40[i].setCaption(QString());
    }
    f.Label17[24].setCaption(QString());
    f.Option7[0].setValue(true);
    f.Text11[0].setText(QString());
    f.Text11[1].setText(QString());
    f.Command6->setEnabled(false);
    f.Command4[1].setEnabled(false);
}

}  // namespace

void Form2::Borg_Tables_Clear() {
    // During a hold the boxes keep their texts and only the wish to clear is noted: start index 0
    // makes the release empty the whole of both tables.
    if (m_Borg_Tables_Held) {
        m_Borg_Clear_From = 0;
        return;
    }
    screenEmptyTexts(Text10, 0, kBorgBoxes - 1);
    screenEmptyTexts(Text14, 0, kBorgBoxes - 1);
}

// The hold is a plain flag and does not count: after two holds, one release ends both.
void Form2::Borg_Tables_Hold() {
    m_Borg_Tables_Held = true;
}

void Form2::Borg_Tables_Release() {
    m_Borg_Tables_Held = false;
    // Empties from the noted index to the last box. After a clear during the hold that is index 0,
    // so all boxes go; with the index at kBorgBoxes the range is empty and the texts stay.
    screenEmptyTexts(Text10, m_Borg_Clear_From, kBorgBoxes - 1);
    screenEmptyTexts(Text14, m_Borg_Clear_From, kBorgBoxes - 1);
    // Puts the index past the last box, so the next hold and release without a clear in between
    // empties nothing.
    m_Borg_Clear_From = kBorgBoxes;
}

void Form2::Analysis_Displays_Reset() {
    screenGraphsAndTables(*this);
    // Comes before the read-out is written, so the placeholder dates and captions are set last.
    live().reset();
    screenDatesAndReadout(*this);
}

void Form2::Analysis_Screen_Reset() {
    Analysis_Displays_Reset();
    screenPastList(*this);
    // With a kept patient file only the test's own entries go, on screen and in the saved fields.
    // The return leaves the patient fields, the check flags, the recovery indexes and the Borg
    // value arrays as they are.
    if (graphs::keepsPatientFile(Label23[5].caption(), g_File_Is_Pretest, g_File_Is_Rt_Capture)) {
        screenTestEntries(*this);
        graphs::clearSavedTestEntries(g_Saved_Test_Fields);
        return;
    }
    screenPatientFields(*this);
    screenTestData(*this);
    // The saved fields are reset together with the boxes, so screen and saved values both start
    // the next test without the old entries.
    graphs::resetSavedTestFields(g_Saved_Test_Fields);
    g_Check_Sex = 0;
    g_Check_Era = 0;
    g_Check_O2_Use = 0;
    g_Walk_Stop_Sample = 0;
    g_Spo2_Recovery_Index = 0;
    g_Pulse_Recovery_Index = 0;
    g_Borg_Chest_Values.fill(0);
    g_Borg_Leg_Values.fill(0);
}

void Module1::Analysis_Displays_Reset() {
    Forms::Form2().Analysis_Displays_Reset();
}

void Module1::Analysis_Screen_Reset() {
    Forms::Form2().Analysis_Screen_Reset();
}
