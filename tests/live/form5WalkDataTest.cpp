/*
 * Checks how form5 shows the walk data of a run in List2 and when it writes the summary file.
 * walkDataWindow() prepares a one-lap run in the program-wide log; Menu_Walk_Data() then opens the
 * list on one call and closes it on the next, and Hokou_jiyoken_Save() acts according to
 * m_Summary_Call_Count.
 */
#include <gtest/gtest.h>

#include "TestFolder.h"
#include "common/GraphCreateGlobals.h"
#include "common/ProgramFolders.h"
#include "common/RtLogGlobals.h"
#include "common/SettingsGlobals.h"
#include "live/form5.h"
#include "settings/Form10.h"
#include "store/ParamGlobals.h"

namespace {

// A run with one lap of 2:30 on the lap length of 100 m shown by the parameter window, no rest.
// The window is loaded first: its loading resets the run's log.
form5& walkDataWindow() {
    g_Program_Folder = testsupport::programFolder() + "/";
    form5& f = Forms::form5();
    g_Lap_Length = "100";
    Forms::Form10().Combo1[0].setText(g_Lap_Length);
    g_Borg_Chest_Mode = 0;
    g_Borg_Legs_Mode = 1;
    g_RT_Lap_Text = {};
    // The blanks at both ends are deliberate: filling the list trims the stored lap text itself,
    // which the test checks afterwards.
    g_RT_Lap_Text[1] = QStringLiteral(" 02分30秒 ");
    g_RT_Rest_Length_Text = {};
    g_RT_Borg_Chest.fill("100");
    g_Walk_Start_Time_Text = "10:22:00";
    g_RT_Walk_End_Time = "10:28:00";
    f.m_Pre_Rest_Min = 1;
    f.m_Walk_Min = 1;
    f.m_Post_Rest_Min = 1;
    f.Text2[1].setText("ABC");
    return f;
}

QStringList listLines(form5& f) {
    QStringList lines;
    for (int i = 0; i < f.List2->listCount(); ++i) {
        lines << f.List2->list(i);
    }
    return lines;
}

TEST(form5WalkData, ItemOpensAndClosesTheList) {
    form5& f = walkDataWindow();
    // Both are shown first, so that finding them hidden proves the menu item hid them.
    f.SSPanel1->setVisible(true);
    f.Frame7->setVisible(true);
    f.Menu_Walk_Data();

    EXPECT_TRUE(f.List2->visible());
    EXPECT_FALSE(f.Frame3[0].visible());
    EXPECT_FALSE(f.Frame7->visible());
    EXPECT_FALSE(f.SSPanel1->visible());
    // Remembers that the list hid the prompt panel; the closing call shows SSPanel1 again and
    // clears it.
    EXPECT_EQ(f.m_Prompt_Hidden_By_List, 1);
    EXPECT_EQ(f.SSPanel11[0].foreColor(), 192u);
    // The list lies in the run column, clear of the pop-up menu and the patient summary.
    EXPECT_EQ(f.List2->leftTwips(), f.Frame2[1].leftTwips());
    EXPECT_FALSE(f.List2->geometry().intersects(f.Frame3[3].geometry()));
    EXPECT_FALSE(f.List2->geometry().intersects(f.Frame12->geometry()));
    const QStringList lines = listLines(f);
    EXPECT_TRUE(lines.contains(QStringLiteral(" 歩行開始時刻")));
    EXPECT_TRUE(lines.contains("  10:28:00"));
    // 100 m in 2.5 minutes is 40.0 m a minute, or 2.4 km an hour.
    EXPECT_TRUE(lines.contains(
        QStringLiteral(" ラップタイム 1 ：   02分30秒 / 100 m   分速 :  40.0 m   時速 :  2.4 km")));
    EXPECT_TRUE(lines.contains(QStringLiteral(" 休止時刻・時間：無し")));
    EXPECT_TRUE(lines.contains(u' ' + QString(16, u'-')));
    EXPECT_EQ(lines.last(), "END");
    EXPECT_EQ(g_RT_Lap_Text[1], QStringLiteral("02分30秒"));

    f.Menu_Walk_Data();
    EXPECT_FALSE(f.List2->visible());
    EXPECT_FALSE(f.Frame3[3].visible());
    EXPECT_TRUE(f.Frame3[0].visible());
    EXPECT_TRUE(f.SSPanel1->visible());
    EXPECT_EQ(f.m_Prompt_Hidden_By_List, 0);
    EXPECT_EQ(f.SSPanel11[0].foreColor(), 0u);
    EXPECT_EQ(f.SSPanel11[0].caption(), QStringLiteral("歩行データ"));
    EXPECT_EQ(f.List2->widthTwips(), 255);
}

// Only the save, which prepares the call, writes the summary.
TEST(form5WalkData, SummaryWriterRunsOnlyForTheSave) {
    form5& f = walkDataWindow();
    // At 0 the call returns without touching the file or Text5.
    f.m_Summary_Call_Count = 0;
    f.Hokou_jiyoken_Save();
    EXPECT_TRUE(testsupport::readProgramFile("HK_DATA.TEXT").isEmpty());
    EXPECT_EQ(f.Text5->text(), "");

    // With 9 the summary is written and the counter falls back to 0, so a further call would again
    // write nothing unless it is prepared anew.
    f.m_Summary_Call_Count = 9;
    f.Hokou_jiyoken_Save();
    EXPECT_EQ(f.m_Summary_Call_Count, 0);
    EXPECT_TRUE(testsupport::readProgramFile("HK_DATA.TEXT").endsWith("END\r\n"));
    EXPECT_TRUE(f.Text5->text().startsWith(QStringLiteral("\r\n RT_キャプチャ")));
}

}  // namespace
