/*
 * Fills the main window with the data of a previous test and checks that presses on the launcher
 * empty it again. SetUp plants a few values once the launcher is up, and single tests add more
 * before they press. Where the press opens the main window itself, the fields are read in the
 * closer's callback, so they must be empty already when the user first sees them. Where another
 * window opens, they are read after it has closed.
 */
#include "LauncherSupport.h"
#include "ScreenPress.h"
#include "common/TrendGlobals.h"
#include "live/form5.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

using namespace launchertest;

namespace {

class LauncherResets : public LauncherTest {
protected:
    // These globals outlive a test in the same process, so they are zeroed before the launcher
    // starts. The old values are planted after the start, so that loading the main window cannot
    // clear them and make the checks pass for nothing.
    void SetUp() override {
        LauncherTest::SetUp();
        g_Window_Samples = 0;
        g_Walk_Graph_Made = 0;
        g_File_Is_Pretest = 0;
        g_File_Is_Rt_Capture = 0;
        launcher = &startLauncher();
        main = &Forms::Form2();
        // The main window still shows the previous test.
        main->testData().Text2[0].setText(QStringLiteral("A-1024"));
        main->testData().Label24[0].setCaption(QStringLiteral("2026/12/01"));
        main->Label11[1].setCaption(QStringLiteral("名前 ：  山田 太郎"));
        main->Label17[0].setCaption(QStringLiteral("97"));
    }

    Form11* launcher = nullptr;
    Form2* main = nullptr;
};

}  // namespace

TEST_F(LauncherResets, EveryPressOnPageOneEndsWithTheResultsCleared) {
    // The launcher starts on the navigator page, so box 15 is pressed first to reach page 1, where
    // SSPanel1 holds the buttons.
    press(launcher->SSPanel11[15]);
    ASSERT_EQ(launcher->Label2->caption(), "1");
    press(launcher->SSPanel1[14]);
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(main->Label17[0].caption(), QStringLiteral("---"));
}

TEST_F(LauncherResets, RtCaptureEntryEmptiesTheMainWindowWhileItsPastListIsEnabled) {
    // Enabled beforehand so that the last check of this test shows the entry turning it off.
    main->Label65[0].setEnabled(true);
    auto closer = closeWhenShown<form5>(Forms::form5);
    press(launcher->SSPanel11[1]);
    ASSERT_TRUE(closer->done());
    EXPECT_TRUE(main->testData().Text2[0].text().isEmpty());
    EXPECT_EQ(main->testData().Label24[0].caption(), QStringLiteral("**********"));
    EXPECT_EQ(main->Label11[1].caption(), QStringLiteral("名前 ："));
    EXPECT_EQ(main->Label17[0].caption(), QStringLiteral("---"));
    EXPECT_FALSE(main->Label65[0].enabled());
}

TEST_F(LauncherResets, LiveEntryShowsTheMainWindowWithoutThePreviousTest) {
    // The expected id is empty, as a fresh QString is, so this text makes the test fail if the
    // callback never ran. The other two expect text and can start empty.
    QString id = QStringLiteral("not seen");
    QString date;
    QString result;
    auto closer = closeWhenShown<Form2>(Forms::Form2, [&](Form2& w) {
        id = w.testData().Text2[0].text();
        date = w.testData().Label24[0].caption();
        result = w.Label17[0].caption();
    });
    press(launcher->SSPanel11[14]);
    ASSERT_TRUE(closer->done());
    EXPECT_TRUE(id.isEmpty());
    EXPECT_EQ(date, QStringLiteral("**********"));
    EXPECT_EQ(result, QStringLiteral("---"));
}

TEST_F(LauncherResets, LiveEntryShowsTheHeaderWithoutThePreviousPatient) {
    // One header caption: its index in Label11, the text with a value and the text left once the
    // value is gone. The label itself stays, so "身長 ：  165.00 cm" has to become "身長 ：", without
    // the spaces that stood before the number.
    struct Line {
        int index;
        QString shown;
        QString bare;
    };
    // The header of the test the main window showed before.
    const std::vector<Line> header = {
        {0, QStringLiteral("生年月日：  昭和 25年 4月 1日"), QStringLiteral("生年月日：")},
        {4, QStringLiteral("検査日 ：  2026年12月30日"), QStringLiteral("検査日 ：")},
        {5, QStringLiteral("開始時刻 ：  16時43分47秒"), QStringLiteral("開始時刻 ：")},
        {7, QStringLiteral("身長 ：  165.00 cm"), QStringLiteral("身長 ：")},
        {8, QStringLiteral("体重 ：  60.00 kg"), QStringLiteral("体重 ：")},
        {9, QStringLiteral("性別 ：  女性"), QStringLiteral("性別 ：")},
        {10, QStringLiteral("年齢 ：  76 歳"), QStringLiteral("年齢 ：")},
        {11, QStringLiteral("測定時間 ：  13分01秒"), QStringLiteral("測定時間 ：")},
    };
    for (const Line& line : header) {
        main->Label11[line.index].setCaption(line.shown);
    }
    // This caption has no fixed label part, so it must end up wholly empty.
    main->Label17[24].setCaption(QStringLiteral(" 2秒"));
    std::vector<QString> seen;
    QString interval = QStringLiteral("not seen");
    auto closer = closeWhenShown<Form2>(Forms::Form2, [&](Form2& w) {
        for (const Line& line : header) {
            seen.push_back(w.Label11[line.index].caption());
        }
        interval = w.Label17[24].caption();
    });
    ASSERT_TRUE(testsupport::click(launcher->SSPanel11[14]));
    ASSERT_TRUE(closer->done());
    // Must hold before seen is indexed below. A callback that never ran leaves seen empty, and one
    // that ran twice leaves 16 entries against the 8 of header.
    ASSERT_EQ(seen.size(), header.size());
    for (std::size_t k = 0; k < header.size(); ++k) {
        EXPECT_EQ(seen[k].toStdString(), header[k].bare.toStdString());
    }
    EXPECT_TRUE(interval.isEmpty());
}
