#include "graphs/GraphPanel.h"
#include "mainwindow/CompareGlobals.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/Form2.h"
#include "platform/Colors.h"
#include "store/ShownSeries.h"

namespace {

constexpr std::uint32_t kGraphKindHover = 0xE0E0E0;

}  // namespace

// The two graph buttons show a grey face while the pointer is over them; a click on either
// "Borg値" caption gives the scale button back after a rest marker took it away.
void graphs::GraphPanel::wireGraphKind() {
    for (const int i : {0, 4}) {
        platform::SSCommand& button = f.SSCommand6[i];
        connect(&button, &platform::SSCommand::MouseEnter, this,
                [&button] { button.setBackColor(kGraphKindHover); });
        connect(&button, &platform::SSCommand::MouseLeave, this,
                [&button] { button.setBackColor(platform::syscolor::kButtonFace); });
    }
    for (const int i : {0, 1}) {
        connect(&f.Label35[i], &platform::Label::Click, this,
                [this] { f.SSCommand6[0].setEnabled(true); });
    }
}

// The graph panel's scale button and view button of the walk-test graph, which act only while a
// window is shown, and the close and skip buttons of the Borg input window.
void Form2::SSCommand6_Click(int Index) {
    if (Index == 1) {
        Borg_Window_Close();
        return;
    }
    if (Index == 2) {
        Borg_Skip();
        return;
    }
    if (g_Window_Samples == 0) {
        return;
    }
    if (Index == 0) {
        graph().Scale_Toggle();
        // The compared tests are drawn again on the new scale.
        if (g_Cmp_Count != 0) {
            compare().vsFlexGrid1_Row_Open();
        }
    } else if (Index == 4) {
        graph().Span_Switch();
    }
}
