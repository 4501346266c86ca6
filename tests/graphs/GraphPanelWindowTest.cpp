#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "GraphPageShown.h"
#include "MainWindowSupport.h"
#include "ScreenPress.h"
#include "common/GraphCreateGlobals.h"
#include "common/LiveGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "platform/Colors.h"
#include "platform/Dora.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

constexpr std::uint32_t readoutBYellow = 0x00FFFF;
constexpr std::uint32_t readoutBHover = 0xE0E0E0;

void readoutBMove(QWidget* w, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// A 3/6/3-minute recording at 2 s per sample in a window from sample 5: SpO2 96, PR 80 from
// 10:00:00, chest Borg 0.5 and legs Borg 3 everywhere.
void readoutBShowRecording(Form2& f) {
    g_Sample_Interval = 2;
    g_Pre_Rest_Minutes = "3";
    g_Walk_Minutes = "6";
    g_Window_Samples = 360;
    g_Window_First = 5;
    g_Sample_Count = 400;
    g_Plot_Window_Offset = 0;
    g_Pre_Rest_Samples = 90;
    g_Walk_Stop_Sample = 0;
    g_Range_State = 0;
    g_Past_Test_State = 0;
    g_Borg_Chest_Drawn = 1;
    g_Borg_Legs_Drawn = 1;
    g_Plot_Time.assign(401, QString());
    for (int i = 0; i <= 400; ++i) {
        g_Plot_Time[i] = platform::dora::Num2Time(36000 + 2 * i);
    }
    g_Plot_Spo2.assign(401, 96);
    g_Plot_Pulse.assign(401, 80);
    g_Plot_Borg_Chest.assign(401, 0.5);
    g_Plot_Borg_Legs.assign(401, 3);
    f.graph().Label19[12].setCaption(QString());
    EXPECT_TRUE(testsupport::showGraphPage(f));
}

}  // namespace

TEST(GraphPanelWindow, CrossingThePanelRestsTheStepButtonsAndHidesTheAlarmNote) {
    Form2& f = testsupport::loadMainWindow();
    f.show();
    f.SSTab1->setTab(1);
    for (QWidget* graph :
         std::initializer_list<QWidget*>{f.graph().VSDraw1, f.graph().VSDraw2, f.graph().VSDraw3}) {
        EXPECT_EQ(graph->parentWidget(), f.graph().SSPanel1);
        EXPECT_TRUE(f.graph().SSPanel1->geometry().contains(graph->geometry()));
    }
    f.graph().Step_Width = 7;
    f.graph().Timer32[0].setEnabled(true);
    f.graph().Timer32[1].setEnabled(true);
    f.graph().SSPanel9[2].setBackColor(readoutBYellow);
    f.graph().Label8->setVisible(true);

    // Over a graph the panel itself hears nothing.
    readoutBMove(f.graph().VSDraw2, {5, 5});
    EXPECT_EQ(f.graph().Step_Width, 7);

    // The gap above the first graph belongs to the panel.
    readoutBMove(f.graph().SSPanel1, {f.graph().VSDraw1->x() + 5, f.graph().VSDraw1->y() / 2});
    EXPECT_FALSE(f.graph().Label8->visible());
    EXPECT_EQ(f.graph().Step_Width, 1);
    EXPECT_FALSE(f.graph().Timer32[0].enabled());
    EXPECT_FALSE(f.graph().Timer32[1].enabled());
    EXPECT_EQ(f.graph().SSPanel9[2].backColor(), platform::syscolor::kButtonFace);
}

TEST(GraphPanelWindow, SampleListButtonHover) {
    Form2& f = testsupport::loadMainWindow();
    ASSERT_TRUE(testsupport::showGraphPage(f));
    for (const bool listShown : {false, true}) {
        f.graph().List2->setVisible(listShown);
        f.SSPanel6[3].setForeColor(0x123456);
        f.SSCommand6[0].setBackColor(readoutBHover);
        f.SSCommand6[4].setBackColor(readoutBHover);
        f.live().SSCommand2->setBackColor(readoutBHover);
        ASSERT_TRUE(testsupport::hover(f.SSPanel6[3]));
        EXPECT_EQ(f.SSCommand6[0].backColor(), platform::syscolor::kButtonFace);
        EXPECT_EQ(f.SSCommand6[4].backColor(), platform::syscolor::kButtonFace);
        EXPECT_EQ(f.live().SSCommand2->backColor(), platform::syscolor::kButtonFace);
        EXPECT_EQ(f.SSPanel6[3].foreColor(), listShown ? 0x123456u : 0xFFFFFFu) << listShown;
        // The pointer goes on to the scale button beside it.
        ASSERT_TRUE(testsupport::hover(f.SSCommand6[0]));
        EXPECT_EQ(f.SSPanel6[3].foreColor(), listShown ? 0x123456u : 0u) << listShown;
    }
    f.graph().List2->setVisible(false);
}

TEST(GraphPanelWindow, AStepReadsWithItsOwnWording) {
    Form2& f = testsupport::loadMainWindow();
    readoutBShowRecording(f);
    f.graph().Step_Width = 1;
    f.Frame4->setVisible(true);
    f.graph().SSCommand11->setCaption(QStringLiteral("選 択"));
    f.graph().Label19[13].setCaption("keep");
    f.graph().Label19[10].setCaption("keep");
    g_Mouse_Plot_Pos = 29;
    ASSERT_TRUE(testsupport::click(f.graph().Command12[2]));
    // The elapsed time whatever the patient frame, the pulse without its blank, the Borg values
    // inside the walk-test window with the chest word left as it was.
    EXPECT_EQ(f.graph().Label19[1].caption(), "経過時間 _ 01：00");
    EXPECT_TRUE(f.graph().Label19[1].visible());
    EXPECT_EQ(f.graph().Label19[3].caption(), "PR_ 80");
    EXPECT_EQ(f.graph().Label19[13].caption(), "Borg _0.5");
    EXPECT_EQ(f.graph().Label19[10].caption(), "keep");
    EXPECT_EQ(f.graph().SSPanel13->caption(), "Borg _ 3");
    EXPECT_EQ(f.graph().SSPanel14->caption(), "下肢部");

    // With no recording or graph on show the phase caption is hidden.
    f.graph().SSCommand11->setCaption(QString());
    ASSERT_TRUE(testsupport::click(f.graph().Command12[2]));
    EXPECT_FALSE(f.graph().Label19[1].visible());
    EXPECT_EQ(f.graph().Label19[0].caption(), "測定時刻 _ 10:01:02");
    f.Frame4->setVisible(false);
}

// The spinners stand over their graphs, clear of the axis strips with their numbers and of the
// limit captions.
TEST(GraphPanelWindow, AxisSpinnersCoverNoNumberOrCaption) {
    Form2& f = testsupport::loadMainWindow();
    f.show();
    f.SSTab1->setTab(1);
    QWidget* page = f.SSTab1->page(1);
    const QWidget* covered[] = {&f.VSDraw7[0],    &f.VSDraw7[1],    f.graph().Label1,
                                f.graph().Label2, f.graph().Label9, f.graph().Label10};
    for (int i = 0; i <= 3; ++i) {
        const QRect spin(f.graph().CSSpin3[i].mapTo(page, QPoint(0, 0)),
                         f.graph().CSSpin3[i].size());
        for (const QWidget* w : covered) {
            EXPECT_FALSE(spin.intersects(QRect(w->mapTo(page, QPoint(0, 0)), w->size())))
                << i << " " << w->objectName().toStdString();
        }
        const QWidget* top = page->childAt(spin.center());
        EXPECT_TRUE(top == &f.graph().CSSpin3[i] || f.graph().CSSpin3[i].isAncestorOf(top)) << i;
        const QWidget* graph = i <= 1 ? f.graph().VSDraw1 : f.graph().VSDraw2;
        EXPECT_TRUE(QRect(graph->mapTo(page, QPoint(0, 0)), graph->size()).contains(spin)) << i;
    }
}

// The monitoring panel of a live test takes the right-hand column, raised over it as the live
// start raises it: the graph-creation frame steps aside until the panel goes, while the cursor
// read-out, the step buttons and the scale buttons stay in front, in reach.
TEST(GraphPanelWindow, TheMonitoringPanelLeavesTheReadoutAndItsButtonsInReach) {
    Form2& f = testsupport::loadMainWindow();
    readoutBShowRecording(f);
    f.graph().Step_Width = 1;
    f.graph().SSCommand11->setCaption(QStringLiteral("作 成"));
    f.Frame15->setVisible(true);
    f.Frame15->raise();
    EXPECT_FALSE(f.Frame23[0].isVisible());

    ASSERT_TRUE(testsupport::hoverAt(*f.graph().VSDraw1, {f.graph().VSDraw1->width() / 2, 10}));
    for (const int i : {0, 1, 2, 3}) {
        ASSERT_TRUE(f.graph().Label19[i].isVisible()) << i;
        const QPoint centre =
            f.graph().Label19[i].mapToGlobal(f.graph().Label19[i].rect().center());
        EXPECT_EQ(QApplication::widgetAt(centre), &f.graph().Label19[i]) << i;
    }
    g_Mouse_Plot_Pos = 29;
    ASSERT_TRUE(testsupport::click(f.graph().Command12[2]));
    EXPECT_EQ(g_Mouse_Plot_Pos, 30);
    ASSERT_TRUE(testsupport::click(f.graph().Command12[0]));
    EXPECT_EQ(g_Mouse_Plot_Pos, 29);
    ASSERT_TRUE(testsupport::pressDown(f.graph().SSPanel9[2]));
    ASSERT_TRUE(testsupport::releaseUp(f.graph().SSPanel9[2]));
    EXPECT_EQ(g_Mouse_Plot_Pos, 30);
    for (platform::SSCommand* button : {&f.SSCommand6[0], &f.SSCommand6[4]}) {
        ASSERT_TRUE(button->isVisible());
        EXPECT_EQ(QApplication::widgetAt(button->mapToGlobal(button->rect().center())), button);
    }

    f.Frame15->setVisible(false);
    EXPECT_TRUE(f.Frame23[0].isVisible());
}
