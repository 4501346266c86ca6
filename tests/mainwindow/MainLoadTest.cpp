#include <gtest/gtest.h>

#include "TestFolder.h"
#include "mainwindow/Form2.h"
#include "platform/Clock.h"
#include "shell/Globals.h"
#include "store/Globals.h"
#include "store/ParamGlobals.h"

TEST(MainLoad, FillsThePickListsOnceAndLeavesTheFirstPage) {
    testsupport::useVirtualClock(QDateTime(QDate(2016, 3, 1), QTime(9, 0)));
    g_Loading_Settings = 0;
    Form2& f = Forms::Form2();
    EXPECT_EQ(f.Combo7[0].listCount(), 17);
    EXPECT_EQ(f.Combo7[0].list(0), " 2000");
    EXPECT_EQ(f.Combo7[0].text(), "2016");
    EXPECT_EQ(f.Combo7[1].text(), "03");
    EXPECT_EQ(f.Combo2->listCount(), 1411);
    EXPECT_EQ(f.Combo3->list(1), "2016/02/29");
    EXPECT_EQ(f.Combo11[0].listCount(), 201);
    EXPECT_EQ(f.Combo11[1].listCount(), 101);
    EXPECT_EQ(f.Combo13[29].listCount(), 1800);
    EXPECT_EQ(f.Combo13[0].text(), "");
    EXPECT_EQ(f.Combo12[1].list(3), QStringLiteral("Ⅳ期"));
    EXPECT_EQ(f.Combo6->listCount(), 10);
    EXPECT_EQ(f.Combo6->list(9), QStringLiteral("歩行テスト中止ﾌｧｲﾙ"));
    EXPECT_EQ(f.Label2->caption(), QString::number(g_Std_Scale_Spo2_High));
    EXPECT_EQ(g_View_Spo2_Top, g_Std_Scale_Spo2_High);
    EXPECT_EQ(g_Sample_Interval, 4);
    EXPECT_FALSE(f.SSPanel4->enabled());
    EXPECT_FALSE(f.Combo2->enabled());
    EXPECT_TRUE(f.SSOption2[0].value());
    EXPECT_EQ(f.SSTab1->tab(), 0);
    EXPECT_EQ(g_Skip_Next_Event, 1);
    EXPECT_EQ(g_Suppress_Events, 1);
    EXPECT_EQ(f.mousePointer(), platform::Form::DefaultPointer);
}
