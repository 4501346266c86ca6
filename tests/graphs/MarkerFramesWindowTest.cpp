#include <gtest/gtest.h>

#include <QTest>

#include "MainWindowSupport.h"
#include "ScreenPress.h"
#include "common/ScreenModeWindow.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphPanel.h"
#include "mainwindow/Form2.h"
#include "platform/Colors.h"
#include "platform/Dora.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

constexpr int kMarkerSamples = 400;

// A walk-test window of 360 samples at 2 s from sample 5 over a flat recording, with both
// marker buttons idle, so each "作 成" opens its marking.
void showMarkableWindow(Form2& f, int mode) {
    g_Sample_Interval = 2;
    g_Sample_Count = kMarkerSamples;
    g_Window_First = 5;
    g_Window_Samples = 360;
    g_Full_Span_View = 0;
    g_Walk_Stop_Mode = 0;
    g_Walk_Stop_Sample = 0;
    g_Orig_Copied = 0;
    g_Rest_Marker_Count = 0;
    g_Rest_Marker_Pos = 0;
    g_Range_State = 0;
    g_Sample_Spo2.assign(kMarkerSamples + 1, 96);
    g_Sample_Pulse.assign(kMarkerSamples + 1, 80);
    g_Sample_Spo2_Marked.assign(kMarkerSamples + 1, 96);
    g_Sample_Time.assign(kMarkerSamples + 1, QString());
    for (int i = 0; i <= kMarkerSamples; ++i) {
        g_Sample_Time[std::size_t(i)] = platform::dora::Num2Time(36000 + 2 * i);
    }
    for (platform::SSCommand* button : {f.graph().SSCommand4, f.graph().SSCommand7}) {
        button->setEnabled(true);
        button->setCaption(QStringLiteral("作 成"));
        button->setForeColor(platform::syscolor::kButtonText);
    }
    f.graph().SSCommand11->setEnabled(true);
    shell::screen::applyScreenMode(f, *f.vsElasticLight1, QStringLiteral("Form2"), mode);
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.Tab1_Click_Skip = 1;
    f.SSTab1->setTab(1);
}

// The caption of the frame a control sits in, and whether that frame lies in the graph-creation
// frame, where the clinician reads it beside the button.
QString frameCaptionOf(const Form2& f, const QWidget& control) {
    const auto* frame = qobject_cast<const platform::Frame*>(control.parentWidget());
    if (frame == nullptr || frame->parentWidget() != &f.Frame23[0]) {
        return QString();
    }
    return frame->caption();
}

}  // namespace

// Each "作 成" and the buttons its marking shows sit in the frame that names the marker, and each
// takes a press on the screen in both screen modes.
TEST(MarkerFramesWindow, EachCreateButtonOpensItsMarkingInsideItsCaptionedFrame) {
    const QString rest = QStringLiteral("休憩 マーカー 設定");
    const QString walkStop = QStringLiteral("歩行中止マーカー 設定");
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        Form2& f = testsupport::loadMainWindow();
        showMarkableWindow(f, mode);

        EXPECT_EQ(frameCaptionOf(f, *f.graph().SSCommand4), rest);
        ASSERT_TRUE(testsupport::click(*f.graph().SSCommand4));
        EXPECT_EQ(f.graph().SSCommand4->caption(), QStringLiteral("設 定"));
        for (QWidget* shown : std::initializer_list<QWidget*>{
                 f.graph().SSCommand9, &f.graph().SSCommand5[0], &f.graph().SSCommand5[1]}) {
            EXPECT_EQ(frameCaptionOf(f, *shown), rest);
            EXPECT_TRUE(testsupport::hover(*shown));
        }
        ASSERT_TRUE(testsupport::click(*f.graph().SSCommand4));
        EXPECT_EQ(f.graph().SSCommand4->caption(), QStringLiteral("作 成"));
        EXPECT_FALSE(f.graph().SSCommand9->isVisible());

        EXPECT_EQ(frameCaptionOf(f, *f.graph().SSCommand7), walkStop);
        ASSERT_TRUE(testsupport::click(*f.graph().SSCommand7));
        EXPECT_EQ(f.graph().SSCommand7->caption(), QStringLiteral("設 定"));
        EXPECT_EQ(frameCaptionOf(f, f.graph().SSCommand5[2]), walkStop);
        ASSERT_TRUE(testsupport::click(f.graph().SSCommand5[2]));
        EXPECT_EQ(f.graph().SSCommand7->caption(), QStringLiteral("作 成"));
        EXPECT_FALSE(f.graph().SSCommand5[2].isVisible());

        // The graph-making button stays clear of both frames.
        EXPECT_TRUE(testsupport::hover(*f.graph().SSCommand11));
    }
}
