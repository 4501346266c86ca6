/*
 * Presses the list page's buttons for deleting, printing and copying test pairs, then checks the
 * files left on disk, the boxes that came up and the captions. A test writes its .KPF and .KDF
 * pairs, fills the grid itself, presses a row to choose a file, and puts its answerers in place
 * before the button press, because the boxes are answered while that press is still running. The
 * current file, the listed folder and the selected folder are program-wide variables that the
 * fixture's set-up puts back. The copying tests add a second folder and a test that names a
 * comparison test.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTimer>

#include "Form22FilesSupport.h"
#include "Form22ListSupport.h"
#include "NoticeAnswerer.h"
#include "PdfProbe.h"
#include "TestFolder.h"
#include "common/HistoryGlobals.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "mainwindow/TestPairCopy.h"
#include "platform/MsgBox.h"
#include "reports/ActiveReport3.h"
#include "reports/ReportWindow.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"

namespace {

using f22files::pairIn;
using f22files::writePair;

// Back colour expected on the chosen row; the tests read it at columns 1 and 11.
constexpr std::uint32_t kChosenRow = 0xC0E0FF;

// Works on the one window that Forms::Form22() hands out, so f is borrowed and never deleted here.
// What a test leaves changed in that window is still there until someone puts it back.
class Form22FileOps : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears the chosen file and points g_Data_Folder at data/ under the current directory
        // before the window is used, so a test sets its own globals after this call.
        f = &f22files::listWindow();
        f->SSTab1->setTab(2);
        // Free space and folder access are answered by the test's own object, so the results do
        // not depend on the disk of the machine that runs them.
        mainwindow::setCopyStorage(&storage);
    }
    void TearDown() override {
        // The program holds a plain pointer to storage, which dies with the fixture; it has to be
        // withdrawn first or the next copy would read a destroyed object.
        mainwindow::setCopyStorage(nullptr);
        f->Frame9[3].setVisible(false);
    }
    // Three tests, listed newest first: C, B, A.
    void writeThree() {
        // The key is the start of the test as digits, and it ends up in the file name:
        // A-20240101100000.KPF and A-20240101100000.KDF.
        writePair(g_Data_Folder, "A", "20240101100000");
        writePair(g_Data_Folder, "B", "20240201100000");
        writePair(g_Data_Folder, "C", "20240301100000");
        // Listing rows go in from grid row 1 on, so C stands in row 1, B in row 2 and A in row 3.
        // The row numbers pressed in the tests rest on this.
        f22files::fillGrid(*f);
    }
    Form22* f = nullptr;
    f22files::RoomyStorage storage;
};

// The press on row 3 chooses A, then the grid's current row is moved to 1, where C stands. A
// deletion that went by the grid's row would remove C; the checks show that it goes by the chosen
// file.
TEST_F(Form22FileOps, DeletionNamesTheCurrentFileAndDeletesOnlyIt) {
    writeThree();
    ASSERT_TRUE(testsupport::pressF22Row(*f, 3));
    // A sort or a search leaves another row current than the one whose file was chosen.
    f->listPage().vsFlexGrid2->setRow(1);
    testsupport::QuestionAnswerer yes(1);
    ASSERT_TRUE(f22files::pressShown(f->listPage().SSCommand1[1]));

    // One question only, and it carries the 3 of the pressed row, not the 1 of the current one.
    ASSERT_EQ(yes.firstLines, QStringList{QStringLiteral("番号 3")});
    EXPECT_FALSE(QFileInfo::exists(g_Data_Folder + "A-20240101100000.KPF"));
    EXPECT_FALSE(QFileInfo::exists(g_Data_Folder + "A-20240101100000.KDF"));
    EXPECT_TRUE(pairIn(g_Data_Folder, "B-20240201100000"));
    EXPECT_TRUE(pairIn(g_Data_Folder, "C-20240301100000"));
    // Row 1 of the rebuilt list is chosen; the current file still names the deleted pair.
    EXPECT_EQ(g_List_Row, 1);
    EXPECT_EQ(f->listPage().vsFlexGrid2->cellBackColorAt(1, 11), kChosenRow);
    EXPECT_EQ(f->listPage().vsFlexGrid2->cellBackColorAt(1, 1), kChosenRow);
    EXPECT_EQ(g_File_Patient_Name, "A");
}

// Label270 holds the base name of the recording on display. Setting it to B's name makes the
// chosen file the shown one without opening it, which brings an extra question ahead of the usual
// one.
TEST_F(Form22FileOps, DeletingTheShownRecordingAsksFirstAndNoKeepsBothFiles) {
    writeThree();
    ASSERT_TRUE(testsupport::pressF22Row(*f, 2));
    f->dataPage().Label270->setCaption("B-20240201100000");
    testsupport::QuestionAnswerer no(0);
    ASSERT_TRUE(f22files::pressShown(f->listPage().SSCommand1[1]));
    // A single entry: after the answer 0 the second question, the one with the row number, is not
    // reached.
    EXPECT_EQ(no.firstLines,
              QStringList{QStringLiteral("グラフに表示しているデータファイルを削除します。 ")});
    EXPECT_TRUE(pairIn(g_Data_Folder, "B-20240201100000"));
}

TEST_F(Form22FileOps, DeletingTheShownRecordingResetsTheIntervalCaption) {
    writeThree();
    ASSERT_TRUE(testsupport::pressF22Row(*f, 2));
    f->dataPage().Label270->setCaption("B-20240201100000");
    // Given a text beforehand, so that the empty caption at the end can only come from the
    // deletion.
    f->dataPage().Label17[24].setCaption(" 4 秒");
    testsupport::QuestionAnswerer yes(1);
    ASSERT_TRUE(f22files::pressShown(f->listPage().SSCommand1[1]));
    // First the warning about the shown recording, then the question with the row number.
    EXPECT_EQ(yes.firstLines.size(), 2);
    EXPECT_FALSE(QFileInfo::exists(g_Data_Folder + "B-20240201100000.KPF"));
    EXPECT_EQ(f->dataPage().Label17[24].caption(), QString());
}

// A recording opened from the list and then deleted from it: both questions, its pair gone, the
// other test's pair as the test wrote it, the list built again on that test alone and the
// header's values emptied.
TEST_F(Form22FileOps, DeletingTheOpenedRecordingRemovesItsPairAndEmptiesTheHeader) {
    // Samples 0 to 40, one second apart from 10:00:00 to 10:00:40, for patient R. The key
    // 20240601100000 is newer than A's, so R takes row 1 and A row 2.
    f22files::writeRecording(40, 1);
    writePair(g_Data_Folder, "A", "20240101100000");
    const QString kept = g_Data_Folder + "A-20240101100000";
    // The bytes are kept so that the other pair can be compared by content; a file that was
    // rewritten would still pass a check for existence.
    const QByteArray keptRecord = testsupport::readFile(kept + ".KPF");
    const QByteArray keptSamples = testsupport::readFile(kept + ".KDF");
    f22files::fillGrid(*f);
    {
        testsupport::NoticeAnswerer notices;
        ASSERT_TRUE(testsupport::openF22Row(*f, 1));
        ASSERT_TRUE(notices.lines.isEmpty());
    }
    ASSERT_EQ(f->dataPage().Label270->caption(), "R-20240601100000");
    ASSERT_EQ(f->dataPage().Label17[24].caption(), QStringLiteral(" 1 秒"));
    // The list view button brings the list back.
    ASSERT_TRUE(f22files::pressShown(f->SSPanel10[3]));
    ASSERT_TRUE(testsupport::pressF22Row(*f, 1));

    testsupport::QuestionAnswerer yes(1);
    ASSERT_TRUE(f22files::pressShown(f->listPage().SSCommand1[1]));
    EXPECT_EQ(yes.firstLines,
              (QStringList{QStringLiteral("グラフに表示しているデータファイルを削除します。 "),
                           QStringLiteral("番号 1")}));
    EXPECT_FALSE(QFileInfo::exists(g_Data_Folder + "R-20240601100000.KPF"));
    EXPECT_FALSE(QFileInfo::exists(g_Data_Folder + "R-20240601100000.KDF"));
    EXPECT_EQ(testsupport::readFile(kept + ".KPF"), keptRecord);
    EXPECT_EQ(testsupport::readFile(kept + ".KDF"), keptSamples);
    const platform::VSFlexGrid& grid = *f->listPage().vsFlexGrid2;
    EXPECT_EQ(store::trimBlanks(grid.textMatrix(1, 2)), "A");
    // Before the deletion A stood in this row; it has to read blank now that A has moved up to row
    // 1.
    EXPECT_TRUE(store::trimBlanks(grid.textMatrix(2, 2)).isEmpty());
    EXPECT_EQ(g_List_Row, 1);
    EXPECT_EQ(grid.cellBackColorAt(1, 11), kChosenRow);
    EXPECT_EQ(f->dataPage().Label17[24].caption(), QString());

    // The graph page and back to the list: the emptied header is no change to save, so nothing
    // is asked and no file of the deleted pair comes back.
    testsupport::NoticeAnswerer notices;
    ASSERT_TRUE(f22files::pressShown(f->SSPanel10[1]));
    ASSERT_TRUE(f22files::pressShown(f->SSPanel10[3]));
    // The answerer from the deletion is still alive and would have recorded a third question, so
    // the count staying at 2 shows that changing views asked nothing.
    EXPECT_EQ(yes.firstLines.size(), 2);
    EXPECT_TRUE(notices.lines.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(g_Data_Folder + "R-20240601100000.KPF"));
}

// Moving the grid's row from code chooses no file: only a press on the row does. The key and the
// names are still empty from the set-up, so the delete button has nothing to act on.
TEST_F(Form22FileOps, WithoutACurrentFileNothingIsAskedOrDeleted) {
    writeThree();
    f->listPage().vsFlexGrid2->setRow(2);
    testsupport::QuestionAnswerer yes(1);
    ASSERT_TRUE(f22files::pressShown(f->listPage().SSCommand1[1]));
    EXPECT_TRUE(yes.asked.isEmpty());
    EXPECT_TRUE(pairIn(g_Data_Folder, "B-20240201100000"));
}

TEST_F(Form22FileOps, PatientChangeWithoutAFileOnlyTellsToChooseOne) {
    testsupport::NoticeAnswerer ok;
    ASSERT_TRUE(f22files::pressShown(f->listPage().SSCommand1[4]));
    EXPECT_EQ(ok.lines,
              QStringList{QStringLiteral("患者情報を変更するファイルを選択して下さい。 ")});
    EXPECT_TRUE(f->listPage().SSCommand1[1].enabled());
}

TEST_F(Form22FileOps, FileOperationsOpenOnTheExistingFolderWithNoFileChosen) {
    // The test names this folder without creating it; what counts is that its path reaches Label55
    // while the listing stays on data/.
    g_Selected_Folder = g_Start_Dir + "/other/";
    writeThree();
    // A file is chosen first, so that the zero key and the empty path below show the panel
    // dropping the choice.
    ASSERT_TRUE(testsupport::pressF22Row(*f, 1));
    ASSERT_TRUE(f22files::pressShown(f->listPage().SSCommand1[5]));
    EXPECT_TRUE(f->Frame9[3].visible());
    // The button stays disabled for as long as the panel is open, and closing the panel enables it
    // again.
    EXPECT_FALSE(f->listPage().SSCommand1[5].enabled());
    EXPECT_TRUE(f->listPage().SSOption3[0].value());
    EXPECT_EQ(f->listPage().Label59[5].caption(), g_Start_Dir + "/data/");
    EXPECT_EQ(f->listPage().Label55->caption(), g_Selected_Folder);
    EXPECT_EQ(g_Data_Folder, g_Start_Dir + "/data/");
    EXPECT_EQ(g_File_Key, 0.0);
    EXPECT_TRUE(g_Row_Kdf_Path.isEmpty());

    // The second "閉じる" closes the panel like the first.
    ASSERT_TRUE(f22files::pressShown(f->listPage().SSCommand25[3]));
    EXPECT_FALSE(f->Frame9[3].visible());
    EXPECT_EQ(f->Label33[18].caption(), QStringLiteral("[  検査履歴 リスト  ]"));
    EXPECT_TRUE(f->listPage().SSCommand1[5].enabled());
}

// The print button shows the report modally, so the press does not return until the report is
// closed. A timer started beforehand exports the PDF and closes the report from inside that wait.
TEST_F(Form22FileOps, TheListPrintHoldsThisWindowsRows) {
    writeThree();
    // Set by hand to agree with the three rows that writeThree put in the grid.
    g_List_File_Count = 3;
    QDir().mkpath("data0");
    g_Pdf_Auto_Name = 1;
    g_Report_Monochrome = 0;
    platform::MsgBoxResponder yes(platform::vbYes);
    QTimer exporter;
    QObject::connect(&exporter, &QTimer::timeout, [&exporter] {
        // Ticks that come before the report is up do nothing and leave the timer running for
        // another look 10 ms later.
        if (!Forms::ActiveReport3_Loaded() || !Forms::ActiveReport3().isModalShown()) {
            return;
        }
        // Stopped before the export, since a tick that arrived in an event loop run by the export
        // would start a second one.
        exporter.stop();
        ActiveReport3& report = Forms::ActiveReport3();
        for (int i = 0; i < report.Toolbar().count(); ++i) {
            // The PDF tool is found by its id, so its place on the toolbar may change.
            if (report.Toolbar().tool(i).id == reports::tool::kPdf) {
                report.clickTool(i);
                break;
            }
        }
        // Unloading ends the modal wait and lets the press return. The window is asked about again
        // because the click may already have closed it.
        if (Forms::ActiveReport3_Loaded()) {
            Forms::ActiveReport3().unload();
        }
    });
    exporter.start(10);
    ASSERT_TRUE(f22files::pressShown(f->listPage().SSCommand1[3]));
    const QStringList pdfs = QDir("data0").entryList({"*.PDF"});
    ASSERT_EQ(pdfs.size(), 1);
    const QString text = testsupport::pdfText("data0/" + pdfs[0]);
    // writePair builds each patient ID from the name, so A gives ID-A; all three have to be in the
    // text of the one PDF.
    for (const char* id : {"ID-A", "ID-B", "ID-C"}) {
        EXPECT_TRUE(text.contains(QLatin1String(id))) << id;
    }
}

// Adds the selected folder other/ and two tests in data/: T, which names P as its comparison, and
// P itself. T has the newer key and stands in row 1, so the copy tests press row 1. The file
// operations panel is already open when a test begins.
class Form22Copy : public Form22FileOps {
protected:
    void SetUp() override {
        Form22FileOps::SetUp();
        other = g_Start_Dir + "/other/";
        // RoomyStorage calls a folder writable only if it exists, so it is created before any
        // copy.
        QDir().mkpath(other);
        g_Selected_Folder = other;
        writePair(g_Data_Folder, "P", "20240501100000");
        writePair(g_Data_Folder, "T", "20240601100000", "P", "20240501100000");
        f22files::fillGrid(*f);
        ASSERT_TRUE(f22files::pressShown(f->listPage().SSCommand1[5]));
        // Filled once more so that T is in row 1 whatever the opening of the panel did to the
        // grid.
        f22files::fillGrid(*f);
    }
    QString other;
};

TEST_F(Form22Copy, CopyBothWaysBringsTheComparisonPairAndKeepsTheShownRecord) {
    ASSERT_TRUE(testsupport::pressF22Row(*f, 1));
    // The copy has to handle the records of T and P; this name in the shown record would be lost
    // if either were read into it.
    Test_Record.Patient_Name = "SHOWN";
    {
        f22files::FourLineAnswerer ok(1);
        testsupport::NoticeAnswerer notices;
        testsupport::QuestionAnswerer questions(1);
        ASSERT_TRUE(f22files::pressShown(f->listPage().SSCommand25[1]));
        EXPECT_EQ(ok.lastLines, QStringList{QStringLiteral("を 選択フォルダにコピーします。")});
        // The order matters: the comparison pair is reported first, the end of the copy last.
        EXPECT_EQ(notices.lines,
                  (QStringList{QStringLiteral("比較患者ファイルを取り込みました。  "),
                               QStringLiteral("[   　　終 了　    ]")}));
        EXPECT_TRUE(questions.asked.isEmpty());
    }
    EXPECT_TRUE(pairIn(other, "T-20240601100000"));
    EXPECT_TRUE(pairIn(other, "P-20240501100000"));
    EXPECT_EQ(Test_Record.Patient_Name, "SHOWN");
    EXPECT_EQ(f->listPage().Folder_Option_Guard, 0);

    // Back from the selected folder into an existing folder that has lost both tests.
    for (const char* base : {"T-20240601100000", "P-20240501100000"}) {
        // With both pairs gone from data/, the way back has to write all four files and meets no
        // existing name to ask about.
        QFile::remove(store::recordFilePath(g_Data_Folder, base));
        QFile::remove(store::sampleFilePath(g_Data_Folder, base));
    }
    f->listPage().SSOption3[1].setValue(true);
    // fillGrid lists g_Data_Folder, so the switch must have taken effect before the grid is
    // filled.
    ASSERT_EQ(g_Data_Folder, other);
    f22files::fillGrid(*f);
    ASSERT_TRUE(testsupport::pressF22Row(*f, 1));
    {
        f22files::FourLineAnswerer ok(1);
        testsupport::NoticeAnswerer notices;
        ASSERT_TRUE(f22files::pressShown(f->listPage().SSCommand25[1]));
        EXPECT_EQ(notices.lines.size(), 2);
    }
    // Spelled out because g_Data_Folder was switched to the other folder above.
    const QString existing = g_Start_Dir + "/data/";
    EXPECT_TRUE(pairIn(existing, "T-20240601100000"));
    EXPECT_TRUE(pairIn(existing, "P-20240501100000"));
}

// A copy question answered "キャンセル" copies nothing; the listed folder's option is selected
// again all the same, and the operator's next switch of the folder acts.
TEST_F(Form22Copy, ACancelledCopyCopiesNothingAndLeavesTheSwitchToTheOperator) {
    ASSERT_TRUE(testsupport::pressF22Row(*f, 1));
    {
        // The answer 0 presses キャンセル in the four-line box, which is the first box a copy shows.
        f22files::FourLineAnswerer cancel(0);
        testsupport::NoticeAnswerer notices;
        testsupport::QuestionAnswerer questions(1);
        ASSERT_TRUE(f22files::pressShown(f->listPage().SSCommand25[1]));
        EXPECT_EQ(cancel.lastLines, QStringList{QStringLiteral("を 選択フォルダにコピーします。")});
        EXPECT_TRUE(notices.lines.isEmpty());
        EXPECT_TRUE(questions.asked.isEmpty());
    }
    EXPECT_TRUE(QDir(other).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(g_Data_Folder, g_Start_Dir + "/data/");
    EXPECT_TRUE(f->listPage().SSOption3[0].value());
    ASSERT_TRUE(f22files::pressShown(f->listPage().SSOption3[1]));
    EXPECT_EQ(g_Data_Folder, other);
    EXPECT_EQ(f->Label33[18].caption(), QStringLiteral("[ 　選択 フォルダ   ]"));
}

TEST_F(Form22Copy, ACopyOverAnExistingPairAsksFirst) {
    // Only the samples file is put there, without its .KPF: one file of the pair is enough to make
    // the copy ask.
    testsupport::writeFile(other + "T-20240601100000.KDF", "older samples");
    ASSERT_TRUE(testsupport::pressF22Row(*f, 1));
    {
        f22files::FourLineAnswerer ok(1);
        // Two boxes in turn: the four-line box is accepted, then the question about the existing
        // name is refused.
        testsupport::QuestionAnswerer no(0);
        testsupport::NoticeAnswerer notices;
        ASSERT_TRUE(f22files::pressShown(f->listPage().SSCommand25[1]));
        EXPECT_EQ(no.firstLines,
                  QStringList{QStringLiteral("コピー先に同じ名前のファイルがあります。")});
        EXPECT_TRUE(notices.lines.isEmpty());
    }
    EXPECT_EQ(testsupport::readFile(other + "T-20240601100000.KDF"), "older samples");
    ASSERT_TRUE(testsupport::pressF22Row(*f, 1));
    {
        f22files::FourLineAnswerer ok(1);
        testsupport::QuestionAnswerer yes(1);
        testsupport::NoticeAnswerer notices;
        ASSERT_TRUE(f22files::pressShown(f->listPage().SSCommand25[1]));
    }
    // The text writePair gave the source file, so the older samples were really replaced.
    EXPECT_EQ(testsupport::readFile(other + "T-20240601100000.KDF"), "samples of T-20240601100000");
}

TEST_F(Form22Copy, AFailedCopyIsReportedAndNoComparisonFollows) {
    // A folder in the place of the samples file cannot be replaced.
    QDir().mkpath(other + "T-20240601100000.KDF");
    ASSERT_TRUE(testsupport::pressF22Row(*f, 1));
    f22files::FourLineAnswerer ok(1);
    testsupport::QuestionAnswerer yes(1);
    testsupport::NoticeAnswerer notices;
    ASSERT_TRUE(f22files::pressShown(f->listPage().SSCommand25[1]));
    // The failure is the only notice; the closing notice of a finished copy does not come.
    EXPECT_EQ(notices.lines, QStringList{QStringLiteral("[   コピー出来ませんでした。   ]")});
    // The record file is absent too, so the failure leaves no half pair behind.
    EXPECT_FALSE(QFileInfo::exists(other + "T-20240601100000.KPF"));
    EXPECT_FALSE(pairIn(other, "P-20240501100000"));
}

TEST_F(Form22Copy, AComparisonNameThatLeavesTheFolderIsNotFollowed) {
    // This pair really exists at the place that ../escape leads to from data/. It is left out
    // because of its name, not because it could not be found.
    writePair(g_Start_Dir + "/", "escape", "20240501100000");
    writePair(g_Data_Folder, "T", "20240601100000", "../escape", "20240501100000");
    ASSERT_TRUE(testsupport::pressF22Row(*f, 1));
    f22files::FourLineAnswerer ok(1);
    testsupport::NoticeAnswerer notices;
    ASSERT_TRUE(f22files::pressShown(f->listPage().SSCommand25[1]));
    EXPECT_EQ(notices.lines, QStringList{QStringLiteral("[   　　終 了　    ]")});
    EXPECT_TRUE(pairIn(other, "T-20240601100000"));
    // The two files of T and nothing else.
    EXPECT_EQ(QDir(other).entryList(QDir::Files).size(), 2);
}

TEST_F(Form22Copy, AnIncompleteComparisonPairIsReportedAndNotCopied) {
    // The .KPF of P stays, so the comparison is half there; it is reported as not found, and T is
    // still copied to the end.
    QFile::remove(g_Data_Folder + "P-20240501100000.KDF");
    ASSERT_TRUE(testsupport::pressF22Row(*f, 1));
    f22files::FourLineAnswerer ok(1);
    testsupport::NoticeAnswerer notices;
    ASSERT_TRUE(f22files::pressShown(f->listPage().SSCommand25[1]));
    EXPECT_EQ(notices.lines,
              (QStringList{QStringLiteral("比較患者ファイルが見つかりませでした。  "),
                           QStringLiteral("[   　　終 了　    ]")}));
    EXPECT_FALSE(QFileInfo::exists(other + "P-20240501100000.KPF"));
}

TEST_F(Form22Copy, NoRoomForTheSamplesRefusesOnTheStatusLine) {
    // One byte too few: the samples file holds 27 bytes, so 4027 would be the sum and 4026 is
    // offered.
    storage.free = 4000 + qint64(QFileInfo(g_Data_Folder + "T-20240601100000.KDF").size()) - 1;
    ASSERT_TRUE(testsupport::pressF22Row(*f, 1));
    ASSERT_TRUE(f22files::pressShown(f->listPage().SSCommand25[1]));
    // No answerer is in place here: the refusal comes as a caption, before the copy question is
    // shown.
    EXPECT_EQ(f->Frame9[2].caption(), QStringLiteral("[     ドライブの容量不足です。   ]"));
    EXPECT_FALSE(f->listPage().SSCommand25[1].enabled());
    EXPECT_FALSE(QFileInfo::exists(other + "T-20240601100000.KPF"));
}

}  // namespace
