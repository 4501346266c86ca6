#include "mainwindow/Form2.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "shell/Globals.h"
#include "store/Globals.h"
#include "store/ParamGlobals.h"

namespace {

constexpr std::uint32_t kMarkingRed = 255;
constexpr std::uint32_t kMarkingTint = 0xC0E0FF;
using platform::colour::kWhite;

}  // namespace

// A marking tints the graphs and keeps the other graph buttons from starting another mode.
void Form2::Marking_Open(platform::SSCommand* button) {
    button->setForeColor(kMarkingRed);
    button->setCaption(QStringLiteral("設 定"));
    for (platform::SSCommand* other : {SSCommand4, SSCommand7, SSCommand11, &SSCommand6[4]}) {
        if (other != button) {
            other->setEnabled(false);
        }
    }
    VSDraw1->setBackColor(kMarkingTint);
    VSDraw2->setBackColor(kMarkingTint);
}

void Form2::Marking_Close(platform::SSCommand* button) {
    button->setForeColor(platform::syscolor::kButtonText);
    button->setCaption(QStringLiteral("作 成"));
    for (platform::SSCommand* other : {SSCommand4, SSCommand7, SSCommand11, &SSCommand6[4]}) {
        other->setEnabled(true);
    }
    VSDraw1->setBackColor(kWhite);
    VSDraw2->setBackColor(kWhite);
}

// The rest marker: opens a marking in its normal look, closes an open one; "中 止" only goes
// back to "設 定" and keeps the marking open.
void Form2::SSCommand4_Click() {
    if (g_Full_Span_View == 1 || g_Window_Samples == 0) {
        platform::Beep();
        return;
    }
    if (SSCommand4->foreColor() == platform::syscolor::kButtonText) {
        Marking_Open(SSCommand4);
        SSCommand9->setVisible(true);
        SSCommand5[0].setVisible(true);
        SSCommand5[1].setVisible(true);
        return;
    }
    if (SSCommand4->caption() == QStringLiteral("中 止")) {
        SSCommand4->setCaption(QStringLiteral("設 定"));
        return;
    }
    Marking_Close(SSCommand4);
    SSCommand9->setVisible(false);
    SSCommand5[0].setVisible(false);
    SSCommand5[1].setVisible(false);
}

// The walk-stop marker: "作 成" opens a marking, any other caption closes it.
void Form2::SSCommand7_Click() {
    if (g_Full_Span_View == 1 || g_Window_Samples == 0) {
        platform::Beep();
        return;
    }
    if (SSCommand7->caption() == QStringLiteral("作 成")) {
        Marking_Open(SSCommand7);
        SSCommand5[2].setVisible(true);
        return;
    }
    Marking_Close(SSCommand7);
    SSCommand5[2].setVisible(false);
    if (g_Walk_Stop_Mode == 1 && g_Walk_Stop_Sample != 0) {
        Walk_Window_Rebuild();
    }
}

// The scale button, and the view button of the walk-test graph: the whole recording or the
// walk-test window. Both act only while a window is shown.
void Form2::SSCommand6_Click(int Index) {
    if (g_Window_Samples == 0) {
        return;
    }
    if (Index == 0) {
        Scale_Toggle();
        return;
    }
    if (Index != 4) {
        return;
    }
    Span_Switch();
}
