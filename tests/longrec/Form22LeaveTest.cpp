#include <gtest/gtest.h>

#include "Form22FilesSupport.h"
#include "Form22ListSupport.h"
#include "Form22Screen.h"
#include "NoticeAnswerer.h"
#include "ScreenPress.h"
#include "TestFolder.h"
#include "common/MainWindowGlobals.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"
#include "store/TimeText.h"

// Named: the test files of a folder are compiled together, each with its own names.
namespace form22leave {

constexpr int kViewEvaluation = 0;
constexpr int kViewTestData = 2;
constexpr int kViewList = 3;
constexpr int kMenuOpenClose = 2;

platform::SSPanel* shownItem(Form22& f, const QString& caption) {
    for (const auto& [i, item] : f.SSPanel2) {
        if (item->isVisible() && item->caption().trimmed() == caption) {
            return item;
        }
    }
    return nullptr;
}

const QString kBase = QStringLiteral("R-20240601100000");

// A recording opened from the window's list, a height typed on its test-data view and confirmed
// with Enter, and the evaluation view of the same page shown after it.
Form22& typedAndLeftForTheEvaluation() {
    testsupport::useVirtualClock(QDateTime(QDate(2026, 12, 18), QTime(9, 30)));
    Form22& f = f22files::listWindow();
    f22files::writeRecording(900, 4, [](store::Test_Record& r) {
        r.Height = QStringLiteral("170");
        r.Weight = QStringLiteral("60");
    });
    f22files::fillGrid(f);
    EXPECT_TRUE(testsupport::showOnScreen(f));
    f.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_TRUE(testsupport::pressInView(f.SSPanel10[kViewList]));
    testsupport::NoticeAnswerer notices;
    EXPECT_TRUE(testsupport::openF22Row(f, 1));
    EXPECT_TRUE(testsupport::pressInView(f.SSPanel10[kViewTestData]));
    EXPECT_TRUE(testsupport::typeInView(f.dataPage().Text2[7], QString()));
    testsupport::pressKey(Qt::Key_End);
    testsupport::pressKey(Qt::Key_Home, Qt::ShiftModifier);
    testsupport::typeText(QStringLiteral("165"));
    testsupport::pressKey(Qt::Key_Return);
    EXPECT_TRUE(testsupport::pressInView(f.SSPanel10[kViewEvaluation]));
    return f;
}

QString storedHeight() {
    store::Test_Record r;
    EXPECT_TRUE(store::readTestRecordFile(store::recordFilePath(g_Data_Folder, kBase), r));
    return store::trimBlanks(r.Height);
}

// A height typed in the long-recording window and left through the evaluation view is asked
// about when the window is left by "メインメニュー" or closed by its frame; はい stores it.
TEST(Form22Leave, EveryWayOutAsksAboutATypedHeight) {
    const char* const ways[] = {"メインメニュー", "frame"};
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        Form22& f = typedAndLeftForTheEvaluation();
        testsupport::QuestionAnswerer answers(1);
        testsupport::NoticeAnswerer notices;
        if (QString::fromUtf8(way) == QStringLiteral("frame")) {
            // The frame's close button is the window system's, not a control: its press
            // arrives as this close.
            f.close();
        } else {
            ASSERT_TRUE(testsupport::pressInView(f.SSPanel2[kMenuOpenClose]));
            platform::SSPanel* item = shownItem(f, QStringLiteral("メインメニュー"));
            ASSERT_NE(item, nullptr);
            ASSERT_TRUE(testsupport::pressInView(*item));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.firstLines.isEmpty(); }));
        EXPECT_EQ(answers.firstLines.first(),
                  QStringLiteral("患者情報 [ 身長 ] に変更があります、置き換えて保存しますか。"));
        ASSERT_TRUE(QTest::qWaitFor(
            [] { return !Forms::Form22_Loaded() || !Forms::Form22().isVisible(); }));
        EXPECT_EQ(storedHeight(), QStringLiteral("165"));
    }
}

}  // namespace form22leave
