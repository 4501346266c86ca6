#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "FolderSnapshot.h"
#include "GridPress.h"
#include "HistoryFolder.h"
#include "NoticeAnswerer.h"
#include "ScreenPress.h"
#include "TabPress.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "graphs/GraphPanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/TestDataPage.h"
#include "patients/Form15.h"
#include "patients/Form9.h"
#include "settings/ParamSave.h"
#include "store/ShownTest.h"
#include "store/TestRecord.h"
#include "store/TimeText.h"

namespace {

using testsupport::changedFiles;
using testsupport::folderFiles;
using testsupport::historyBase;

constexpr int kOtherGraphDateColumn = 10;

// Every file of the program folder, the parameter files and the data folder among them.
testsupport::FolderFiles programFiles() {
    return folderFiles(QDir::currentPath());
}

// A test file's path in the program folder.
QString inData(const QString& base, const char* extension) {
    return QStringLiteral("data/") + base + QLatin1String(extension);
}
constexpr int kGraphScreen = 1;
constexpr int kTestDataScreen = 2;
constexpr int kPatientChangeButton = 4;

// A 3-6-3 test at 1 s with its walk-test graph saved, walked 400 m by a patient of 170 cm,
// 60 kg and 50 years, its reference distance by the formula saved with it; `edit` changes more.
void writeWalk(const QString& name, const QString& key, int formula, int sex,
               const std::function<void(store::Test_Record&)>& edit = {}) {
    testsupport::writeHistoryTest(
        {name, key, 720, 1, [=](store::Test_Record& r) {
             r.Test_Date = r.Graph_Date = key.left(4) + u'/' + key.mid(4, 2) + u'/' + key.mid(6, 2);
             r.Height = QStringLiteral("170");
             r.Weight = QStringLiteral("60");
             r.Age = QStringLiteral("50");
             r.Sex = qint16(sex);
             r.Walk_Distance = QStringLiteral("400");
             r.Ref_Distance_Formula = qint16(formula);
             r.Walk_Start_Text = QStringLiteral("歩行開始時刻 ：10時03分00秒");
             // The Borg layout of the program's own saves, which an opening keeps as it is.
             r.Borg_Chest[75] = 21;
             if (edit) {
                 edit(r);
             }
         }});
}

// The main window over the data folder, the references shown, the test `base` opened by a
// double click on its graph-date cell.
Form2& openedWalk(const QString& base) {
    Form2& f = testsupport::historyWindow();
    g_Show_Ref_Distance = 1;
    Module1::Settings_File_Put();
    testsupport::showHistoryPage(f);
    EXPECT_TRUE(testsupport::openGridRow(*f.history().vsFlexGrid2, testsupport::historyRow(f, base),
                                         kOtherGraphDateColumn));
    EXPECT_EQ(g_Opened_Test_File, base);
    return f;
}

// Enter in the walking-distance box of the test-data screen, which works the reference
// distance out again.
void enterDistance(Form2& f) {
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    ASSERT_TRUE(testsupport::click(f.SSPanel10[kTestDataScreen]));
    if (f.SSTab4->tab() != 0) {
        ASSERT_TRUE(testsupport::pressTab(*f.SSTab4, 0));
    }
    ASSERT_TRUE(testsupport::click(f.testData().Text9[3]));
    testsupport::pressKey(Qt::Key_Return);
}

// Drives the change window once it is active: a new name typed and confirmed and "変  更"
// pressed, or "閉じる" pressed when no name is given.
class ChangeWindowDriver {
public:
    explicit ChangeWindowDriver(const QString& newName) {
        QObject::connect(&m_timer, &QTimer::timeout, [this, newName] {
            if (done || !Forms::Form15_Loaded() || !Forms::Form15().isModalShown() ||
                !Forms::Form15().isActiveWindow()) {
                return;
            }
            done = true;
            Form15& form = Forms::Form15();
            shownName = store::trimBlanks(form.Text2[1].text());
            if (newName.isEmpty()) {
                EXPECT_TRUE(testsupport::click(form.SSCommand12[1]));
                return;
            }
            EXPECT_TRUE(testsupport::click(form.Text2[1]));
            testsupport::pressKey(Qt::Key_A, Qt::ControlModifier);
            testsupport::typeText(newName);
            testsupport::pressKey(Qt::Key_Return);
            EXPECT_TRUE(testsupport::click(form.SSCommand12[0]));
        });
        m_timer.start(20);
    }
    bool done = false;
    QString shownName;

private:
    QTimer m_timer;
};

class OtherFileRecord : public testing::Test {
protected:
    void SetUp() override {
        g_Data_Folder = QDir::currentPath() + QStringLiteral("/data/");
        QDir().mkpath(g_Data_Folder);
        // No distance typed yet in this test's windows.
        g_Distance_Entered = 0;
    }
    // The next test's windows start without this test's opened patient.
    void TearDown() override { g_Test_File_Loaded = 0; }
};

}  // namespace

// The change window opened on another row reads that row's file into a record of its own:
// closed unchanged or confirmed with a new name, the shown test keeps its formula. By height
// (formula I): (454 - 0.87 * 50 - 0.66 * 60) * 170 / 100 = 630.53 -> "630.5", and
// 400 / 630.5 = 63.4 %; the other test's formula II would give 621.3 m and 64.3 %.
TEST_F(OtherFileRecord, TheChangeWindowOnAnotherRowLeavesTheShownTest) {
    const QString shown = historyBase("Aoki", "20200501100000");
    const QString other = historyBase("Baba", "20200502100000");
    const QString renamed = historyBase("Bando", "20200502100000");
    struct Case {
        const char* newName;
        QStringList changed;
    };
    const Case cases[] = {{"", {}},
                          {"Bando",
                           {inData(other, ".KDF"), inData(other, ".KPF"), inData(renamed, ".KDF"),
                            inData(renamed, ".KPF")}}};
    for (const Case& c : cases) {
        QDir(g_Data_Folder).removeRecursively();
        QDir().mkpath(g_Data_Folder);
        writeWalk("Aoki", "20200501100000", 1, 0);
        writeWalk("Baba", "20200502100000", 0, 0);
        Form2& f = openedWalk(shown);
        ASSERT_EQ(f.testData().Label40[2].caption(), QStringLiteral("630.5±82"));
        ASSERT_EQ(f.testData().Label40[3].caption(), QStringLiteral("63.4"));
        const QByteArray shownRecord = store::encodeTestRecord(Test_Record);
        const testsupport::FolderFiles before = programFiles();

        testsupport::pressListedTest(f, testsupport::historyRow(f, other));
        testsupport::NoticeAnswerer notices;
        testsupport::QuestionAnswerer yes(1);
        ChangeWindowDriver driver(QString::fromUtf8(c.newName));
        ASSERT_TRUE(testsupport::click(f.history().SSCommand1[kPatientChangeButton]));
        ASSERT_TRUE(driver.done);
        EXPECT_EQ(driver.shownName, QStringLiteral("Baba"));
        EXPECT_TRUE(store::encodeTestRecord(Test_Record) == shownRecord) << c.newName;

        enterDistance(f);
        EXPECT_EQ(f.testData().Label40[2].caption(), QStringLiteral("630.5±82")) << c.newName;
        EXPECT_EQ(f.testData().Label40[3].caption(), QStringLiteral("63.4")) << c.newName;
        const testsupport::FolderFiles after = programFiles();
        EXPECT_EQ(changedFiles(before, after), c.changed) << c.newName;
        if (!c.changed.isEmpty()) {
            EXPECT_EQ(after.at(inData(renamed, ".KDF")), before.at(inData(other, ".KDF")));
        }
        g_Test_File_Loaded = 0;
    }
}

// The recording starts 179 s before the walk start of a 3-minute rest, so the test keeps a rest
// shortfall of 1 s. Renamed in the change window and saved twice without an edit, the file pair
// is written under the new name with the shortfall and the walk start as they were: the press
// that chose the row for the change window is no opening, and leaves the shortfall to the test.
TEST_F(OtherFileRecord, SavesAfterARenameWriteTheShortfallTheTestHolds) {
    const QString oldBase = historyBase("Yamada", "20200501100000");
    const QString newBase = historyBase("Hanako", "20200501100000");
    const QString walkStart = QStringLiteral("歩行開始時刻 ：10時02分59秒");
    writeWalk("Yamada", "20200501100000", 1, 0, [&](store::Test_Record& r) {
        r.Walk_Start_Text = walkStart;
        r.Pre_Rest_Shortfall = 1;
    });
    writeWalk("Other", "20200502100000", 0, 0);
    Form2& f = openedWalk(oldBase);
    const testsupport::FolderFiles before = programFiles();
    testsupport::NoticeAnswerer notices;
    testsupport::QuestionAnswerer yes(1);

    testsupport::pressListedTest(f, testsupport::historyRow(f, oldBase));
    ChangeWindowDriver rename(QStringLiteral("Hanako"));
    ASSERT_TRUE(testsupport::click(f.history().SSCommand1[kPatientChangeButton]));
    ASSERT_TRUE(rename.done);
    for (int save = 0; save < 2; ++save) {
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        ASSERT_TRUE(testsupport::click(f.SSPanel10[kGraphScreen]));
        ASSERT_TRUE(testsupport::click(*f.graph().Command6));
        const store::Test_Record r =
            store::decodeTestRecord(programFiles().at(inData(newBase, ".KPF")));
        EXPECT_EQ(r.Pre_Rest_Shortfall, 1) << "save " << save;
        EXPECT_EQ(store::trimBlanks(r.Walk_Start_Text), walkStart) << "save " << save;
        EXPECT_EQ(store::trimBlanks(r.Patient_Name), QStringLiteral("Hanako"));
    }
    EXPECT_EQ(yes.asked, (QStringList{" 名前変更", " 保存・登録", " 保存・登録"}));
    EXPECT_TRUE(notices.lines.isEmpty()) << notices.lines.join('|').toStdString();
    const testsupport::FolderFiles after = programFiles();
    EXPECT_EQ(changedFiles(before, after),
              (QStringList{inData(newBase, ".KDF"), inData(newBase, ".KPF"),
                           inData(oldBase, ".KDF"), inData(oldBase, ".KPF")}));
    EXPECT_EQ(after.count(inData(oldBase, ".KPF")), 0u);
    EXPECT_EQ(after.at(inData(newBase, ".KDF")), before.at(inData(oldBase, ".KDF")));
}

namespace {

// The row of the registration window's list that names the patient; 0 when none does.
int registrationRow(Form9& form, const QString& name) {
    for (int r = 1; r < form.vsFlexGrid3->rows(); ++r) {
        if (store::trimBlanks(form.vsFlexGrid3->textMatrix(r, 2)) == name) {
            return r;
        }
    }
    return 0;
}

}  // namespace

// The registration window beside a shown test: a press on another patient's row shows that
// patient in the window alone, and a delete of a pre-registered patient takes the file out of
// the main window's history list too. The shown test keeps its record and its sex (a woman's
// test, the pressed patient a man).
TEST_F(OtherFileRecord, TheRegistrationWindowLeavesTheShownTestAndRefreshesTheHistory) {
    const QString shown = historyBase("Aoki", "20200501100000");
    const QString registered = historyBase("Chiba", "20200601090000");
    writeWalk("Aoki", "20200501100000", 1, 1);
    writeWalk("Baba", "20200502100000", 0, 0);
    testsupport::writeHistoryPatientFile("Chiba", "20200601090000", "yyyy/mm/dd");
    Form2& f = openedWalk(shown);
    ASSERT_EQ(g_Sex, 1);
    ASSERT_GT(testsupport::historyRow(f, registered), 0);
    const QByteArray shownRecord = store::encodeTestRecord(Test_Record);
    const testsupport::FolderFiles before = programFiles();
    testsupport::NoticeAnswerer notices;
    testsupport::QuestionAnswerer yes(1);

    // The launcher opens the window while the main window is hidden behind it.
    f.hide();
    Form9& form = Forms::Form9();
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_TRUE(testsupport::click(form.Command16[3]));
    ASSERT_TRUE(testsupport::pressGridRow(*form.vsFlexGrid3, registrationRow(form, "Baba")));
    EXPECT_EQ(store::trimBlanks(form.Text2[1].text()), QStringLiteral("Baba"));
    EXPECT_TRUE(form.SSOption2[0].value());
    ASSERT_TRUE(testsupport::click(form.Command16[2]));
    ASSERT_TRUE(testsupport::pressGridRow(*form.vsFlexGrid3, registrationRow(form, "Chiba")));
    ASSERT_TRUE(testsupport::click(form.Command16[5]));
    EXPECT_EQ(yes.secondLines, QStringList{"名前　[　Chiba　] を削除します。 "});
    ASSERT_TRUE(testsupport::click(form.Command16[4]));
    f.show();

    EXPECT_EQ(testsupport::historyRow(f, registered), 0);
    EXPECT_GT(testsupport::historyRow(f, shown), 0);
    EXPECT_TRUE(store::encodeTestRecord(Test_Record) == shownRecord);
    EXPECT_EQ(g_Sex, 1);
    EXPECT_TRUE(f.testData().SSOption2[1].value());
    EXPECT_EQ(changedFiles(before, programFiles()), QStringList{inData(registered, ".KPF")});
}

// Deleting the shown test from the history list resets the analysis screen: the test-data page
// keeps no walking speed of the deleted test's 400 m in 6 minutes (66.7 m, 4.0 km), as it keeps
// no distance.
TEST_F(OtherFileRecord, TheResetScreenShowsNoSpeedsOfTheLastTest) {
    const QString shown = historyBase("Aoki", "20200501100000");
    writeWalk("Aoki", "20200501100000", 1, 0);
    writeWalk("Baba", "20200502100000", 1, 0);
    Form2& f = openedWalk(shown);
    ASSERT_EQ(f.testData().Label40[6].caption(), QStringLiteral("66.7 m"));
    ASSERT_EQ(f.testData().Label40[7].caption(), QStringLiteral("4.0 km"));
    const testsupport::FolderFiles before = programFiles();

    testsupport::NoticeAnswerer notices;
    testsupport::QuestionAnswerer yes(1);
    testsupport::pressListedTest(f, testsupport::historyRow(f, shown));
    ASSERT_TRUE(testsupport::click(f.history().SSCommand1[1]));
    ASSERT_FALSE(yes.asked.isEmpty());
    ASSERT_TRUE(testsupport::click(f.SSPanel10[kTestDataScreen]));
    EXPECT_EQ(f.testData().Text9[3].text(), QString());
    EXPECT_EQ(f.testData().Label40[6].caption(), QString());
    EXPECT_EQ(f.testData().Label40[7].caption(), QString());
    EXPECT_EQ(changedFiles(before, programFiles()),
              (QStringList{inData(shown, ".KDF"), inData(shown, ".KPF")}));
}

// A patient registered in the registration window while a stored test is shown: the new
// patient's file is the current one, and the test left on the main window, its dates and
// entries reset, is no longer saved over its own file. The save button is off, and a press on
// it writes nothing: the stored test keeps its test date and reception date.
TEST_F(OtherFileRecord, ARegistrationLeavesTheShownTestUnsaved) {
    const QString shown = historyBase("Aoki", "20200501100000");
    writeWalk("Aoki", "20200501100000", 1, 0);
    Form2& f = openedWalk(shown);
    ASSERT_TRUE(f.graph().Command6->enabled());
    testsupport::NoticeAnswerer notices;
    testsupport::QuestionAnswerer yes(1);

    // The launcher opens the window while the main window is hidden behind it.
    f.hide();
    Form9& form = Forms::Form9();
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_TRUE(testsupport::click(form.Text2[1]));
    testsupport::typeText(QStringLiteral("Dan"));
    testsupport::pressKey(Qt::Key_Return);
    ASSERT_TRUE(testsupport::click(form.SSCommand4[0]));
    const QStringList registered =
        QDir(g_Data_Folder).entryList({QStringLiteral("Dan-*.KPF")}, QDir::Files);
    ASSERT_EQ(registered.size(), 1) << yes.asked.join(u'|').toStdString();
    ASSERT_EQ(g_Test_File + QStringLiteral(".KPF"), registered[0]);
    ASSERT_TRUE(testsupport::click(form.Command16[4]));
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    const testsupport::FolderFiles before = programFiles();
    const int asked = int(yes.asked.size());

    ASSERT_TRUE(testsupport::click(f.SSPanel10[kGraphScreen]));
    EXPECT_FALSE(f.graph().Command6->enabled());
    // The press reaches a button that is off.
    testsupport::click(*f.graph().Command6);
    // Leaving the test-data page asks nothing to save either.
    ASSERT_TRUE(testsupport::click(f.SSPanel10[kTestDataScreen]));
    ASSERT_TRUE(testsupport::click(f.SSPanel10[kGraphScreen]));
    EXPECT_EQ(int(yes.asked.size()), asked) << yes.firstLines.join(u'|').toStdString();
    EXPECT_EQ(changedFiles(before, programFiles()), QStringList{});
    EXPECT_TRUE(notices.lines.isEmpty()) << notices.lines.join(u'|').toStdString();
}
