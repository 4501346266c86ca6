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
#include "mainwindow/Form2.h"
#include "patients/Form15.h"
#include "patients/Form9.h"
#include "settings/ParamSave.h"
#include "shell/Globals.h"
#include "store/Globals.h"
#include "store/ParamGlobals.h"
#include "store/TestRecord.h"
#include "store/TimeText.h"

namespace {

using testsupport::changedFiles;
using testsupport::folderFiles;
using testsupport::historyBase;

constexpr int kGraphDateColumn = 10;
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
    EXPECT_TRUE(testsupport::openGridRow(*f.vsFlexGrid2, testsupport::historyRow(f, base),
                                         kGraphDateColumn));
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
    ASSERT_TRUE(testsupport::click(f.Text9[3]));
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
    const Case cases[] = {
        {"", {}}, {"Bando", {other + ".KDF", other + ".KPF", renamed + ".KDF", renamed + ".KPF"}}};
    for (const Case& c : cases) {
        QDir(g_Data_Folder).removeRecursively();
        QDir().mkpath(g_Data_Folder);
        writeWalk("Aoki", "20200501100000", 1, 0);
        writeWalk("Baba", "20200502100000", 0, 0);
        Form2& f = openedWalk(shown);
        ASSERT_EQ(f.Label40[2].caption(), QStringLiteral("630.5±82"));
        ASSERT_EQ(f.Label40[3].caption(), QStringLiteral("63.4"));
        const QByteArray shownRecord = store::encodeTestRecord(Test_Record);
        const testsupport::FolderFiles before = folderFiles(g_Data_Folder);

        testsupport::pressListedTest(f, testsupport::historyRow(f, other));
        testsupport::NoticeAnswerer notices;
        testsupport::QuestionAnswerer yes(1);
        ChangeWindowDriver driver(QString::fromUtf8(c.newName));
        ASSERT_TRUE(testsupport::click(f.SSCommand1[kPatientChangeButton]));
        ASSERT_TRUE(driver.done);
        EXPECT_EQ(driver.shownName, QStringLiteral("Baba"));
        EXPECT_TRUE(store::encodeTestRecord(Test_Record) == shownRecord) << c.newName;

        enterDistance(f);
        EXPECT_EQ(f.Label40[2].caption(), QStringLiteral("630.5±82")) << c.newName;
        EXPECT_EQ(f.Label40[3].caption(), QStringLiteral("63.4")) << c.newName;
        const testsupport::FolderFiles after = folderFiles(g_Data_Folder);
        EXPECT_EQ(changedFiles(before, after), c.changed) << c.newName;
        if (!c.changed.isEmpty()) {
            EXPECT_EQ(after.at(renamed + ".KDF"), before.at(other + ".KDF"));
        }
        g_Test_File_Loaded = 0;
    }
}
