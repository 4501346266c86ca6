/*
 * Runs the scale controls of the trend graphs and the switch to the hourly page. The four axis
 * limits live as numbers in captions: Label2 and Label1 hold the SpO2 top and bottom, Label9 and
 * Label10 the pulse top and bottom. The mode switch writes these captions first and then copies
 * them into the axis globals, while a spinner step writes one caption and its global together.
 * Both finish with F22_Analysis_Refresh, which therefore runs with captions and globals in
 * agreement. g_Spo2_Drop_Hidden is shared by the drop-value switch and the tab handler, so a
 * choice made on one page holds on the other.
 */
#include <QString>
#include <optional>

#include "analysis/AnalysisGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "graphs/AxisSpin.h"
#include "graphs/ScaleLimits.h"
#include "longrec/F22GraphScale.h"
#include "longrec/Form22.h"
#include "longrec/HourlyPage.h"
#include "longrec/LongRecGlobals.h"
#include "longrec/Module1_F22Stats.h"
#include "longrec/OverviewPage.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "platform/EventPumps.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

using longrec::OverviewPage;

namespace {

// The first three are indices into SSPanel3; kScaleMenuToggle indexes SSPanel2, so its equal value
// to kScaleHoursSwitch is no clash.
constexpr int kScaleDropSwitch = 1;
constexpr int kScaleHoursSwitch = 2;
constexpr int kScaleModeSwitch = 3;
constexpr int kScaleMenuToggle = 2;

// The captions of the drop-value graphs' scale strips and their texts.
struct ScaleDropCaption {
    // Index into Label44. layoutStatistics creates these six labels on the strips VSDraw6[13] and
    // VSDraw6[14], so it has to run before they are shown or hidden.
    int index;
    const char* text;
};
constexpr ScaleDropCaption kScaleDropCaptions[] = {
    {63, "SpO2"}, {62, "(%)"}, {66, "SpO2"}, {72, "(%)"}, {16, "連続下降値"}, {1, "連続下降値"}};

// The order is SpO2 high, SpO2 low, pulse high, pulse low, the same as the measured extremes that
// Auto_Seigen passes beside it.
graphs::AxisLimits scaleStandard() {
    return {g_Std_Scale_Spo2_High, g_Std_Scale_Spo2_Low, g_Std_Scale_Pulse_High,
            g_Std_Scale_Pulse_Low};
}

}  // namespace

void OverviewPage::connectScaleSwitches() {
    f.SSPanel3.connectEach(&platform::SSPanel::Click, [this](int i) { SSPanel3_Click(i); });
    f.SSPanel3.connectEach(&platform::SSPanel::MouseMove,
                           [this](int i, int, int, double, double) { SSPanel3_MouseMove(i); });
    f.SSPanel3.connectEach(&platform::SSPanel::MouseLeave,
                           [this](int i) { SSPanel3_MouseLeave(i); });
    CSSpin3.connectEach(&platform::CSSpin::SpinUp, [this](int i) { CSSpin3_SpinUp(i); });
    CSSpin3.connectEach(&platform::CSSpin::SpinDown, [this](int i) { CSSpin3_SpinDown(i); });
    // In spinner index order: 0 and 1 move the SpO2 top and bottom, 2 and 3 the pulse top and
    // bottom. Scale_Spin relies on the same order.
    const char* tips[] = {"Spo2 Hight", "Spo2 Low", "HR Hight", "HR Low"};
    for (int i = 0; i <= 3; ++i) {
        CSSpin3[i].setToolTip(QString::fromLatin1(tips[i]));
    }
    connect(f.SSTab2, &platform::SSTab::Click, this, &OverviewPage::SSTab2_Click);
    connect(&Frame, &platform::SSFrame::MouseMove, this, [this] { SSFrame1_MouseMove(); });
}

void OverviewPage::SSPanel3_Click(int Index) {
    if (Index == kScaleModeSwitch) {
        // With no samples the mode stays as it is and the refresh is left out.
        if (switchScaleMode()) {
            shell::skipOnFailure(Module1::F22_Analysis_Refresh);
        }
    } else if (Index == kScaleDropSwitch) {
        // 0 means shown. The flag is flipped first, as the graphs and the caption below are both
        // set from its new value; the caption names what the next click does.
        g_Spo2_Drop_Hidden = g_Spo2_Drop_Hidden == 0 ? 1 : 0;
        Drop_Graphs_Show(g_Spo2_Drop_Hidden == 0);
        f.SSPanel3[kScaleDropSwitch].setCaption(g_Spo2_Drop_Hidden == 0
                                                    ? QStringLiteral("SpO2下降値 非表示")
                                                    : QStringLiteral("SpO2下降値 表示"));
        shell::skipOnFailure(Module1::F22_Analysis_Refresh);
    } else if (Index == kScaleHoursSwitch) {
        // From another tab the click only leads back to the graph page; the hourly page opens only
        // from tab 0.
        if (f.SSTab2->tab() != 0) {
            f.SSTab2->setTab(0);
            return;
        }
        for (int i = 0; i <= 3; ++i) {
            f.SSPanel10[i].setEnabled(false);
        }
        f.SSPanel2[kScaleMenuToggle].setCaption(QStringLiteral("閉じる"));
        f.Frame9[5].setVisible(false);
        f.SSTab2->setTab(1);
    }
}

// Returns true when the mode was flipped and the caller has to refresh.
bool OverviewPage::switchScaleMode() {
    if (g_Window_Samples == 0) {
        return false;
    }
    // Has to come before the captions are read, as it writes the new limits into them.
    Auto_Graph();
    // SpO2 top, SpO2 bottom, pulse top, pulse bottom. A caption without a number counts as 0 here,
    // whereas Scale_Spin gives up on one.
    const int limits[] = {longrec::scaleCaptionValue(Label2->caption()).value_or(0),
                          longrec::scaleCaptionValue(Label1->caption()).value_or(0),
                          longrec::scaleCaptionValue(Label9->caption()).value_or(0),
                          longrec::scaleCaptionValue(Label10->caption()).value_or(0)};
    // Both sets of globals start from the same limits; a later spinner step changes only the
    // g_Axis_ one.
    g_Axis_Spo2_Top = g_Scale_Spo2_Top = limits[0];
    g_Axis_Spo2_Bottom = g_Scale_Spo2_Bottom = limits[1];
    g_Axis_Pulse_Top = g_Scale_Pulse_Top = limits[2];
    g_Axis_Pulse_Bottom = g_Scale_Pulse_Bottom = limits[3];
    return true;
}

// Flips between the standard limits of the parameters and the limits fitted to the last
// analysis; the switch's caption names the mode its next click selects.
void OverviewPage::Auto_Graph() {
    f.setMousePointer(f.Hourglass);
    // The caption itself is the state tested here, so changing its wording means changing this
    // comparison too. Any other text leads to the standard scale.
    if (store::trimBlanks(f.SSPanel3[kScaleModeSwitch].caption()) ==
        QStringLiteral("自動 スケール")) {
        f.SSPanel3[kScaleModeSwitch].setCaption(QStringLiteral("標準 スケール"));
        g_Auto_Scale = 1;
        Auto_Seigen();
    } else {
        f.SSPanel3[kScaleModeSwitch].setCaption(QStringLiteral("自動 スケール"));
        g_Auto_Scale = 0;
        Range_Scale_Standard();
    }
    // The loaded shortfall is handed over once: it is copied before it is cleared, so a second
    // flip passes on 0 unless it has been set again.
    g_Pre_Rest_Shortfall = g_Loaded_Pre_Rest_Shortfall;
    g_Loaded_Pre_Rest_Shortfall = 0;
    f.setMousePointer(f.DefaultPointer);
}

// Fits the limits to the extremes that F22_Threshold_Stats stored, so that has to have run for the
// shown range. With too few valid values it leaves 0 and 100 for SpO2 and 0 and 500 for the pulse
// rate as maximum and minimum.
void OverviewPage::Auto_Seigen() {
    const graphs::AxisLimits limits = graphs::longRecordingLimits(
        {g_Spo2_Max, g_Spo2_Min, g_Pulse_Max, g_Pulse_Min}, scaleStandard());
    Label9->setCaption(QString::number(limits.pulseTop));
    Label10->setCaption(QString::number(limits.pulseBottom));
    Label2->setCaption(QString::number(limits.spo2Top));
    Label1->setCaption(QString::number(limits.spo2Bottom));
}

void OverviewPage::CSSpin3_SpinUp(int Index) {
    Scale_Spin(Index, true);
}

void OverviewPage::CSSpin3_SpinDown(int Index) {
    Scale_Spin(Index, false);
}

// A caption that holds no number (the window's design text) gives the spinners nothing to move.
void OverviewPage::Scale_Spin(int Index, bool up) {
    if (g_Window_Samples == 0 || Index < 0 || Index > 3) {
        return;
    }
    // Both limits of the graph are read, although only one moves, because the step is worked out
    // from the pair.
    const bool spo2 = Index <= 1;
    platform::Label* top = spo2 ? Label2 : Label9;
    platform::Label* bottom = spo2 ? Label1 : Label10;
    const std::optional<int> topValue = longrec::scaleCaptionValue(top->caption());
    const std::optional<int> bottomValue = longrec::scaleCaptionValue(bottom->caption());
    if (!topValue || !bottomValue) {
        return;
    }
    const graphs::AxisSpinStep step =
        graphs::axisSpinStep(graphs::AxisSpinner(Index), up, *topValue, *bottomValue);
    // Sounding and moving are separate answers: the beep comes before the test for a taken step,
    // so a refused step can still be heard.
    if (step.beep) {
        platform::Beep();
    }
    if (!step.taken) {
        return;
    }
    (Index % 2 == 0 ? top : bottom)->setCaption(QString::number(step.value));
    // Even indices move the top and odd ones the bottom, and this list follows the index. Index 3,
    // for example, writes Label10 and g_Axis_Pulse_Bottom. A new order here would part captions
    // from globals.
    int* kept[] = {&g_Axis_Spo2_Top, &g_Axis_Spo2_Bottom, &g_Axis_Pulse_Top, &g_Axis_Pulse_Bottom};
    *kept[Index] = step.value;
    shell::skipOnFailure(Module1::F22_Analysis_Refresh);
}

// The hourly page draws its strips afresh at every opening; the graph page takes the
// drop-value graphs' state again.
void OverviewPage::SSTab2_Click(int /*PreviousTab*/) {
    if (f.SSTab2->tab() == 1) {
        // The strips paint once, with their desaturation bars drawn.
        const platform::pumps::YieldsHeld oneYield;
        shell::skipOnFailure([this] { f.hourlyPage().Time_3600_GF(); });
        if (g_Spo2_Drop_Hidden == 0) {
            shell::skipOnFailure([this] { f.hourlyPage().Time_3600_Apnoea_GF(); });
        }
    } else if (f.SSTab2->tab() == 0) {
        Drop_Graphs_Show(g_Spo2_Drop_Hidden != 1);
    }
}

// The captions are written again at each showing, while hiding leaves their text alone. The two
// strips they sit on follow the same state.
void OverviewPage::Drop_Graphs_Show(bool shown) {
    for (const ScaleDropCaption& caption : kScaleDropCaptions) {
        shell::skipOnFailure([&] {
            platform::Label& label = Label44[caption.index];
            if (shown) {
                label.setCaption(QString::fromUtf8(caption.text));
            }
            label.setVisible(shown);
        });
    }
    VSDraw6[13].setVisible(shown);
    VSDraw6[14].setVisible(shown);
}

// Runs at every pointer move over the panel; setting the same look again changes nothing.
// SSPanel3_MouseLeave takes back the bevel and the highlight.
void OverviewPage::SSPanel3_MouseMove(int Index) {
    platform::SSPanel& panel = f.SSPanel3[Index];
    panel.setBevelOuter(platform::SSPanel::Inset);
    panel.setForeColor(platform::colour::kBlack);
    panel.setHighlight(true);
}

void OverviewPage::SSPanel3_MouseLeave(int Index) {
    platform::SSPanel& panel = f.SSPanel3[Index];
    panel.setBevelOuter(platform::SSPanel::Raised);
    panel.setHighlight(false);
}

void OverviewPage::SSFrame1_MouseMove() {
    f.Menu_Looks_Rest();
}
