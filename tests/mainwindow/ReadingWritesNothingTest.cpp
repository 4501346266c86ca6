#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "EvaluationPress.h"
#include "FolderSnapshot.h"
#include "GridPress.h"
#include "HistoryFolder.h"
#include "NoticeAnswerer.h"
#include "ScreenPress.h"
#include "TestFolder.h"
#include "common/HistoryGlobals.h"
#include "common/ProgramFolders.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "settings/ParamSave.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"

namespace {

using testsupport::historyBase;

const QString kPlain = historyBase(QStringLiteral("山田"), QStringLiteral("20200501100000"));
const QString kOlderWithTail =
    historyBase(QStringLiteral("山田"), QStringLiteral("20200401100000"));
const QString kLinked = historyBase(QStringLiteral("山田"), QStringLiteral("20200301100000"));

// A walk test with a saved graph, which the past-test list offers for comparison.
void walkTest(store::Test_Record& r) {
    r.Graph_Date = QStringLiteral("2020/06/01");
    r.Protocol_Code = QStringLiteral("363");
    r.Pre_Rest_Minutes = QStringLiteral("3");
    r.Walk_Minutes = QStringLiteral("6");
    r.Post_Rest_Minutes = QStringLiteral("3");
}

// The test's file moved out of the data folder and a link to it left in its place.
void linkOut(const QString& path, const QTemporaryDir& outside) {
    const QString target = outside.filePath(QFileInfo(path).fileName());
    ASSERT_TRUE(QFile::rename(path, target));
    ASSERT_TRUE(QFile::link(target, path));
}

// The past-test list of the patient on the evaluation screen, filled and shown: the test of the
// row opened on its saved graph, so that the page's tab fills the list.
void showPastList(Form2& f, int row) {
    constexpr int kSavedGraphColumn = 10;
    constexpr int kPastListPage = 2;
    testsupport::showHistoryPage(f);
    ASSERT_TRUE(testsupport::openGridRow(*f.history().vsFlexGrid2, row, kSavedGraphColumn));
    ASSERT_TRUE(testsupport::showEvaluationPage(f, kPastListPage));
    ASSERT_TRUE(f.compare().vsFlexGrid1->isVisible());
}

}  // namespace

// Three tests of one patient: a plain one, one of the older Borg layout whose record file runs
// on past the record, and one whose two files are links to files outside the data folder, which
// is neither listed nor found. The history list, a search, opening each test and loading one as
// a past test for comparison leave every file of the program folder and of the linked folder as
// it was, and the links.
TEST(ReadingWritesNothing, ListingSearchingOpeningAndComparingLeaveEveryFileAsItWas) {
    g_Data_Folder = QStringLiteral("data/");
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    testsupport::writeHistoryTest(
        {QStringLiteral("山田"), QStringLiteral("20200501100000"), 40, 1, walkTest});
    testsupport::writeHistoryTest({QStringLiteral("山田"), QStringLiteral("20200401100000"), 40, 1,
                                   [](store::Test_Record& r) {
                                       walkTest(r);
                                       r.Borg_Chest.fill(0);
                                       r.Borg_Chest_Old.fill(2);
                                   }});
    const QString tailed = store::recordFilePath(g_Data_Folder, kOlderWithTail);
    testsupport::writeFile(tailed, testsupport::readFile(tailed) + QByteArray(300, '\x5A'));
    testsupport::writeHistoryTest(
        {QStringLiteral("山田"), QStringLiteral("20200301100000"), 40, 1, walkTest});
    linkOut(store::recordFilePath(g_Data_Folder, kLinked), outside);
    linkOut(store::sampleFilePath(g_Data_Folder, kLinked), outside);

    Form2& f = testsupport::historyWindow();
    Module1::Settings_File_Put();
    const testsupport::FolderFiles program = testsupport::folderFiles(testsupport::programFolder());
    const testsupport::FolderFiles linked = testsupport::folderFiles(outside.path());
    testsupport::NoticeAnswerer notices;
    testsupport::QuestionAnswerer no(0);

    testsupport::showHistoryPage(f);
    EXPECT_EQ(testsupport::historyRow(f, kLinked), 0);
    ASSERT_TRUE(testsupport::click(f.history().SSPanel17[0]));
    testsupport::typeByInputMethod(*f.history().Text6, QStringLiteral("山田"));
    ASSERT_TRUE(testsupport::click(f.history().SSCommand17[0]));
    EXPECT_EQ(g_List_File_Count, 2);
    ASSERT_TRUE(testsupport::click(f.history().SSCommand17[1]));

    for (const QString& base : {kPlain, kOlderWithTail}) {
        SCOPED_TRACE(base.toStdString());
        const int row = testsupport::historyRow(f, base);
        ASSERT_GT(row, 0);
        testsupport::openListedTest(f, row);
        EXPECT_EQ(f.Label27->caption().trimmed(), base);
    }

    showPastList(f, testsupport::historyRow(f, kPlain));
    ASSERT_TRUE(testsupport::scrollGridToRow(*f.compare().vsFlexGrid1, 1));
    EXPECT_TRUE(testsupport::pressGridRow(*f.compare().vsFlexGrid1, 1));
    EXPECT_EQ(g_Past_Test_State, 1);

    EXPECT_EQ(
        testsupport::changedFiles(program, testsupport::folderFiles(testsupport::programFolder())),
        QStringList());
    EXPECT_EQ(testsupport::changedFiles(linked, testsupport::folderFiles(outside.path())),
              QStringList());
    EXPECT_TRUE(QFileInfo(store::recordFilePath(g_Data_Folder, kLinked)).isSymLink());
    EXPECT_TRUE(QFileInfo(store::sampleFilePath(g_Data_Folder, kLinked)).isSymLink());
}
