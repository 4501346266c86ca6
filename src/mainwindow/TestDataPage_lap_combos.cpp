#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/FieldColours.h"
#include "common/SkipOnFailure.h"
#include "graphs/EvaluationPages.h"
#include "graphs/Module1_CompareGraphs.h"
#include "graphs/Module1_LapPage.h"
#include "mainwindow/LapTimeEntry.h"
#include "mainwindow/TestDataFrame.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "store/TimeText.h"

namespace {

namespace lapentry = mainwindow::lapentry;

constexpr std::uint32_t kLapBoxGrey = 0xE0E0E0;
constexpr int kLapBoxPageBreak = 14;

// The boxes are locked while past tests are compared; a locked box is grey while it shows a
// compared test and keeps the window background while the lap page shows none (11).
std::uint32_t lapBoxRestColour() {
    if (g_Cmp_Count == 0 || g_Lap_Cmp_Index == 11) {
        return platform::syscolor::kWindowBackground;
    }
    return kLapBoxGrey;
}

}  // namespace

namespace mainwindow {

void TestDataPage::wireLapBoxes() {
    for (int i = 0; i <= 29; ++i) {
        platform::ComboBox* box = &Combo13[i];
        connect(box, &platform::ComboBox::Click, this, [this, i] { Combo13_Click(i); });
        connect(box, &platform::ComboBox::DropDown, this, [this, i] { Combo13_DropDown(i); });
        connect(box, &platform::ComboBox::GotFocus, this, [this, i] { Combo13_GotFocus(i); });
        connect(box, &platform::ComboBox::LostFocus, this, [this, i] { Combo13_LostFocus(i); });
        connect(box, &platform::ComboBox::KeyDown, this,
                [this, i](int& keyCode, int shift) { Combo13_KeyDown(i, keyCode, shift); });
        connect(box, &platform::ComboBox::KeyPress, this,
                [this, i](int& keyAscii) { Combo13_KeyPress(i, keyAscii); });
    }
}

// A list choice recomputes the reference distance and its graph, not the correlation graph.
// The lap page is drawn on the axis of the laps before the change: the picker reads the
// longest lap of the last run.
void TestDataPage::Combo13_Click(int) {
    shell::skipOnFailure(Module1::Lap_Axis_Set);
    shell::skipOnFailure(Module1::Lap_Speed_Analysis);
    shell::skipOnFailure([this] { Yosoku_Walk_distance(); });
    shell::skipOnFailure(graphs::runRefDistanceComparison);
}

void TestDataPage::Combo13_DropDown(int Index) {
    Combo13[Index].setBackColor(mainwindow::kFieldFocusColour);
}

void TestDataPage::Combo13_GotFocus(int Index) {
    platform::ComboBox& box = Combo13[Index];
    box.setText(store::trimBlanks(box.text()));
    Lap_Focus_Index = Index;
    Lap_Focus_Text = box.text();
    box.setBackColor(g_Cmp_Count == 0 ? mainwindow::kFieldFocusColour : lapBoxRestColour());
}

void TestDataPage::Combo13_LostFocus(int Index) {
    Combo13[Index].setBackColor(lapBoxRestColour());
}

void TestDataPage::Combo13_KeyPress(int Index, int& KeyAscii) {
    if (KeyAscii != 0 && !lapentry::acceptsKey(KeyAscii, Combo13[Index].text())) {
        platform::Beep();
        KeyAscii = 0;
    }
}

void TestDataPage::Combo13_KeyDown(int Index, int& KeyCode, int) {
    if (KeyCode != 13) {
        return;
    }
    platform::ComboBox& box = Combo13[Index];
    const lapentry::LapEntry entry = lapentry::normaliseLapEntry(box.text());
    if (entry.kind == lapentry::LapEntry::Refused) {
        // The box keeps the focus and its former lap for a new entry.
        platform::Beep();
        box.setText(Index == Lap_Focus_Index ? Lap_Focus_Text : QString());
        return;
    }
    // The lap page is redrawn before the next box takes the focus, so the redraw's entry colours
    // leave that box its focus colour.
    if (entry.kind == lapentry::LapEntry::Changed) {
        box.setText(entry.text);
        shell::skipOnFailure(Module1::Lap_Axis_Set);
        shell::skipOnFailure(Module1::Lap_Speed_Analysis);
        shell::skipOnFailure(graphs::runRefDistanceComparison);
        shell::skipOnFailure(graphs::runDistanceCorrelation);
    }
    if (const std::optional<int> next = lapentry::nextLapBox(Index)) {
        if (Index == kLapBoxPageBreak) {
            f.evaluation().SSTab5->setTab(1);
        }
        Combo13[*next].setFocus();
    }
}

}  // namespace mainwindow
