/*
 * Renames a stored patient through the change window while the test is open in the main window,
 * then checks what the data folder, the questions asked and the captions show. Both tests write
 * their own history files, open the old name's test and start a ChangeWindowRename before pressing
 * the button that shows the modal window. The first goes on to save from the graph page and
 * compares folder snapshots; the second looks at the captions alone. Each ends by resetting the
 * analysis screen and the loaded flag, which are shared with later tests.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <QTimer>

#include "FolderSnapshot.h"
#include "HistoryFolder.h"
#include "NoticeAnswerer.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/TestDataPage.h"
#include "patients/Form15.h"
#include "settings/ParamSave.h"
#include "store/TestRecord.h"
#include "store/TimeText.h"

namespace {

using testsupport::historyBase;

// Both names carry the same time key, so a rename changes the patient part of the file name and
// nothing else.
const QString kRenameOld = historyBase("Yamada", "20200501100000");
const QString kRenameNew = historyBase("Hanako", "20200501100000");

// Drives the change window once "患者情報変更" has shown it: the name typed over and confirmed
// with Enter, then "変  更" pressed.
class ChangeWindowRename {
public:
    // The click that opens the modal window does not return until the window closes, so the typing
    // has to come from a timer running in the window's own event loop. Create this object before
    // that click. The slot holds `this`, so the object must stay where it is; the connection ends
    // with the timer.
    explicit ChangeWindowRename(const QString& name) {
        QObject::connect(&m_timer, &QTimer::timeout, [this, name] {
            // Ticks pass without effect until the window is loaded, shown as modal and active,
            // since typed keys go to the active window.
            if (done || !Forms::Form15_Loaded() || !Forms::Form15().isModalShown() ||
                !Forms::Form15().isActiveWindow()) {
                return;
            }
            // Set before the first press: clicks and keys process events, and a tick 20 ms later
            // could otherwise start the sequence a second time inside the first.
            done = true;
            Form15& form = Forms::Form15();
            EXPECT_TRUE(testsupport::click(form.Text2[1]));
            // Selects the whole old name, so that the typed one replaces it instead of being added
            // to it.
            testsupport::pressKey(Qt::Key_A, Qt::ControlModifier);
            testsupport::typeText(name);
            // "変  更" stays pressable while a name is typed; Enter confirms it.
            EXPECT_TRUE(form.SSCommand12[0].enabled());
            testsupport::pressKey(Qt::Key_Return);
            EXPECT_TRUE(form.SSCommand12[0].enabled());
            EXPECT_TRUE(testsupport::click(form.SSCommand12[0]));
        });
        m_timer.start(20);
    }
    bool done = false;

private:
    QTimer m_timer;
};

TEST(RenameSave, ARenameThenASaveInTheMainWindowWritesTheTestOnceUnderTheNewName) {
    g_Data_Folder = QStringLiteral("data/");
    QDir().mkpath(g_Data_Folder);
    testsupport::writeHistoryTest({"Yamada", "20200501100000"});
    testsupport::writeHistoryTest({"Other", "20200502100000"});
    Form2& f = testsupport::historyWindow();
    Module1::Settings_File_Put();
    testsupport::openListedTest(f, testsupport::historyRow(f, kRenameOld));
    ASSERT_EQ(f.testData().Text2[1].text(), QStringLiteral("Yamada"));
    // Taken after the settings are written and the test is opened, so the differences found later
    // come from the rename and the save.
    const testsupport::FolderFiles before = testsupport::folderFiles(g_Data_Folder);
    testsupport::NoticeAnswerer notices;
    testsupport::QuestionAnswerer yes(1);

    testsupport::showHistoryPage(f);
    testsupport::pressListedTest(f, testsupport::historyRow(f, kRenameOld));
    ChangeWindowRename rename(QStringLiteral("Hanako"));
    ASSERT_TRUE(testsupport::click(f.history().SSCommand1[4]));
    // Without this check a window that never appeared would look like a rename that had no effect.
    ASSERT_TRUE(rename.done);
    ASSERT_EQ(yes.asked, QStringList{QStringLiteral(" 名前変更")});
    EXPECT_EQ(f.testData().Text2[1].text(), QStringLiteral("Hanako"));

    ASSERT_TRUE(testsupport::click(f.SSPanel10[1]));
    ASSERT_TRUE(testsupport::click(*f.graph().Command6));
    // The list still holds the rename's question, so the save's own is the second, at index 1.
    ASSERT_EQ(yes.asked.size(), 2);
    EXPECT_EQ(
        yes.firstLines[1],
        QStringLiteral("患者情報 ・測定データ保存 File 　名前［Hanako］を 上書き、保存します。"));

    const testsupport::FolderFiles after = testsupport::folderFiles(g_Data_Folder);
    EXPECT_EQ(testsupport::changedFiles(before, after),
              (QStringList{kRenameNew + ".KDF", kRenameNew + ".KPF", kRenameOld + ".KDF",
                           kRenameOld + ".KPF"}));
    // The list of changed files does not tell a removed file from a rewritten one; these counts
    // show that the old pair is gone.
    EXPECT_EQ(after.count(kRenameOld + ".KPF"), 0u);
    EXPECT_EQ(after.count(kRenameOld + ".KDF"), 0u);
    // The measured samples must come through byte for byte, while the record is decoded because
    // its name has to differ.
    EXPECT_EQ(after.at(kRenameNew + ".KDF"), before.at(kRenameOld + ".KDF"));
    const store::Test_Record saved = store::decodeTestRecord(after.at(kRenameNew + ".KPF"));
    EXPECT_EQ(store::trimBlanks(saved.Patient_Name), QStringLiteral("Hanako"));
    // Exact comparison is sound here: the 14-digit key is far below 2^53, so a double holds it
    // without rounding.
    EXPECT_EQ(saved.File_Key, 20200501100000.0);
    // Nothing is left unsaved: leaving the page asks nothing.
    testsupport::QuestionAnswerer unsaved(0);
    // A question raised here would be answered with 0 and its first line recorded, which the check
    // below prints.
    testsupport::showHistoryPage(f);
    EXPECT_TRUE(unsaved.firstLines.isEmpty()) << unsaved.firstLines.join("|").toStdString();
    // The next test starts without this test's opened patient.
    Module1::Analysis_Screen_Reset();
    g_Test_File_Loaded = 0;
}

// The captions of the opened test name its new patient once the change is made.
TEST(RenameSave, ARenamedOpenedTestIsCaptionedByItsNewName) {
    g_Data_Folder = QStringLiteral("data/");
    QDir().mkpath(g_Data_Folder);
    testsupport::writeHistoryTest({"Yamada", "20200501100000"});
    testsupport::writeHistoryTest({"Other", "20200502100000"});
    Form2& f = testsupport::historyWindow();
    testsupport::openListedTest(f, testsupport::historyRow(f, kRenameOld));
    // The caption contains the row number, so the row is looked up once the test is open and used
    // for the expected text.
    const int row = testsupport::historyRow(f, kRenameOld);
    ASSERT_EQ(f.Label59[7].caption(),
              QStringLiteral("〔  番号_") + QString::number(row) + QStringLiteral("   Yamada  〕"));
    testsupport::NoticeAnswerer notices;
    testsupport::QuestionAnswerer yes(1);
    testsupport::pressListedTest(f, row);
    ChangeWindowRename rename(QStringLiteral("Hanako"));
    ASSERT_TRUE(testsupport::click(f.history().SSCommand1[4]));
    ASSERT_TRUE(rename.done);
    // The renamed test must keep its row, or the number expected in the captions below would be
    // wrong.
    ASSERT_EQ(testsupport::historyRow(f, kRenameNew), row);
    for (const int i : {7, 8}) {
        EXPECT_EQ(f.Label59[i].caption(), QStringLiteral("〔  番号_") + QString::number(row) +
                                              QStringLiteral("   Hanako  〕"))
            << i;
    }
    Module1::Analysis_Screen_Reset();
    g_Test_File_Loaded = 0;
}

}  // namespace
