#include <gtest/gtest.h>

#include "HistoryFolder.h"
#include "NoticeAnswerer.h"
#include "ScreenPress.h"
#include "TabPress.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "common/TrendGlobals.h"
#include "device/Form12.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/TestDataPage.h"
#include "store/ShownTest.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"
#include "store/TimeText.h"

// Named: the test files of a folder are compiled together, each with its own names.
namespace leaveedited {

using testsupport::historyBase;

constexpr int kTabEvaluation = 0;
constexpr int kTabGraph = 1;
constexpr int kTabTestData = 2;
constexpr int kGraphBorgPage = 2;
constexpr int kMenuOpenClose = 2;
constexpr int kMenuDataMainMenu = 0;
constexpr int kMenuDataDownload = 3;
constexpr int kMenuGraphMainMenu = 10;
constexpr int kGraphColumn = 10;
constexpr int kSamples = 721;
const QString kName = QStringLiteral("Kept");
const QString kKey = QStringLiteral("20200501100000");

QString recordPath() {
    return store::recordFilePath(g_Data_Folder, historyBase(kName, kKey));
}

// A 3-6-3 test at 1 s with its walk-test graph saved, the walk from sample 180, nothing rated.
void writeWalkTest() {
    testsupport::writeHistoryTest({kName, kKey, kSamples, 1, [](store::Test_Record& r) {
                                       r.Height = QStringLiteral("150");
                                       r.Weight = QStringLiteral("50");
                                       r.Protocol_Code = QStringLiteral("363");
                                       r.Walk_Start_Offset = QStringLiteral("00:03:00");
                                       r.Walk_Start_Text =
                                           QStringLiteral("歩行開始時刻 ：10時03分00秒");
                                       r.Graph_Kind = 1;
                                       r.Graph_Date = r.Test_Date;
                                       r.Saved_Window_First = 0;
                                       r.Saved_Window_Samples = kSamples - 1;
                                       r.Pre_Rest_Samples = 180;
                                       r.Post_Rest_Samples = 180;
                                   }});
}

// The main window with the stored test opened from its history list by its test-graph cell.
Form2& openedTest() {
    g_Data_Folder = QStringLiteral("data/");
    writeWalkTest();
    Form2& f = testsupport::historyWindow();
    testsupport::showHistoryPage(f);
    EXPECT_TRUE(testsupport::openGridRow(*f.history().vsFlexGrid2,
                                         testsupport::historyRow(f, historyBase(kName, kKey)),
                                         kGraphColumn));
    EXPECT_EQ(f.Label11[1].caption(), QStringLiteral("名前 ：  ") + kName);
    return f;
}

// The box's text typed over, as a clinician selects it and types, confirmed with Enter.
void typeOver(platform::TextBox& box, const QString& text) {
    ASSERT_TRUE(testsupport::click(box));
    testsupport::pressKey(Qt::Key_End);
    testsupport::pressKey(Qt::Key_Home, Qt::ShiftModifier);
    testsupport::typeText(text);
    testsupport::pressKey(Qt::Key_Return);
}

// Closes the download window once it is shown, and says whether it was.
class DownloadCloser {
public:
    DownloadCloser() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (Forms::Form12_Loaded() && Forms::Form12().isModalShown()) {
                shown = true;
                Forms::Form12().hideForm();
            }
        });
        m_timer.start(10);
    }
    bool shown = false;

private:
    QTimer m_timer;
};

// The patient values typed on the test-data page are asked about when the operator leaves the
// window by "メインメニュー" or opens the download that replaces the test, whether or not the
// evaluation view of the same page was shown in between: はい stores them, キャンセル puts the
// opened values back.
TEST(LeaveEditedPage, TheMainMenuAsksAboutTypedPatientValues) {
    struct Case {
        const char* road;
        int lastTab;
        int menuItem;
        int answer;
        const char* storedHeight;
        bool leaves = true;
    };
    const Case cases[] = {
        {"test data, evaluation, main menu, yes", kTabEvaluation, kMenuDataMainMenu, 1, "165"},
        {"test data, main menu, yes", kTabTestData, kMenuDataMainMenu, 1, "165"},
        {"test data, evaluation, main menu, cancel", kTabEvaluation, kMenuDataMainMenu, 0, "150"},
        {"test data, evaluation, download, yes", kTabEvaluation, kMenuDataDownload, 1, "165",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        Form2& f = openedTest();
        ASSERT_TRUE(testsupport::click(f.SSPanel10[kTabTestData]));
        typeOver(f.testData().Text2[7], QStringLiteral("165"));
        if (c.lastTab != kTabTestData) {
            ASSERT_TRUE(testsupport::click(f.SSPanel10[c.lastTab]));
        }
        testsupport::QuestionAnswerer answers(c.answer);
        testsupport::NoticeAnswerer notices;
        DownloadCloser download;
        ASSERT_TRUE(testsupport::click(f.SSPanel2[kMenuOpenClose]));
        ASSERT_TRUE(testsupport::click(f.SSPanel2[c.menuItem]));
        ASSERT_FALSE(answers.firstLines.isEmpty());
        EXPECT_EQ(answers.firstLines.first(),
                  QStringLiteral("患者情報 [ 身長 ] に変更があります、置き換えて保存しますか。"));
        EXPECT_EQ(f.isVisible(), !c.leaves);
        EXPECT_EQ(download.shown, !c.leaves);
        store::Test_Record stored;
        ASSERT_TRUE(store::readTestRecordFile(recordPath(), stored));
        EXPECT_EQ(store::trimBlanks(stored.Height).toDouble(), QString(c.storedHeight).toDouble());
        if (c.answer == 0) {
            EXPECT_EQ(store::trimBlanks(f.testData().Text2[7].text()), QStringLiteral("150"));
        }
    }
}

// A Borg rating typed on the graph page is asked about when the graph page's "メインメニュー"
// leaves the window.
TEST(LeaveEditedPage, TheGraphPagesMainMenuAsksAboutATypedBorgRating) {
    Form2& f = openedTest();
    ASSERT_TRUE(testsupport::click(f.SSPanel10[kTabGraph]));
    ASSERT_EQ(f.SSTab1->tab(), 1);
    ASSERT_TRUE(testsupport::pressTab(*f.SSTab3, kGraphBorgPage));
    typeOver(f.testData().Text10[26], QStringLiteral("3"));
    testsupport::QuestionAnswerer answers(1);
    testsupport::NoticeAnswerer notices;
    ASSERT_TRUE(testsupport::click(f.SSPanel2[kMenuOpenClose]));
    ASSERT_TRUE(testsupport::click(f.SSPanel2[kMenuGraphMainMenu]));
    ASSERT_FALSE(answers.firstLines.isEmpty());
    EXPECT_EQ(answers.firstLines.first(),
              QStringLiteral("患者情報 [ 胸部_修正 Borg データ　歩行テスト 2分目 ] "
                             "に変更があります、置き換えて保存しますか。"));
    store::Test_Record stored;
    ASSERT_TRUE(store::readTestRecordFile(recordPath(), stored));
    EXPECT_EQ(stored.Borg_Chest[26], 3.0);
}

// Nothing typed: the main menu leaves at once without a question.
TEST(LeaveEditedPage, AnUnchangedTestLeavesWithoutAQuestion) {
    Form2& f = openedTest();
    ASSERT_TRUE(testsupport::click(f.SSPanel10[kTabTestData]));
    ASSERT_TRUE(testsupport::click(f.SSPanel10[kTabEvaluation]));
    testsupport::QuestionAnswerer answers(0);
    ASSERT_TRUE(testsupport::click(f.SSPanel2[kMenuOpenClose]));
    ASSERT_TRUE(testsupport::click(f.SSPanel2[kMenuDataMainMenu]));
    EXPECT_TRUE(answers.firstLines.isEmpty()) << answers.firstLines.join('|').toStdString();
    EXPECT_FALSE(f.isVisible());
}

// Closing the window by its frame is a way out too: the typed value is asked about and stored.
TEST(LeaveEditedPage, ClosingTheWindowByItsFrameAsksAboutATypedValue) {
    Form2& f = openedTest();
    ASSERT_TRUE(testsupport::click(f.SSPanel10[kTabTestData]));
    typeOver(f.testData().Text2[8], QStringLiteral("58"));
    testsupport::QuestionAnswerer answers(1);
    testsupport::NoticeAnswerer notices;
    // The frame's close button is the window system's, not a control: its press arrives as this
    // close.
    f.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.firstLines.isEmpty(); }));
    EXPECT_EQ(answers.firstLines.first(),
              QStringLiteral("患者情報 [ 体重 ] に変更があります、置き換えて保存しますか。"));
    ASSERT_TRUE(QTest::qWaitFor([] { return !Forms::Form2_Loaded(); }));
    store::Test_Record stored;
    ASSERT_TRUE(store::readTestRecordFile(recordPath(), stored));
    EXPECT_EQ(store::trimBlanks(stored.Weight).toDouble(), 58.0);
}

}  // namespace leaveedited
