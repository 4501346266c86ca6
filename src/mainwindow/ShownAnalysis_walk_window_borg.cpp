/*
 * Finishes a cut of the walk window on the graphs: it sets the rest and walk bands, draws the
 * phase lines and brings the Borg boxes into step with the phase lengths. Walk_Window_Close does
 * the bands and lines, then either hands over to Walk_Window_Borg_Marks or, when the boxes are to
 * be kept, only restores the button, backgrounds and pointer. The Module1 functions forward to the
 * main window's ShownAnalysis.
 */
#include "analysis/Module1_WalkWindowBorg.h"

#include "common/BorgInputBoxes.h"
#include "common/LiveGlobals.h"
#include "common/ProtocolGlobals.h"
#include "common/SkipOnFailure.h"
#include "graphs/BorgOverlay.h"
#include "graphs/GraphPanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/ShownAnalysis.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Colors.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

constexpr std::uint32_t kBorgStageClosedBox = 14737632;
constexpr std::uint32_t kBorgStagePhaseLine = 8421504;
constexpr std::uint32_t kBorgStagePhasePen = 32896;

// Draws one upright line at x over the full height of both graphs. The pen is left in the phase
// pen colour, which later drawing starts from.
void borgStagePhaseLines(Form2& f2, double x) {
    for (platform::VSDraw* graph : {f2.graph().VSDraw1, f2.graph().VSDraw2}) {
        graph->setPenColor(kBorgStagePhaseLine);
        graph->drawLine(x, 0, x, graph->scaleHeight());
        graph->setPenColor(kBorgStagePhasePen);
    }
}

// A text that yields no minutes leaves the earlier step count standing.
void borgStageSteps(const QString& text, int& steps) {
    if (const std::optional<int> minutes = analysis::phaseMinutes(text)) {
        steps = *minutes;
    }
}

// Opens or closes the boxes by the three step counts, so those must be up to date first. Text10
// and Text14 follow the same pattern: box i is open in both or closed in both.
void borgStageBoxes(Form2& f2) {
    const std::array<bool, 75> open =
        analysis::openBorgBoxes(g_Pre_Rest_Steps, g_Walk_Steps, g_Post_Rest_Steps);
    for (int i = 0; i <= 74; ++i) {
        for (platform::ControlArray<platform::TextBox>* boxes :
             {&f2.testData().Text10, &f2.testData().Text14}) {
            // The guard is set for each box, so trouble with one does not stop the rest.
            shell::skipOnFailure([&] {
                platform::TextBox& box = (*boxes)[i];
                if (open[i]) {
                    box.setEnabled(true);
                    box.setBackColor(platform::syscolor::kWindowBackground);
                    box.setForeColor(platform::colour::kBlack);
                } else {
                    box.setBackColor(kBorgStageClosedBox);
                    box.setForeColor(platform::colour::kBlack);
                    // Closing a box also erases its entry; opening it again later does not bring
                    // the value back.
                    box.setText(QString());
                    box.setEnabled(false);
                }
            });
        }
    }
}

}  // namespace

void Module1::Walk_Window_Borg_Marks() {
    Forms::Form2().shownAnalysis().Walk_Window_Borg_Marks();
}

namespace mainwindow {

void ShownAnalysis::Walk_Window_Borg_Marks() {
    f.graph().SSCommand11->setCaption(QStringLiteral("作 成"));
    f.graph().VSDraw1->setBackColor(platform::colour::kWhite);
    f.graph().VSDraw2->setBackColor(platform::colour::kWhite);
    // Box entry starts again at the first step of each phase.
    g_Pre_Rest_Step = 1;
    g_Walk_Step = 1;
    g_Post_Rest_Step = 1;
    borgStageSteps(g_Pre_Rest_Minutes, g_Pre_Rest_Steps);
    borgStageSteps(g_Walk_Minutes, g_Walk_Steps);
    borgStageSteps(g_Post_Rest_Minutes, g_Post_Rest_Steps);
    borgStageBoxes(f);

    // Without a layout no overlay is drawn, but the pointer is still restored.
    if (const std::optional<analysis::BorgLayout> layout = graphs::shownBorgLayout()) {
        f.graph().drawBorgOverlay(*layout, {.chestOutline = platform::colour::kBlack});
    }
    f.setMousePointer(platform::Form::DefaultPointer);
}

}  // namespace mainwindow

void Module1::Walk_Window_Close(int bandRestStart, bool keepBorgBoxes) {
    Forms::Form2().shownAnalysis().Walk_Window_Close(bandRestStart, keepBorgBoxes);
}

namespace mainwindow {

void ShownAnalysis::Walk_Window_Close(int bandRestStart, bool keepBorgBoxes) {
    for (platform::VSDraw* graph : {f.graph().VSDraw1, f.graph().VSDraw2}) {
        graph->setAction(0);
        graph->setPenColor(kBorgStagePhasePen);
    }
    g_Band_Rest_Start = bandRestStart;
    g_Band_Walk_Start = g_Pre_Rest_Samples;
    borgStagePhaseLines(f, g_Pre_Rest_Samples);
    // Both ends are counted back from the window's end, less the samples missing at the tail. With
    // 600 samples, 60 of recovery and a shortfall of 10, the walk ends at 530 and the rest at 590.
    g_Band_Walk_End = g_Window_Samples - g_Post_Rest_Samples - g_Tail_Shortfall;
    g_Band_Rest_End = g_Window_Samples - g_Tail_Shortfall;
    borgStagePhaseLines(f, g_Band_Walk_End);
    // Borg_Marks would clear the closed boxes and draw the overlay again, so it is passed over
    // when the boxes are to stay.
    if (!keepBorgBoxes) {
        Walk_Window_Borg_Marks();
        return;
    }
    f.graph().SSCommand11->setCaption(QStringLiteral("作 成"));
    f.graph().VSDraw1->setBackColor(platform::colour::kWhite);
    f.graph().VSDraw2->setBackColor(platform::colour::kWhite);
    f.setMousePointer(platform::Form::DefaultPointer);
}

}  // namespace mainwindow
