#include <gtest/gtest.h>

#include "mainwindow/Form2.h"
#include "platform/Beep.h"
#include "shell/Globals.h"
#include "store/Globals.h"

namespace {

class EvalTabs : public ::testing::Test {
protected:
    void SetUp() override {
        g_Loading_Settings = 1;
        form = &Forms::Form2();
        g_Loading_Settings = 0;
        g_Tab_Click_Skip = 0;
        g_Walk_Graph_Made = 0;
    }
    Form2* form = nullptr;
    platform::BeepRecorder beeps;
};

TEST_F(EvalTabs, ApnoeaPageReturnsToThePageShownBeforeWithOneBeep) {
    form->SSTab2->setTab(4);
    EXPECT_EQ(form->Eval_Last_Tab, 4);
    form->Frame49[0].setVisible(true);
    form->SSTab2->setTab(6);
    EXPECT_EQ(form->SSTab2->tab(), 4);
    EXPECT_EQ(form->Eval_Last_Tab, 4);
    EXPECT_EQ(beeps.count(), 1);
    // The restored page ran through its switch again.
    EXPECT_FALSE(form->Frame49[0].visible());
}

TEST_F(EvalTabs, SkipFlagOnlyClearsItself) {
    g_Tab_Click_Skip = 1;
    form->Frame49[0].setVisible(true);
    form->SSTab2->setTab(3);
    EXPECT_EQ(g_Tab_Click_Skip, 0);
    EXPECT_EQ(form->Eval_Last_Tab, 0);
    EXPECT_TRUE(form->Frame49[0].visible());
}

TEST_F(EvalTabs, ComparisonPageWithoutAWalkGraphBeepsAndStays) {
    form->SSTab2->setTab(2);
    EXPECT_EQ(form->SSTab2->tab(), 2);
    EXPECT_EQ(form->Eval_Last_Tab, 2);
    EXPECT_EQ(beeps.count(), 1);
}

}  // namespace
