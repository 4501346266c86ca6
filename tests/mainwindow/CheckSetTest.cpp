/*
 * Checks how Check_Set copies the test data fields into g_Saved_Test_Fields and the related
 * globals, and works out the BMI on the way. Leaving the data tab compares fields with copies and
 * asks about a difference, so a copy that misses a field would bring the question up again. Both
 * tests start from a window whose copies already match its fields.
 */
#include <gtest/gtest.h>

#include "MainWindowSupport.h"
#include "NoticeAnswerer.h"
#include "common/CompareGlobals.h"
#include "common/EventFlags.h"
#include "common/MainWindowGlobals.h"
#include "common/ProtocolGlobals.h"
#include "common/WindowRequests.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

// The main window with a shown test on the data page, its copies taken from its fields.
Form2& checkedWindow() {
    Form2& f = testsupport::loadMainWindow();
    g_Suppress_Events = 0;
    g_Long_Rec_Entry = 0;
    g_Cmp_Count = 0;
    g_Sex = 0;
    g_Birth_Era = 2;
    g_O2_Use = 0;
    g_Pre_Rest_Steps = 3;
    g_Walk_Steps = 6;
    g_Post_Rest_Steps = 3;
    g_Borg_Chest_Values = {};
    g_Borg_Leg_Values = {};
    g_Window_Samples = 0;
    g_Saved_Test_Fields = {};
    f.testData().Text2[1].setText(QStringLiteral("山田 太郎"));
    f.testData().Text2[5].setText(QStringLiteral("S-100"));
    f.testData().Text12[15].setText(QStringLiteral("杖使用"));
    f.testData().Combo3->setText(QStringLiteral("2016/01/05"));
    // Has to come after every field is filled, since it takes the copies from them; anything set
    // later counts as a change.
    f.testData().Check_Set();
    f.Label59[7].setCaption(QStringLiteral("yamada.KPF"));
    g_Test_File_Loaded = 1;
    g_Suppress_Events = 1;
    f.SSTab1->setTab(0);
    f.showForm(false);
    return f;
}

}  // namespace

TEST(CheckSet, BmiFromHeightAndWeight) {
    // The result is cut to four characters and not rounded: 65 / 1.7² = 22.49 gives 22.4, and 32 /
    // 1.8² = 9.876 gives 9.87. An empty or zero height clears the BMI.
    const struct {
        const char *height, *weight, *bmi;
    } cases[] = {
        {"170", "65", "22.4"},
        // Six characters stay whole in the copy and in the BMI.
        {"170.25", "65", "22.4"},
        {"180", "32", "9.87"},
        {"200", "100", "25"},
        {"", "65", ""},
        {"0", "65", ""},
        // No number: the BMI shown stays.
        {"abc", "65", "21.0"},
    };
    Form2& f = checkedWindow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        // A known BMI is put back each round, so that a value left alone can be told from one that
        // was cleared.
        f.testData().Label58->setCaption(QStringLiteral("21.0"));
        f.testData().Text2[7].setText(QString::fromUtf8(c.height));
        f.testData().Text2[8].setText(QString::fromUtf8(c.weight));
        f.testData().Check_Set();
        EXPECT_EQ(f.testData().Label58->caption(), QString::fromUtf8(c.bmi));
        EXPECT_EQ(f.Label11[13].caption(), QStringLiteral("BMI  ：  ") + QString::fromUtf8(c.bmi));
        EXPECT_EQ(g_Saved_Test_Fields.Text2[7], QString::fromUtf8(c.height));
    }
}

// After "はい" every copy equals its field: the era, the device serial and the free test items
// among them, so leaving the page again asks nothing.
TEST(CheckSet, AcceptedChangesAreNotAskedAgain) {
    Form2& f = checkedWindow();
    // The copies hold era 2 and the earlier texts from the setup, so each of these is a
    // difference.
    g_Birth_Era = 3;
    f.testData().Text2[5].setText(QStringLiteral("S-200"));
    f.testData().Text12[15].setText(QStringLiteral("歩行器"));
    f.testData().Text2[7].setText(QStringLiteral("170.25"));
    {
        testsupport::QuestionAnswerer yes(1);
        testsupport::NoticeAnswerer notices;
        f.SSTab1->setTab(2);
        ASSERT_EQ(yes.firstLines.size(), 1);
        EXPECT_EQ(yes.firstLines[0],
                  QStringLiteral("患者情報 [ ") + f.Frame24[9].caption() +
                      QStringLiteral(" ] に変更があります、置き換えて保存しますか。"));
    }
    EXPECT_EQ(g_Check_Era, 3);
    EXPECT_EQ(g_Saved_Test_Fields.Text2[5], QStringLiteral("S-200"));
    EXPECT_EQ(g_Saved_Test_Fields.Text12[15], QStringLiteral("歩行器"));

    testsupport::QuestionAnswerer cancel(0);
    // Going back and leaving again repeats the comparison. The answerer records whatever is asked,
    // so its empty list shows that no copy was missed.
    f.SSTab1->setTab(0);
    f.SSTab1->setTab(2);
    EXPECT_EQ(cancel.firstLines, QStringList());
    EXPECT_EQ(f.testData().Text2[7].text(), QStringLiteral("170.25"));
}
