/*
 * Checks how the graph panel returns to its idle state, through two direct calls and one path
 * through the menu. Each test first puts the controls and globals into a state that differs from
 * the expected one, so a reset that did nothing would fail. The first two tests call
 * Graph_Panel_Clear and Graph_Make_Reset directly on the loaded main window. The last one shows
 * the window and clicks through the menu and its question, then samples a few of the controls that
 * the first test checks in full.
 */
#include <gtest/gtest.h>

#include <QTimer>

#include "GraphPageShown.h"
#include "MainWindowSupport.h"
#include "ScreenPress.h"
#include "common/MS_Form2.h"
#include "common/MenuItems.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "graphs/Module2_GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Colors.h"
#include "store/ShownTest.h"

namespace {

TEST(GraphPanelReset, PanelClearEmptiesAndLocksThePanel) {
    Form2& form = testsupport::loadMainWindow();
    // Each label gets a caption holding its own index, so the later check can tell an untouched
    // label from an emptied or overwritten one.
    for (const auto& [i, label] : form.graph().Label19) {
        label->setCaption(QStringLiteral("r%1").arg(i));
    }
    form.graph().SSPanel13->setCaption(QStringLiteral("13"));
    form.graph().SSPanel14->setCaption(QStringLiteral("14"));
    form.Label50[45].setCaption(QStringLiteral("10:00:00"));
    // All three graphs need something in their display list here, otherwise the emptiness check
    // after the clear would pass without any clearing.
    for (platform::VSDraw* graph :
         {form.graph().VSDraw1, form.graph().VSDraw2, form.graph().VSDraw3}) {
        graph->setEnabled(true);
        graph->drawLine(0, 0, 10, 10);
    }
    form.SSCommand6[0].setEnabled(true);
    form.SSCommand6[4].setEnabled(true);
    form.SSPanel6[3].setEnabled(true);
    form.graph().Label35[0].setVisible(true);
    form.graph().Label35[1].setVisible(true);
    for (int i = 0; i <= 8; ++i) {
        form.graph().Label3[i].setCaption(QStringLiteral("00:01"));
    }
    for (int i = 0; i <= 74; ++i) {
        form.testData().Text10[i].setText(QStringLiteral("3"));
        form.testData().Text14[i].setText(QStringLiteral("5"));
    }
    for (int i = 0; i <= 9; ++i) {
        form.testData().Label38[i].setCaption(QStringLiteral("休憩"));
    }

    Module2::Graph_Panel_Clear();

    for (const auto& [i, label] : form.graph().Label19) {
        // The clear is selective: indexes 0 to 3, 8 to 10 and 13 lose their text, while any other
        // label must keep it. Label 9 ends up empty, but label 5 still reads "r5".
        const bool emptied = i <= 3 || (i >= 8 && i <= 10) || i == 13;
        EXPECT_EQ(label->caption(), emptied ? QString() : QStringLiteral("r%1").arg(i)) << i;
    }
    EXPECT_TRUE(form.graph().SSPanel13->caption().isEmpty());
    EXPECT_TRUE(form.graph().SSPanel14->caption().isEmpty());
    EXPECT_TRUE(form.Label50[45].caption().isEmpty());
    EXPECT_FALSE(form.graph().VSDraw1->enabled());
    EXPECT_FALSE(form.graph().VSDraw2->enabled());
    // The drawings of all three graphs must go, whereas the locked state is checked on the first
    // two alone.
    for (const platform::VSDraw* graph :
         {form.graph().VSDraw1, form.graph().VSDraw2, form.graph().VSDraw3}) {
        EXPECT_TRUE(graph->displayList().empty());
    }
    EXPECT_FALSE(form.SSCommand6[0].enabled());
    EXPECT_FALSE(form.SSCommand6[4].enabled());
    EXPECT_FALSE(form.SSPanel6[3].enabled());
    EXPECT_FALSE(form.graph().Label35[0].visible());
    EXPECT_FALSE(form.graph().Label35[1].visible());
    for (int i = 0; i <= 8; ++i) {
        // These nine captions go back to the text "0", not to an empty string as the other
        // captions do.
        EXPECT_EQ(form.graph().Label3[i].caption(), QStringLiteral("0")) << i;
    }
    for (int i = 0; i <= 74; ++i) {
        EXPECT_EQ(form.testData().Text10[i].text(), QString()) << i;
        EXPECT_EQ(form.testData().Text14[i].text(), QString()) << i;
    }
    for (int i = 0; i <= 9; ++i) {
        EXPECT_TRUE(form.testData().Label38[i].caption().isEmpty()) << i;
    }
}

TEST(GraphPanelReset, GraphMakeResetEndsTheCreationMode) {
    Form2& form = testsupport::loadMainWindow();
    form.graph().SSCommand11->setCaption(QStringLiteral("選 択"));
    form.graph().SSCommand11->setForeColor(platform::colour::kRed);
    form.graph().SSCommand11->setEnabled(false);
    form.graph().VSDraw1->setBackColor(0x808080);
    form.graph().VSDraw2->setBackColor(0x808080);
    form.SSPanel6[3].setEnabled(false);
    // All four options start disabled, so the checks below show which ones the reset enables: 0, 1
    // and 3 come back, and 2 stays as it was.
    for (int i = 0; i <= 3; ++i) {
        form.graph().Option1[i].setEnabled(false);
    }
    form.SSFrame2->setEnabled(false);
    form.SSFrame4->setEnabled(false);
    form.SSCommand6[4].setEnabled(true);
    g_Range_State = 2;
    g_Pre_Rest_Samples = 180;
    g_Post_Rest_Samples = 180;
    g_Pre_Rest_Shortfall = 12;
    g_Tail_Shortfall = 40000;

    Module1::Graph_Make_Reset();

    EXPECT_EQ(form.graph().SSCommand11->caption(), QStringLiteral("開 始"));
    EXPECT_EQ(form.graph().SSCommand11->foreColor(), platform::syscolor::kButtonText);
    EXPECT_TRUE(form.graph().SSCommand11->enabled());
    EXPECT_EQ(form.graph().VSDraw1->backColor(), platform::colour::kWhite);
    EXPECT_EQ(form.graph().VSDraw2->backColor(), platform::colour::kWhite);
    EXPECT_TRUE(form.SSPanel6[3].enabled());
    EXPECT_TRUE(form.graph().Option1[0].enabled());
    EXPECT_TRUE(form.graph().Option1[1].enabled());
    EXPECT_FALSE(form.graph().Option1[2].enabled()) << "the automatic source keeps its state";
    EXPECT_TRUE(form.graph().Option1[3].enabled());
    EXPECT_TRUE(form.SSFrame2->enabled());
    EXPECT_TRUE(form.SSFrame4->enabled());
    // This button moves the opposite way to the controls around it: it was enabled above and the
    // end of the creation mode disables it.
    EXPECT_FALSE(form.SSCommand6[4].enabled());
    EXPECT_EQ(g_Range_State, 0);
    EXPECT_EQ(g_Pre_Rest_Samples, 0);
    EXPECT_EQ(g_Post_Rest_Samples, 0);
    EXPECT_EQ(g_Pre_Rest_Shortfall, 0);
    EXPECT_EQ(g_Tail_Shortfall, 0);
}

TEST(GraphPanelReset, AbandoningALiveTestFromTheMenuEmptiesTheGraphPanel) {
    Form2& form = testsupport::loadMainWindow();
    ASSERT_TRUE(testsupport::showGraphPage(form));
    form.SSPanel6[3].setEnabled(true);
    form.graph().VSDraw1->setEnabled(true);
    for (int i = 0; i <= 8; ++i) {
        form.graph().Label3[i].setCaption(QStringLiteral("00:01"));
    }
    form.testData().Label38[9].setCaption(QStringLiteral("休憩"));

    // Only the caption is set to mark a live test as running; no measurement is started here.
    form.live().SSCommand2->setCaption(QStringLiteral("測定中"));
    // The timer must run before the menu clicks, because a modal question holds up the click that
    // opened it until it is answered. Its ticks still arrive in the question's own event loop, and
    // there the handler presses the yes button.
    QTimer resetAnswerYes;
    QObject::connect(&resetAnswerYes, &QTimer::timeout, [] {
        // The loaded check comes first, so MS_Form2() is reached only once that form exists; ticks
        // before the question appears do nothing.
        if (Forms::MS_Form2_Loaded() && Forms::MS_Form2().isModalShown()) {
            testsupport::click(*Forms::MS_Form2().はい);
        }
    });
    resetAnswerYes.start(5);
    ASSERT_TRUE(testsupport::click(form.SSPanel2[mainwindow::kMenuOpenClose]));
    ASSERT_TRUE(testsupport::click(form.SSPanel2[mainwindow::kMenuLiveMainMenu]));

    EXPECT_FALSE(form.SSPanel6[3].enabled());
    EXPECT_FALSE(form.graph().VSDraw1->enabled());
    // Index 8 here and index 9 below are the last ones of the ranges checked in the first test, so
    // a clear that stopped one short would show.
    EXPECT_EQ(form.graph().Label3[8].caption(), QStringLiteral("0"));
    EXPECT_TRUE(form.testData().Label38[9].caption().isEmpty());
}

}  // namespace
