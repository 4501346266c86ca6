#include "analysis/Module1_BorgInput.h"

#include "common/BorgInputBoxes.h"
#include "common/LiveGlobals.h"
#include "common/ProtocolGlobals.h"
#include "common/SkipOnFailure.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataFrame.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Colors.h"
#include "store/ParamGlobals.h"

namespace {

constexpr std::uint32_t kClosedBoxColour = 14737632;

}  // namespace

namespace Module1 {

namespace {

// The counts of the last run, kept for a length that is no number.
int s_preMinutes = 0;
int s_walkMinutes = 0;
int s_postMinutes = 0;

void takeMinutes(const QString& text, int& count) {
    if (const std::optional<int> minutes = analysis::phaseMinutes(text)) {
        count = *minutes;
    }
}

}  // namespace

void Borg_Input_Enable() {
    takeMinutes(g_Pre_Rest_Minutes, s_preMinutes);
    takeMinutes(g_Walk_Minutes, s_walkMinutes);
    takeMinutes(g_Post_Rest_Minutes, s_postMinutes);
    // One-minute steps: the live clock counts each phase's minutes by them.
    g_Pre_Rest_Step = 1;
    g_Walk_Step = 1;
    g_Post_Rest_Step = 1;
    g_Pre_Rest_Steps = s_preMinutes;
    g_Walk_Steps = s_walkMinutes;
    g_Post_Rest_Steps = s_postMinutes;
    const std::array<bool, 75> open =
        analysis::openBorgBoxes(s_preMinutes, s_walkMinutes, s_postMinutes);
    shell::skipOnFailure([&] { Forms::Form2().testData().enableBorgBoxes(open); });
}

}  // namespace Module1

namespace mainwindow {

void TestDataPage::enableBorgBoxes(const std::array<bool, kBorgBoxes>& open) {
    for (platform::ControlArray<platform::TextBox>* boxes : {&Text10, &Text14}) {
        for (int i = 0; i < kBorgBoxes; ++i) {
            shell::skipOnFailure([&] {
                platform::TextBox& box = (*boxes)[i];
                // Qt would go through the box's state once more only to find it as it is.
                if (box.enabled() != open[i]) {
                    box.setEnabled(open[i]);
                }
                box.setBackColor(open[i] ? platform::syscolor::kWindowBackground
                                         : kClosedBoxColour);
            });
        }
    }
}

}  // namespace mainwindow
