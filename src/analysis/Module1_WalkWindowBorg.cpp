/*
 * Prepares the Borg boxes of the main window for the current phase lengths and draws their ratings
 * on both graphs. Walk_Window_Borg_Marks first refreshes the step globals, then opens or closes
 * the boxes, and only then builds the layout and marks each slot that is not skipped. Chest and
 * leg ratings share one drawing routine; a BorgStageSide carries what differs between them.
 * Curves, drawn flags and step counts live in globals, so a run leaves its results there.
 */
#include "analysis/Module1_WalkWindowBorg.h"

#include "analysis/BorgInputBoxes.h"
#include "analysis/WindowBorgMarks.h"
#include "live/LiveGraphScale.h"
#include "mainwindow/Form2.h"
#include "platform/Colors.h"
#include "shell/Globals.h"
#include "shell/SkipOnFailure.h"
#include "store/Globals.h"
#include "store/ParamGlobals.h"

namespace {

constexpr std::uint32_t kBorgStageClosedBox = 14737632;
// Indexes into Label17 that receive "---" when the side is not displayed. Both lists need exactly
// 14 entries to bind to BorgStageSide::cells.
constexpr std::array kBorgStageChestCells{17, 18, 21, 30, 31, 32, 33, 39, 95, 96, 97, 98, 99, 100};
constexpr std::array kBorgStageLegCells{109, 110, 111, 112, 115, 117, 119,
                                        121, 123, 124, 125, 126, 127, 128};

void borgStageSteps(const QString& text, int& steps) {
    // Minutes that cannot be read leave the count from the previous run in place.
    if (const std::optional<int> minutes = analysis::phaseMinutes(text)) {
        steps = *minutes;
    }
}

void borgStageBoxes(Form2& f2) {
    const std::array<bool, 75> open =
        analysis::openBorgBoxes(g_Pre_Rest_Steps, g_Walk_Steps, g_Post_Rest_Steps);
    for (int i = 0; i <= 74; ++i) {
        for (platform::ControlArray<platform::TextBox>* boxes : {&f2.Text10, &f2.Text14}) {
            // Each box has its own guard, so a failure at one index is handled apart from the
            // remaining boxes.
            shell::skipOnFailure([&] {
                platform::TextBox& box = (*boxes)[i];
                if (open[i]) {
                    box.setEnabled(true);
                    box.setBackColor(platform::syscolor::kWindowBackground);
                    box.setForeColor(platform::colour::kBlack);
                } else {
                    box.setBackColor(kBorgStageClosedBox);
                    box.setForeColor(platform::colour::kBlack);
                    // Closing a box discards its rating, while an open box keeps its text;
                    // shortening a phase therefore empties the boxes beyond it.
                    box.setText(QString());
                    box.setEnabled(false);
                }
            });
        }
    }
}

// Everything but the display value and the legs flag is a reference, so curve and drawn write
// straight to the globals, and an instance must not outlive what it was built from.
struct BorgStageSide {
    platform::ControlArray<platform::TextBox>& boxes;
    const QString& palette;
    int display;
    std::array<double, 2501>& curve;
    int& drawn;
    const std::array<int, 14>& cells;
    bool legs;
};

void borgStageMark(Form2& f2, const BorgStageSide& side, const live::BorgSlot& slot, int n) {
    platform::TextBox& box = side.boxes[slot.slot];
    const analysis::BorgBoxReading reading = analysis::readBorgBox(box.text());
    // The box is rewritten with the text the reading returned, even when the side is not
    // displayed, so box and mark agree.
    box.setText(reading.text);
    const double scale = g_Borg_Scale_Max == 1 ? 20 : 10;
    for (platform::VSDraw* graph : {f2.VSDraw1, f2.VSDraw2}) {
        graph->setPenColor(platform::colour::kBlack);
        graph->setPenWidth(0);
        graph->setPenStyle(platform::Drawing::Solid);
        graph->setBrushStyle(platform::Drawing::SolidFill);
        graph->setBrushColor(reading.whiteFill ? platform::colour::kWhite
                                               : live::paletteColour(side.palette));
    }
    // Only a display value of 100 adds to the curve and draws; for other values the labels are
    // dashed and the drawn flag stays as it was.
    if (side.display != 100) {
        for (const int cell : side.cells) {
            shell::skipOnFailure([&] { f2.Label17[cell].setCaption(QStringLiteral("---")); });
        }
        return;
    }
    analysis::spreadBorgValue(side.curve, slot.position, slot.length, reading.value);
    side.drawn = 1;
    const double w = analysis::windowBorgHalfWidth(n, side.legs, f2.Text10[slot.slot].text(),
                                                   f2.Text14[slot.slot].text());
    for (platform::VSDraw* graph : {f2.VSDraw1, f2.VSDraw2}) {
        const double h = graph->scaleHeight();
        // The rating is scaled to the graph height: 5 on a scale of 10 with height 100 gives level
        // 50, and the ellipse spans 50 to 55, a twentieth of the height.
        const double level = reading.value * h / scale;
        graph->drawEllipse(slot.position - w, h - level, slot.position + w, h - level + 0.05 * h);
    }
}

}  // namespace

void Module1::Walk_Window_Borg_Marks() {
    Form2& f2 = Forms::Form2();
    f2.SSCommand11->setCaption(QStringLiteral("作 成"));
    f2.VSDraw1->setBackColor(platform::colour::kWhite);
    f2.VSDraw2->setBackColor(platform::colour::kWhite);
    // One-minute steps let the minute counts read below serve directly as step counts.
    g_Pre_Rest_Step = 1;
    g_Walk_Step = 1;
    g_Post_Rest_Step = 1;
    borgStageSteps(g_Pre_Rest_Minutes, g_Pre_Rest_Steps);
    borgStageSteps(g_Walk_Minutes, g_Walk_Steps);
    borgStageSteps(g_Post_Rest_Minutes, g_Post_Rest_Steps);
    // This must come before the marks: it empties the closed boxes, and borgStageMark reads its
    // ratings from the box texts.
    borgStageBoxes(f2);

    analysis::WindowBorgInputs in;
    in.preMinutes = g_Pre_Rest_Minutes;
    in.walkMinutes = g_Walk_Minutes;
    in.postMinutes = g_Post_Rest_Minutes;
    in.interval = g_Sample_Interval;
    in.preRestSteps = g_Pre_Rest_Steps;
    in.walkSteps = g_Walk_Steps;
    in.postRestSteps = g_Post_Rest_Steps;
    in.preRestShortfall = g_Pre_Rest_Shortfall;
    in.postRestSamples = g_Post_Rest_Samples;
    in.tailShortfall = g_Tail_Shortfall;
    // Without a layout no mark is drawn, but the boxes have already been updated and the mouse
    // pointer is still reset below.
    if (const std::optional<live::BorgLayout> layout = analysis::windowBorgLayout(in)) {
        const BorgStageSide chest{f2.Text10,
                                  g_Graph_Color_04,
                                  g_Borg_Chest_Display,
                                  g_Plot_Borg_Chest,
                                  g_Borg_Chest_Drawn,
                                  kBorgStageChestCells,
                                  false};
        const BorgStageSide legs{f2.Text14,
                                 g_Graph_Color_25,
                                 g_Borg_Leg_Display,
                                 g_Plot_Borg_Legs,
                                 g_Borg_Legs_Drawn,
                                 kBorgStageLegCells,
                                 true};
        for (const live::BorgSlot& slot : layout->minuteSlots) {
            if (slot.skipped) {
                continue;
            }
            // Chest goes before legs: its text is then already rewritten when the leg call hands
            // both texts to windowBorgHalfWidth, and the leg ellipse is drawn over the chest one.
            // Separate guards let the leg mark be tried even if the chest mark fails.
            shell::skipOnFailure([&] { borgStageMark(f2, chest, slot, layout->totalSamples); });
            shell::skipOnFailure([&] { borgStageMark(f2, legs, slot, layout->totalSamples); });
        }
    }
    f2.setMousePointer(platform::Form::DefaultPointer);
}
