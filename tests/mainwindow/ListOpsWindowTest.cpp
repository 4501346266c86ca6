/*
 * Drives the history list of the main window as an operator would: searching, sorting, choosing a
 * folder, copying, deleting and printing. Each test writes small record and sample files into the
 * data folder, lists them, presses real controls and then compares the grid, the questions asked
 * and the files on disk. Dialogs are modal and block the press that opens them, so timer-driven
 * answerers must be alive before that press. The chosen test is held in globals shared by the
 * window and the tests, which the fixture resets. Many cases check that the chosen test stays the
 * same while rows move.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTest>
#include <QTimer>

#include "FolderSnapshot.h"
#include "HistoryFolder.h"
#include "MainWindowSupport.h"
#include "NoticeAnswerer.h"
#include "PdfProbe.h"
#include "ScreenPress.h"
#include "TestFolder.h"
#include "common/HistoryGlobals.h"
#include "common/LiveGlobals.h"
#include "common/MS_Form4.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/Module1_TestList.h"
#include "mainwindow/TestPairCopy.h"
#include "platform/Beep.h"
#include "platform/MsgBox.h"
#include "reports/ActiveReport3.h"
#include "reports/ReportWindow.h"
#include "store/ShownTest.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"
#include "store/TimeText.h"

namespace {

// Colours are 0xBBGGRR with red in the low byte: 255 is pure red, 32768 (0x008000) is green, and
// 0x0080FF has red 255 and green 128.
constexpr std::uint32_t listOpsRed = 255;
constexpr std::uint32_t listOpsGreen = 32768;
constexpr std::uint32_t listOpsOrange = 0x0080FF;
constexpr std::uint32_t listOpsChosen = 0xC0E0FF;

// One test to store. base is "name-key" and becomes the file name; the dates are kept as text, so
// a test can store an unfilled or oddly written one.
struct listOpsTest {
    const char* base;
    const char* id;
    const char* reception;
    const char* testDate;
    const char* graphDate;
};

// A stored test: its record, and samples unless told otherwise.
void listOpsWrite(const QString& folder, const listOpsTest& t, bool samples = true) {
    store::Test_Record r;
    const QString base = QString::fromUtf8(t.base);
    // The split is at the last hyphen, so a name may contain hyphens itself: "A-20200101093000"
    // gives the name "A" and the key 20200101093000.
    r.Patient_Name = base.left(base.lastIndexOf(u'-'));
    r.Patient_ID = QString::fromUtf8(t.id);
    r.Doctor = QStringLiteral("佐藤");
    r.Reception_Date = QString::fromUtf8(t.reception);
    r.Test_Date = QString::fromUtf8(t.testDate);
    r.Graph_Date = QString::fromUtf8(t.graphDate);
    // The key is kept as a double; its 14 digits are far below 2^53, so it stays exact.
    r.File_Key = base.mid(base.lastIndexOf(u'-') + 1).toDouble();
    QDir().mkpath(folder);
    ASSERT_TRUE(store::writeTestRecordFile(folder + base + ".KPF", r));
    if (samples) {
        // The content names its own test, so a copied file can be traced to its source.
        testsupport::writeFile(folder + base + ".KDF", "samples of " + base.toUtf8());
    }
}

// Presses OK (1) or キャンセル (0) on every four-line box while it lives.
class listOpsFourLineAnswerer {
public:
    // The timer fires inside the modal box's own event loop while the press that opened it is
    // still waiting. The captions are read before the click, because the click closes the box.
    explicit listOpsFourLineAnswerer(int answer) {
        QObject::connect(&m_timer, &QTimer::timeout, [this, answer] {
            if (Forms::MS_Form4_Loaded() && Forms::MS_Form4().isModalShown()) {
                asked << Forms::MS_Form4().Label1[3].caption();
                named << Forms::MS_Form4().Label1[2].caption();
                testsupport::click(answer == 1 ? *Forms::MS_Form4().はい
                                               : *Forms::MS_Form4().キャンセル);
            }
        });
        m_timer.start(5);
    }
    QStringList asked;
    // The line that names the test to copy.
    QStringList named;

private:
    // A member, so polling ends with the answerer. The callback holds this, so the object must
    // stay in place while it lives.
    QTimer m_timer;
};

// Stands in for the real drive, so that free space is a number the test sets. A folder counts as
// readable and writable when it exists.
class listOpsStorage : public mainwindow::StorageQuery {
public:
    // 2^40 bytes, ample for these files; the test on drive space lowers it.
    qint64 free = qint64(1) << 40;
    qint64 freeBytes(const QString&) const override { return free; }
    bool writable(const QString& folder) const override { return QFileInfo(folder).isDir(); }
    bool readable(const QString& folder) const override { return QFileInfo(folder).isDir(); }
};

// Starts each test from the same state: the globals outlive a test, so a row, file or folder
// chosen by an earlier one has to be cleared here. The history list is on tab 2 of SSTab1.
class ListOpsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        form = &testsupport::startedMainWindow();
        g_Start_Dir = QDir::currentPath();
        g_Data_Folder = g_Start_Dir + "/data/";
        g_Selected_Folder.clear();
        g_Hist_Sort_Toggle = 0;
        g_List_Saved_Row = 0;
        g_List_Row = 0;
        g_File_Key = 0;
        g_File_Patient_Name.clear();
        g_File_Base_Name.clear();
        g_Selected_Folder_Listed = 0;
        g_Live_Running = 0;
        mainwindow::setCopyStorage(&storage);
        form->Tab1_Click_Skip = 1;
        form->SSTab1->setTab(2);
    }
    // The storage is a member of this fixture, so the pointer to it must be withdrawn before the
    // fixture is destroyed.
    void TearDown() override { mainwindow::setCopyStorage(nullptr); }

    // The texts of one column from top to bottom. Row 0 is the header and is left out, so entry 0
    // of the result is grid row 1.
    QStringList column(int c) const {
        QStringList texts;
        for (int r = 1; r < grid().rows(); ++r) {
            texts << grid().textMatrix(r, c);
        }
        return texts;
    }
    platform::VSFlexGrid& grid() const { return *form->history().vsFlexGrid2; }

    // A press on a list row, as the operator makes it; a test stored without its samples is
    // pressed with the invalid-file notice, which is answered.
    void pressRow(int row) {
        // Lives for this one press, so its notice does not mix with those a test collects itself.
        testsupport::NoticeAnswerer invalidFile;
        testsupport::pressListedTest(*form, row);
    }
    // A press on a control of the history page on the screen.
    void press(QWidget& control) {
        testsupport::showHistoryPage(*form);
        EXPECT_TRUE(testsupport::click(control));
    }
    // The search criterion taken from its list: the box clicked, its list opened with F4, the
    // entry reached with the arrow keys and taken with Enter.
    void chooseCriterion(const QString& criterion) {
        platform::ComboBox& box = *form->history().Combo6;
        const int wanted = box.findText(criterion);
        // A fatal failure leaves only this helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_GE(wanted, 0) << criterion.toStdString();
        press(box);
        // An answered box may leave the window inactive; the clinician's click takes it back.
        if (!form->isActiveWindow()) {
            form->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(form));
            press(box);
        }
        testsupport::pressKey(Qt::Key_F4);
        QAbstractItemView& list = *box.view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list.window()));
        // The step limit ends the loop if the list does not react to the keys; the check of the
        // box's text then fails instead of the test hanging. With no current entry the row is -1,
        // so the first key is Down.
        for (int step = 0; step <= box.listCount() && list.currentIndex().row() != wanted; ++step) {
            testsupport::pressKey(list.currentIndex().row() < wanted ? Qt::Key_Down : Qt::Key_Up);
        }
        testsupport::pressKey(Qt::Key_Return);
        ASSERT_EQ(box.text(), criterion);
    }

    Form2* form = nullptr;
    listOpsStorage storage;
};

// "12" matches the beginning of an ID: 123, 12 and 125 are found, while 012 is not, although it
// contains the digits.
TEST_F(ListOpsWindow, IdSearchFindsTheIdsThatBeginWithItColouredByKind) {
    const listOpsTest tests[] = {
        {"A-20200101093000", "123", "2020/01/02", "2020/01/01", "2020/01/03"},
        {"B-20200201093000", "012", "2020/02/02", "2020/02/01", ""},
        {"C-20200301093000", "12", "2020/03/02", "yyyy/mm/dd", ""},
        {"D-20200401093000", "125", "2020/04/02", "2015-03-02", "2020/04/03"},
    };
    for (const listOpsTest& t : tests) {
        listOpsWrite(g_Data_Folder, t);
    }
    press(form->history().SSPanel17[0]);
    ASSERT_NO_FATAL_FAILURE(chooseCriterion("ID"));
    form->history().Text5->setText("12");
    press(form->history().SSCommand17[0]);

    // Newest key first: D (April), C (March), A (January). The numbers in column 0 count the found
    // rows, not the whole folder.
    EXPECT_EQ(column(1), (QStringList{"125", "12", "123"}));
    EXPECT_EQ(column(0), (QStringList{" 1", " 2", " 3"}));
    EXPECT_EQ(form->Label59[0].caption(), "該当ファイル数　〔　 3  〕");
    EXPECT_EQ(g_List_File_Count, 3);
    // Row 1 is D with the test date 2015-03-02: its ID is green. Row 2 is C with an unfilled test
    // date: column 5 is red. The orange of column 10 marks D and A, the found tests with a graph
    // date.
    EXPECT_EQ(grid().cellForeColorAt(1, 1), listOpsGreen);
    EXPECT_EQ(grid().cellForeColorAt(1, 10), listOpsOrange);
    EXPECT_EQ(grid().cellForeColorAt(2, 5), listOpsRed);
    EXPECT_EQ(grid().cellForeColorAt(3, 2), 0u);
    EXPECT_EQ(grid().cellForeColorAt(3, 10), listOpsOrange);

    // The frame stays open; closing it lists the whole folder again.
    press(form->history().SSCommand17[1]);
    EXPECT_EQ(column(1).size(), 4);
    EXPECT_FALSE(form->Frame9[0].visible());
}

TEST_F(ListOpsWindow, StaffCriterionOffersThePickListAndFindsByIt) {
    listOpsWrite(g_Data_Folder, {"A-20200101093000", "1", "2020/01/02", "2020/01/01", ""});
    g_Pick_Lists[1][1] = "佐藤";
    g_Pick_Lists[1][2] = "高橋";
    // The emptied third slot leaves two names on offer.
    g_Pick_Lists[1][3].clear();
    press(form->history().SSPanel17[0]);
    ASSERT_NO_FATAL_FAILURE(chooseCriterion("担当 医師"));
    ASSERT_TRUE(form->history().Combo8->visible());
    EXPECT_EQ(form->history().Combo8->listCount(), 2);
    EXPECT_EQ(form->history().Combo8->text(), "佐藤");
    press(form->history().SSCommand17[0]);
    // listOpsWrite stores 佐藤 as the doctor, which is the first entry of the pick list and so the
    // one searched for.
    EXPECT_EQ(column(1), QStringList{"1"});

    // A typed value is cut to 20 bytes on Enter: 11 full-width characters become 10.
    form->history().Combo8->setText("あいうえおかきくけこさ");
    press(*form->history().Combo8);
    testsupport::pressKey(Qt::Key_Return);
    EXPECT_EQ(form->history().Combo8->text(), "あいうえおかきくけこ");
}

TEST_F(ListOpsWindow, SortAlternatesByThePressedColumnAndSwitchingOffRestoresTheOrder) {
    listOpsWrite(g_Data_Folder, {"A-20200101093000", "1", "2020/03/02", "2020/01/01", ""});
    listOpsWrite(g_Data_Folder, {"B-20200201093000", "2", "2020/01/02", "2020/02/01", ""});
    listOpsWrite(g_Data_Folder, {"C-20200301093000", "3", "2020/02/02", "2020/03/01", ""});
    Module1::kensa_File_Show();
    ASSERT_EQ(column(1), (QStringList{"3", "2", "1"}));
    // With the switch off a press on a header sorts nothing.
    press(form->Label59[2]);
    // One press switches sorting on and the next switches it off again, so the header press below
    // meets a switch that was really used.
    press(form->Label59[2]);
    ASSERT_EQ(form->Label59[2].caption(), "Sort off");
    EXPECT_TRUE(testsupport::pressGridHeader(grid(), 5));
    EXPECT_EQ(column(1), (QStringList{"3", "2", "1"}));

    press(form->Label59[2]);
    EXPECT_EQ(form->Label59[2].caption(), "Sort on");
    EXPECT_TRUE(form->Label22[3].visible());
    EXPECT_TRUE(testsupport::pressGridHeader(grid(), 5));
    // The first sort is ascending by reception date: January is B, February is C, March is A,
    // hence the IDs 2, 3, 1.
    EXPECT_EQ(column(5), (QStringList{"2020/01/02", "2020/02/02", "2020/03/02"}));
    EXPECT_EQ(column(1), (QStringList{"2", "3", "1"}));
    EXPECT_EQ(form->Label22[3].caption(), "[  受付日 を 昇順表示  ]");
    // The toggle does not depend on the column.
    EXPECT_TRUE(testsupport::pressGridHeader(grid(), 1));
    // This is the second header press, so it sorts descending, although it is the first on this
    // column.
    EXPECT_EQ(column(1), (QStringList{"3", "2", "1"}));
    EXPECT_EQ(form->Label22[3].caption(), "[  ID を 降順表示  ]");
    EXPECT_TRUE(testsupport::pressGridHeader(grid(), 0));
    EXPECT_FALSE(form->Label22[3].visible()) << "an ascending sort by 番号";

    // The rows keep their own files: pressing the sorted first row chooses its test.
    pressRow(1);
    // Ascending by number puts the newest test, C, back on row 1.
    EXPECT_EQ(g_File_Base_Name, "C-20200301093000");

    press(form->Label59[2]);
    EXPECT_EQ(form->Label59[2].caption(), "Sort off");
    // Switching off returns to newest first and clears the caption that named the sort.
    EXPECT_EQ(column(1), (QStringList{"3", "2", "1"}));
    EXPECT_EQ(form->Label22[3].caption(), "");
}

// No row is pressed here, so the remembered row number alone decides. Row 2 of two is selected
// again; 9 lies beyond the list and falls back to row 1.
TEST_F(ListOpsWindow, ClosingTheSearchSelectsTheRememberedRowAgain) {
    for (const char* base : {"A-20200101093000", "B-20200201093000"}) {
        listOpsWrite(g_Data_Folder, {base, "1", "2020/01/02", "2020/01/01", ""});
    }
    Module1::kensa_File_Show();
    for (const auto& [saved, expectedRow] : {std::pair{2, 2}, std::pair{9, 1}}) {
        press(form->history().SSPanel17[0]);
        // Set while the search is open, so that closing it works from this value.
        g_List_Saved_Row = saved;
        press(form->history().SSCommand17[1]);
        EXPECT_EQ(g_List_Row, expectedRow);
        EXPECT_EQ(grid().cellBackColorAt(expectedRow, 11), listOpsChosen);
        // With two rows, 3 - expectedRow is the other one: 2 gives 1 and 1 gives 2.
        EXPECT_NE(grid().cellBackColorAt(3 - expectedRow, 1), listOpsChosen);
    }
}

// Answers the folder dialog with folder once it is up, while it lives.
class listOpsFolderAnswerer {
public:
    // The dialog runs its own event loop inside the press, where this timer finds it as the active
    // modal widget. Until then each tick does nothing.
    explicit listOpsFolderAnswerer(const QString& folder) {
        QObject::connect(&m_timer, &QTimer::timeout, [this, folder] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                return;
            }
            // Stopped before the dialog is accepted, so that no later tick answers a second time.
            m_timer.stop();
            answered = true;
            dialog->selectFile(folder);
            // accept() is protected in QFileDialog and public in QDialog. The call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept();
        });
        m_timer.start(5);
    }
    bool answered = false;

private:
    QTimer m_timer;
};

// Walks through one whole session with a second folder: choose it, copy A into it, list it, copy Z
// back, and close. The direction of a copy follows the folder that is listed at the time.
TEST_F(ListOpsWindow, ChosenFolderListsItsTestsAndCopiesGoBothWays) {
    listOpsWrite(g_Data_Folder, {"A-20200101093000", "1", "2020/01/02", "2020/01/01", ""});
    const QString other = testsupport::pathInProgramFolder("other");
    listOpsWrite(other + "/", {"Z-20210101093000", "9", "2021/01/02", "2021/01/01", ""});
    Module1::kensa_File_Show();

    press(form->history().SSCommand1[5]);
    EXPECT_TRUE(form->Frame9[3].visible());
    EXPECT_FALSE(form->history().SSCommand1[5].enabled());
    {
        listOpsFolderAnswerer chosen(other);
        press(form->history().SSCommand25[2]);
        EXPECT_TRUE(chosen.answered);
    }
    EXPECT_EQ(form->Label55->caption(), " " + other + "/");
    // With a folder but no test chosen, there is nothing to copy yet; pressing a row enables the
    // button.
    EXPECT_FALSE(form->history().SSCommand25[1].enabled());

    // Into the chosen folder: the pair arrives, then "終了".
    pressRow(1);
    EXPECT_TRUE(form->history().SSCommand25[1].enabled());
    {
        testsupport::NoticeAnswerer notices;
        listOpsFourLineAnswerer ok(1);
        press(form->history().SSCommand25[1]);
        EXPECT_EQ(ok.asked, QStringList{"を 選択フォルダにコピーします。"});
        EXPECT_EQ(notices.lines, QStringList{"[   　　終 了　    ]"});
    }
    EXPECT_EQ(testsupport::readFile(other + "/A-20200101093000.KDF"),
              "samples of A-20200101093000");
    EXPECT_TRUE(QFile::exists(other + "/A-20200101093000.KPF"));

    // The chosen folder listed: its tests, and a copy into the data folder.
    press(form->history().SSOption3[1]);
    EXPECT_EQ(form->Label33[18].caption(), "[ 　選択 フォルダ   ]");
    // Z and the A that was just copied, newest first, so the next press on row 1 chooses Z.
    EXPECT_EQ(column(1), (QStringList{"9", "1"}));
    pressRow(1);
    {
        platform::MsgBoxResponder okBox(platform::vbOK);
        listOpsFourLineAnswerer ok(1);
        press(form->history().SSCommand25[1]);
    }
    // The same button now copied from the chosen folder into the data folder.
    EXPECT_EQ(testsupport::readFile(g_Start_Dir + "/data/Z-20210101093000.KDF"),
              "samples of Z-20210101093000");

    // Closing asks once whether the chosen folder becomes the registered one; "いいえ" keeps
    // the old registration.
    {
        testsupport::QuestionAnswerer no(0);
        press(form->history().SSCommand25[0]);
        EXPECT_EQ(no.asked, QStringList{"  保 存"});
    }
    EXPECT_EQ(g_Selected_Folder, "");
    EXPECT_FALSE(form->Frame9[3].visible());
    EXPECT_EQ(g_Data_Folder, g_Start_Dir + "/data/");
    EXPECT_EQ(form->Label33[18].caption(), "[  検査履歴 リスト  ]");
    // The data folder is listed again and now holds Z as well.
    EXPECT_EQ(column(1), (QStringList{"9", "1"}));
}

// Adds an existing, already registered target folder, so the copy tests need no folder dialog.
class ListOpsCopy : public ListOpsWindow {
protected:
    void SetUp() override {
        // The base runs first because it clears g_Selected_Folder, which is set below.
        ListOpsWindow::SetUp();
        other = testsupport::pathInProgramFolder("other") + "/";
        QDir().mkpath(other);
        g_Selected_Folder = other;
        Module1::kensa_File_Show();
    }
    void openFrameAndPress(int row) {
        // Lists again, because the tests write their files after SetUp has listed the folder.
        Module1::kensa_File_Show();
        press(form->history().SSCommand1[5]);
        pressRow(row);
    }
    QString other;
};

TEST_F(ListOpsCopy, TooLittleRoomRefusesTheCopy) {
    listOpsWrite(g_Data_Folder, {"A-20200101093000", "1", "2020/01/02", "2020/01/01", ""});
    testsupport::writeFile(g_Data_Folder + "A-20200101093000.KDF", QByteArray(1'000'000, 'x'));
    // One byte short: the copy needs 1,004,000 bytes free, which is 4,000 more than the samples
    // file alone.
    storage.free = 1'003'999;
    openFrameAndPress(1);
    press(form->history().SSCommand25[1]);
    EXPECT_EQ(form->Frame9[2].caption(), "[     ドライブの容量不足です。   ]");
    // The refusal also disables the copy and delete buttons, and nothing has been written.
    EXPECT_FALSE(form->history().SSCommand25[1].enabled());
    EXPECT_FALSE(form->history().SSCommand1[1].enabled());
    EXPECT_TRUE(QDir(other).isEmpty());

    storage.free = 1'004'000;
    // Pressing the row again makes the copy button usable; with exactly 1,004,000 bytes free the
    // copy goes through and the message is cleared.
    pressRow(1);
    testsupport::NoticeAnswerer notices;
    listOpsFourLineAnswerer ok(1);
    press(form->history().SSCommand25[1]);
    EXPECT_EQ(form->Frame9[2].caption(), "");
    EXPECT_EQ(QFileInfo(other + "A-20200101093000.KDF").size(), 1'000'000);
}

TEST_F(ListOpsCopy, WithoutAChosenFolderNothingIsCopied) {
    listOpsWrite(g_Data_Folder, {"A-20200101093000", "1", "2020/01/02", "2020/01/01", ""});
    g_Selected_Folder.clear();
    openFrameAndPress(1);
    listOpsFourLineAnswerer ok(1);
    press(form->history().SSCommand25[1]);
    EXPECT_EQ(form->Frame9[2].caption(), "[      書き込み禁止 OR ドライブが無効です。      ]");
    // The refusal comes before the confirmation box.
    EXPECT_TRUE(ok.asked.isEmpty());
    // An empty folder joined with the file name would give a path in the current directory, so
    // that place is checked too.
    EXPECT_FALSE(QFile::exists("A-20200101093000.KDF"));
}

TEST_F(ListOpsCopy, AnOlderPairInTheOtherFolderIsReplacedOnlyAfterAsking) {
    listOpsWrite(g_Data_Folder, {"A-20200101093000", "1", "2020/01/02", "2020/01/01", ""});
    // Only the samples file exists in the target, and that half of a pair is enough to raise the
    // question.
    testsupport::writeFile(other + "A-20200101093000.KDF", "older");
    openFrameAndPress(1);
    testsupport::NoticeAnswerer notices;
    listOpsFourLineAnswerer ok(1);
    {
        testsupport::QuestionAnswerer no(0);
        press(form->history().SSCommand25[1]);
        EXPECT_EQ(no.asked, QStringList{" コピー実行"});
    }
    EXPECT_EQ(testsupport::readFile(other + "A-20200101093000.KDF"), "older");
    // A "no" covers the whole pair: the record is not written beside the older samples, and no end
    // notice appears.
    EXPECT_FALSE(QFile::exists(other + "A-20200101093000.KPF"));
    EXPECT_TRUE(notices.lines.isEmpty());
    {
        testsupport::QuestionAnswerer yes(1);
        press(form->history().SSCommand25[1]);
    }
    EXPECT_EQ(testsupport::readFile(other + "A-20200101093000.KDF"), "samples of A-20200101093000");
    EXPECT_EQ(notices.lines, QStringList{"[   　　終 了　    ]"});
}

TEST_F(ListOpsCopy, AFailedCopyIsReportedAsSuchAndItsRecordStaysBehind) {
    listOpsWrite(g_Data_Folder, {"A-20200101093000", "1", "2020/01/02", "2020/01/01", ""});
    // A directory with the name of the samples file cannot be replaced by a file, so the copy
    // fails even after a "yes".
    QDir().mkpath(other + "A-20200101093000.KDF");
    openFrameAndPress(1);
    testsupport::NoticeAnswerer notices;
    testsupport::QuestionAnswerer yes(1);
    listOpsFourLineAnswerer ok(1);
    press(form->history().SSCommand25[1]);
    EXPECT_EQ(notices.lines, QStringList{"[   コピー出来ませんでした。   ]"});
    // The record is not left alone in the target without its samples.
    EXPECT_FALSE(QFile::exists(other + "A-20200101093000.KPF"));
}

TEST_F(ListOpsCopy, TheComparisonPartnerTravelsAndIsReportedAfterTheCopies) {
    listOpsWrite(g_Data_Folder, {"P-20190101093000", "1", "2019/01/02", "2019/01/01", ""});
    store::Test_Record r;
    r.Patient_Name = "P";
    r.Test_Date = "2020/01/01";
    r.File_Key = 20200101093000.0;
    r.Past_Test_State = 1;
    // The stored name is padded with blanks. Trimmed and joined with the key it gives
    // P-20190101093000, the pair written above.
    r.Past_File_Name = "P   ";
    r.Past_File_Key = 20190101093000.0;
    ASSERT_TRUE(store::writeTestRecordFile(g_Data_Folder + "P-20200101093000.KPF", r));
    openFrameAndPress(1);
    ASSERT_EQ(g_File_Base_Name, "P-20200101093000");
    testsupport::NoticeAnswerer notices;
    listOpsFourLineAnswerer ok(1);
    press(form->history().SSCommand25[1]);
    // The partner is reported first and the end notice comes last, so both copies are done by
    // then.
    EXPECT_EQ(notices.lines,
              (QStringList{"比較患者ファイルを取り込みました。  ", "[   　　終 了　    ]"}));
    EXPECT_EQ(testsupport::readFile(other + "P-20190101093000.KDF"), "samples of P-20190101093000");
    EXPECT_TRUE(QFile::exists(other + "P-20190101093000.KPF"));
}

TEST_F(ListOpsCopy, APartnerNameReachingOutOfItsFolderIsNeverFollowed) {
    // This pair really exists at the place the partner name leads to, so a copy that followed the
    // path would find it and the checks below would fail.
    listOpsWrite(testsupport::pathInProgramFolder("outside") + "/",
                 {"X-20190101093000", "1", "2019/01/02", "2019/01/01", ""});
    store::Test_Record r;
    r.Patient_Name = "P";
    r.Test_Date = "2020/01/01";
    r.File_Key = 20200101093000.0;
    r.Past_Test_State = 1;
    r.Past_File_Name = "../outside/X";
    r.Past_File_Key = 20190101093000.0;
    // The record is written directly here, so the data folder has to be created first.
    QDir().mkpath(g_Data_Folder);
    ASSERT_TRUE(store::writeTestRecordFile(g_Data_Folder + "P-20200101093000.KPF", r));
    openFrameAndPress(1);
    testsupport::NoticeAnswerer notices;
    listOpsFourLineAnswerer ok(1);
    press(form->history().SSCommand25[1]);
    EXPECT_EQ(notices.lines, QStringList{"[   　　終 了　    ]"});
    // The chosen record arrives alone: it has no samples of its own, and no partner was brought
    // along or reported.
    EXPECT_EQ(QDir(other).entryList(QDir::Files), QStringList{"P-20200101093000.KPF"});
}

// A and B share one key, so neither the key nor the row number alone identifies the chosen test
// once the list is sorted.
TEST_F(ListOpsCopy, AfterASortTheCopyNamesAndCopiesTheChosenTest) {
    listOpsWrite(g_Data_Folder, {"B-20200101093000", "2", "2020/01/02", "2020/01/01", ""});
    listOpsWrite(g_Data_Folder, {"A-20200101093000", "1", "2020/01/02", "2020/01/01", ""});
    Module1::kensa_File_Show();
    press(form->history().SSCommand1[5]);
    // The index in the column starts at 0 and grid rows at 1, after the header.
    const int rowOfB = column(2).indexOf("B") + 1;
    pressRow(rowOfB);
    press(form->Label59[2]);
    ASSERT_TRUE(testsupport::pressGridHeader(grid(), 2));
    ASSERT_EQ(column(2), (QStringList{"A", "B"}));
    // Taken before the copy, to show at the end that the source folder was left unchanged.
    const testsupport::FolderFiles data = testsupport::folderFiles(g_Data_Folder);
    testsupport::NoticeAnswerer notices;
    listOpsFourLineAnswerer ok(1);
    press(form->history().SSCommand25[1]);
    EXPECT_EQ(ok.named, QStringList{"名前: B   検査日: 2020/01/01"});
    EXPECT_EQ(QDir(other).entryList(QDir::Files),
              (QStringList{"B-20200101093000.KDF", "B-20200101093000.KPF"}));
    EXPECT_TRUE(testsupport::changedFiles(data, testsupport::folderFiles(g_Data_Folder)).isEmpty());
}

TEST_F(ListOpsWindow, DeletingTheShownTestAsksTwiceAndSelectsRowOne) {
    listOpsWrite(g_Data_Folder, {"A-20200101093000", "1", "2020/01/02", "2020/01/01", ""});
    // B is stored without samples, so its record is the only file to delete.
    listOpsWrite(g_Data_Folder, {"B-20200201093000", "2", "2020/01/02", "2020/02/01", ""}, false);
    Module1::kensa_File_Show();
    pressRow(1);
    // Makes B the test that is shown. This adds the second question; elsewhere a delete asks once.
    form->Label27->setCaption("B-20200201093000");
    {
        testsupport::QuestionAnswerer no(0);
        press(form->history().SSCommand1[1]);
        // A "no" to the first question ends the delete, so the second is not asked.
        EXPECT_EQ(no.asked, QStringList{" 削除"});
    }
    EXPECT_TRUE(QFile::exists(g_Data_Folder + "B-20200201093000.KPF"));
    {
        testsupport::QuestionAnswerer yes(1);
        press(form->history().SSCommand1[1]);
        EXPECT_EQ(yes.asked, (QStringList{" 削除", " 削除"}));
    }
    EXPECT_FALSE(QFile::exists(g_Data_Folder + "B-20200201093000.KPF"));
    EXPECT_TRUE(QFile::exists(g_Data_Folder + "A-20200101093000.KDF"));
    EXPECT_EQ(column(1), QStringList{"1"});
    // After a delete the list is filled again and row 1, now A, is selected and marked.
    EXPECT_EQ(g_List_Row, 1);
    EXPECT_EQ(grid().cellBackColorAt(1, 11), listOpsChosen);

    // Without a pressed row the button only beeps.
    g_List_Row = 0;
    press(form->history().SSCommand1[1]);
    EXPECT_TRUE(QFile::exists(g_Data_Folder + "A-20200101093000.KPF"));

    // The last test goes too: the folder is empty, the list has no test to select.
    pressRow(1);
    {
        testsupport::QuestionAnswerer yes(1);
        press(form->history().SSCommand1[1]);
    }
    EXPECT_TRUE(QDir(g_Data_Folder).entryList(QDir::Files).isEmpty());
}

// The listed row that shows the patient's test.
int listOpsRowOf(const platform::VSFlexGrid& grid, const QString& name) {
    // Cells may be padded with blanks, so they are trimmed before comparing. The result 0, the
    // header row, means that no test has this name.
    for (int r = 1; r < grid.rows(); ++r) {
        if (store::trimBlanks(grid.textMatrix(r, 2)) == name) {
            return r;
        }
    }
    return 0;
}

TEST_F(ListOpsWindow, ADeleteAfterAClosedSearchRemovesTheTestItsQuestionNames) {
    listOpsWrite(g_Data_Folder, {"A-20200101093000", "1", "2020/01/02", "2020/01/01", ""});
    listOpsWrite(g_Data_Folder, {"B-20200201093000", "2", "2020/02/02", "2020/02/01", ""});
    listOpsWrite(g_Data_Folder, {"C-20200301093000", "3", "2020/03/02", "2020/03/01", ""});
    Module1::kensa_File_Show();
    ASSERT_EQ(column(2), (QStringList{"C", "B", "A"}));
    // The search finds A alone, on row 1; closed, the whole list shows A on row 3.
    press(form->history().SSPanel17[0]);
    ASSERT_NO_FATAL_FAILURE(chooseCriterion("ID"));
    form->history().Text5->setText("1");
    press(form->history().SSCommand17[0]);
    ASSERT_EQ(column(2), QStringList{"A"});
    // Chooses A by its row in the search result. On the whole list the same row number belongs to
    // C, so keeping the number would delete the wrong test.
    pressRow(1);
    press(form->history().SSCommand17[1]);
    ASSERT_EQ(column(2), (QStringList{"C", "B", "A"}));
    EXPECT_EQ(grid().cellBackColorAt(3, 11), listOpsChosen);
    EXPECT_NE(grid().cellBackColorAt(1, 11), listOpsChosen);

    const testsupport::FolderFiles before = testsupport::folderFiles(g_Data_Folder);
    {
        testsupport::QuestionAnswerer yes(1);
        press(form->history().SSCommand1[1]);
        // The number is the one A has on the whole list, 3, not the 1 it had in the search.
        EXPECT_EQ(yes.firstLines, QStringList{"番号 3"});
        EXPECT_EQ(yes.secondLines, QStringList{"名前　[　A　] を削除します。〕 "});
    }
    EXPECT_EQ(testsupport::changedFiles(before, testsupport::folderFiles(g_Data_Folder)),
              (QStringList{"A-20200101093000.KDF", "A-20200101093000.KPF"}));
    EXPECT_EQ(column(2), (QStringList{"C", "B"}));

    // A test the list no longer shows is no test to delete: the button only beeps.
    pressRow(1);
    press(form->history().SSPanel17[0]);
    ASSERT_NO_FATAL_FAILURE(chooseCriterion("ID"));
    form->history().Text5->setText("2");
    press(form->history().SSCommand17[0]);
    ASSERT_EQ(column(2), QStringList{"B"});
    const testsupport::FolderFiles searched = testsupport::folderFiles(g_Data_Folder);
    {
        // Created just before the press, so it counts no beep from the search steps above.
        platform::BeepRecorder beeps;
        testsupport::QuestionAnswerer yes(1);
        press(form->history().SSCommand1[1]);
        EXPECT_TRUE(yes.asked.isEmpty());
        EXPECT_EQ(beeps.count(), 1);
    }
    EXPECT_TRUE(
        testsupport::changedFiles(searched, testsupport::folderFiles(g_Data_Folder)).isEmpty());
}

TEST_F(ListOpsWindow, AfterASortTestsOfOneKeyKeepTheirOwnPatientsFiles) {
    listOpsWrite(g_Data_Folder, {"B-20200101093000", "2", "2020/01/02", "2020/01/01", ""});
    listOpsWrite(g_Data_Folder, {"A-20200101093000", "1", "2020/01/02", "2020/01/01", ""});
    listOpsWrite(g_Data_Folder, {"C-20200301093000", "3", "2020/03/02", "2020/03/01", ""});
    Module1::kensa_File_Show();
    // A and B have the same key and the test does not rely on their order, so the row is looked up
    // by name.
    pressRow(listOpsRowOf(grid(), "B"));
    ASSERT_EQ(g_File_Base_Name, "B-20200101093000");
    press(form->Label59[2]);
    ASSERT_EQ(form->Label59[2].caption(), "Sort on");
    ASSERT_TRUE(testsupport::pressGridHeader(grid(), 2));
    ASSERT_EQ(column(2), (QStringList{"A", "B", "C"}));
    // The chosen test's mark went with its row.
    EXPECT_EQ(grid().cellBackColorAt(2, 11), listOpsChosen);

    // Read from the grid, since the number a test was given when listed travels with its row
    // through a sort.
    const QString numberOfB = "番号 " + store::trimBlanks(grid().textMatrix(2, 0));
    testsupport::FolderFiles before = testsupport::folderFiles(g_Data_Folder);
    {
        testsupport::QuestionAnswerer yes(1);
        press(form->history().SSCommand1[1]);
        EXPECT_EQ(yes.firstLines, QStringList{numberOfB});
        EXPECT_EQ(yes.secondLines, QStringList{"名前　[　B　] を削除します。〕 "});
    }
    EXPECT_EQ(testsupport::changedFiles(before, testsupport::folderFiles(g_Data_Folder)),
              (QStringList{"B-20200101093000.KDF", "B-20200101093000.KPF"}));

    // Sorted again, the row of A holds A's files, though C's key is the same as its own.
    listOpsWrite(g_Data_Folder, {"C-20200101093000", "4", "2020/01/02", "2020/01/01", ""});
    Module1::kensa_File_Show();
    ASSERT_TRUE(testsupport::pressGridHeader(grid(), 2));
    // The second header press of this test sorts descending, which puts A on row 3, below two rows
    // named C.
    ASSERT_EQ(column(2), (QStringList{"C", "C", "A"}));
    pressRow(3);
    EXPECT_EQ(g_File_Base_Name, "A-20200101093000");
    before = testsupport::folderFiles(g_Data_Folder);
    {
        testsupport::QuestionAnswerer yes(1);
        press(form->history().SSCommand1[1]);
        EXPECT_EQ(yes.secondLines, QStringList{"名前　[　A　] を削除します。〕 "});
    }
    // Both A files are gone, and C-20200101093000 with the same key is untouched.
    EXPECT_EQ(testsupport::changedFiles(before, testsupport::folderFiles(g_Data_Folder)),
              (QStringList{"A-20200101093000.KDF", "A-20200101093000.KPF"}));
}

TEST_F(ListOpsWindow, SearchBoxesRefuseWrongKeysWithABeep) {
    press(form->history().SSPanel17[0]);
    // Typed into each box in turn; the year and month boxes come with the test-date criterion,
    // and the year's digit is in its box before the backspace takes it out.
    const struct {
        platform::ComboBox* box;
        char typed;
        bool kept;
    } cases[] = {
        {form->history().Combo6, 'I', false},     {form->history().Combo6, '1', false},
        {&form->history().Combo7[0], '2', true},  {&form->history().Combo7[1], '0', true},
        {&form->history().Combo7[0], 'a', false}, {&form->history().Combo7[1], '/', false},
        {&form->history().Combo7[0], '\b', true},
    };
    for (const auto& c : cases) {
        // The first two cases use the criterion box, which is visible from the start; the year and
        // month boxes appear once the criterion is chosen.
        if (!c.box->isVisible()) {
            ASSERT_NO_FATAL_FAILURE(chooseCriterion("検査日"));
        }
        // Read after the criterion is chosen, so only the key itself can change the text.
        const QString before = c.box->text();
        press(*c.box);
        platform::BeepRecorder beeps;
        if (c.typed == '\b') {
            testsupport::pressKey(Qt::Key_Backspace);
        } else {
            testsupport::typeText(QString(QChar(c.typed)));
        }
        // Kept means that the text changed, which holds for the backspace too. A refused key
        // leaves the text alone and beeps exactly once.
        EXPECT_EQ(c.box->text() != before, c.kept) << c.typed;
        EXPECT_EQ(beeps.count(), c.kept ? 0 : 1) << c.typed;
    }
}

TEST_F(ListOpsWindow, PatientChangeWithoutAChosenFileAsksForOne) {
    testsupport::NoticeAnswerer notices;
    press(form->history().SSCommand1[4]);
    EXPECT_EQ(notices.lines, QStringList{"患者情報を変更するファイルを選択して下さい。 "});
    // The notice does not lock the page: the delete button stays enabled.
    EXPECT_TRUE(form->history().SSCommand1[1].enabled());
}

TEST_F(ListOpsWindow, PrintedListHoldsTheSearchedRows) {
    listOpsWrite(g_Data_Folder, {"A-20200101093000", "123", "2020/01/02", "2020/01/01", ""});
    listOpsWrite(g_Data_Folder, {"B-20200201093000", "012", "2020/01/02", "2020/02/01", ""});
    press(form->history().SSPanel17[0]);
    ASSERT_NO_FATAL_FAILURE(chooseCriterion("ID"));
    form->history().Text5->setText("12");
    press(form->history().SSCommand17[0]);
    QDir().mkpath("data0");
    g_Pdf_Auto_Name = 1;
    g_Report_Monochrome = 0;
    platform::MsgBoxResponder yes(platform::vbYes);
    // The report is modal, so the press below returns only after it has closed. The timer works
    // inside it: it waits for the report, presses its PDF tool and unloads it.
    QTimer clicker;
    QObject::connect(&clicker, &QTimer::timeout, [&clicker] {
        if (!Forms::ActiveReport3_Loaded() || !Forms::ActiveReport3().isModalShown()) {
            return;
        }
        // Stopped first, because the tool may open a message box whose event loop would let the
        // timer fire again.
        clicker.stop();
        ActiveReport3& report = Forms::ActiveReport3();
        for (int i = 0; i < report.Toolbar().count(); ++i) {
            // The tool is found by its id, so its place on the toolbar does not matter.
            if (report.Toolbar().tool(i).id == reports::tool::kPdf) {
                report.clickTool(i);
                break;
            }
        }
        // Asked again, because the tool may have closed the report itself and the reference would
        // then no longer be valid.
        if (Forms::ActiveReport3_Loaded()) {
            Forms::ActiveReport3().unload();
        }
    });
    clicker.start(10);
    press(form->history().SSCommand1[3]);
    const QStringList pdfs = QDir("data0").entryList({"*.PDF"});
    // Exactly one file: the text checked below must come from this print.
    ASSERT_EQ(pdfs.size(), 1);
    const QString text = testsupport::pdfText("data0/" + pdfs[0]);
    EXPECT_TRUE(text.contains("123"));
    // 012 is in the folder but not in the search result, so its absence shows that the listed rows
    // were printed, not the whole folder.
    EXPECT_FALSE(text.contains("012"));
}

}  // namespace
