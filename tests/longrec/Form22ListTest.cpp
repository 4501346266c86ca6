/*
 * Exercises the long-recording window's test list as a user works it: files are written to the
 * data folder, kensa_File_Show22 lists them, and presses on rows, headers, buttons and keys act on
 * the result. What a press did is read back from three places: the grid's cells and colours, the
 * global variables that hold the chosen test, and the files on disk. The order matters, since
 * files written after a listing are not in the grid until it is listed again. The exact row lists
 * and counts also need a data folder that holds only what the running test put there.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTest>

#include "ComboPress.h"
#include "FolderSnapshot.h"
#include "Form22FilesSupport.h"
#include "Form22ListSupport.h"
#include "NoticeAnswerer.h"
#include "TestFolder.h"
#include "common/HistoryGlobals.h"
#include "common/ProgramFolders.h"
#include "common/ScreenModeState.h"
#include "common/SettingsGlobals.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "platform/Colors.h"
#include "platform/KeyCodes.h"
#include "store/ShownTest.h"
#include "store/TestRecord.h"

using testsupport::f22Column;
using testsupport::f22Put;
using testsupport::F22StoredTest;

namespace {

// Colours hold red in the lowest byte and blue in the highest: 255 is pure red, while 0xFF0000 is
// pure blue and not red.
constexpr std::uint32_t kF22Red = 255;
constexpr std::uint32_t kF22Green = 0x8000;
constexpr std::uint32_t kF22Blue = 0xFF0000;
constexpr std::uint32_t kF22Orange = 0x80FF;

// The fixture borrows the window and does not own it. form is null until SetUp has run, and SetUp
// also points g_Data_Folder at the data folder, so grid() and folder() are usable only from then
// on. The same call puts the sort toggle back to 0 and the screen mode to 1, which the sort
// directions and row heights expected below start from.
class Form22List : public ::testing::Test {
protected:
    void SetUp() override { form = &testsupport::f22ListWindow(); }
    platform::VSFlexGrid& grid() const { return *form->listPage().vsFlexGrid2; }
    QString folder() const { return g_Data_Folder; }
    Form22* form = nullptr;
};

// One folder of every kind the list meets: a measured test with a graph date, a pre-registered
// and an RT-capture patient file, a test kept as an older .PFL/.PDL pair, an empty record file
// and a patient whose name holds a dot.
void writeKindsFolder(const QString& folder) {
    // The date text decides the kind: slashes with digits make a measured test, the literal
    // yyyy/mm/dd a pre-registered one, and dashes an RT capture. The two {} skip fields to reach
    // the last one, where false means that no .KDF is stored beside the record.
    f22Put(folder, {"Ordinary-20240301093000", "1", "2024/03/01", "2024/03/02"});
    f22Put(folder, {"Pre-20240302093000", "2", "yyyy/mm/dd", "", {}, {}, false});
    f22Put(folder, {"Rt-20240303093000", "3", "2024-03-03", "2024/03/04", {}, {}, false});
    f22Put(folder, {"Dr. A-20240304093000", "5", "2024/03/04", ""});
    const F22StoredTest old{"Old-20240101093000", "4", "2024/01/01", ""};
    testsupport::writeFile(folder + old.base + ".PFL",
                           store::encodeTestRecord(testsupport::f22Record(old)));
    testsupport::writeFile(folder + old.base + ".PDL", "samples");
    // Its key is the newest of all, so if an empty record were given a row it would stand at the
    // top and shift every row checked afterwards.
    testsupport::writeFile(folder + "Empty-20240401093000.KPF", {});
}

TEST_F(Form22List, ListsEveryKindNewestFirstColouredWithItsCount) {
    writeKindsFolder(folder());
    form->listPage().kensa_File_Show22();

    // The numbers are padded to two characters, so the first row reads " 1" and not "1".
    EXPECT_EQ(f22Column(*form, 0), (QStringList{" 1", " 2", " 3", " 4", " 5"}));
    EXPECT_EQ(f22Column(*form, 2), (QStringList{"Dr. A", "Rt", "Pre", "Ordinary", "Old"}));
    // Column 11 holds the key, the digits after the dash of the file name, and the rows run from
    // the highest key down. The name in column 2 is what stands before that dash, with the dot of
    // "Dr. A" kept.
    EXPECT_EQ(f22Column(*form, 11),
              (QStringList{"20240304093000", "20240303093000", "20240302093000", "20240301093000",
                           "20240101093000"}));
    // Row 4 is Ordinary, whose key ends in 093000. The time shown differs from it, so this column
    // cannot have been made from the key.
    EXPECT_EQ(grid().textMatrix(4, 7), "09:05:03");
    // The empty file counts among the files found, not among the rows.
    EXPECT_EQ(g_List_File_Count, 6);
    EXPECT_EQ(form->listPage().Label59[0].caption(), "ファイル数 〔　5  〕");
    // The older pair now carries the current extensions.
    EXPECT_TRUE(QFile::exists(folder() + "Old-20240101093000.KPF"));
    EXPECT_TRUE(QFile::exists(folder() + "Old-20240101093000.KDF"));
    EXPECT_FALSE(QFile::exists(folder() + "Old-20240101093000.PDL"));

    // One entry per row: the colour of its ordinary cells, then that of its graph date in column
    // 10. Row 2, the RT capture, is green with a blue graph date; row 3, the pre-registered one,
    // is red throughout although it has no graph date; rows 1 and 5 have none and stay at 0.
    struct {
        int row;
        std::uint32_t text;
        std::uint32_t graphDate;
    } const looks[] = {
        {1, 0, 0}, {2, kF22Green, kF22Blue}, {3, kF22Red, kF22Red}, {4, 0, kF22Blue}, {5, 0, 0}};
    for (const auto& look : looks) {
        for (const int c : {1, 6, 9, 11}) {
            EXPECT_EQ(grid().cellForeColorAt(look.row, c), look.text) << look.row << "," << c;
        }
        EXPECT_EQ(grid().cellForeColorAt(look.row, 10), look.graphDate) << look.row;
    }
    // The colouring ends on the graph date of the last row that has one.
    EXPECT_EQ(grid().row(), 4);
    EXPECT_EQ(grid().col(), 10);
    // Heights in twips land on whole pixels of 15 twips.
    EXPECT_NEAR(grid().rowHeight(0), 400, 15);
    EXPECT_NEAR(grid().rowHeight(1), 500, 15);

    // In screen mode 0 the header and the rows are each 400 twips taller: 400 becomes 800 and 500
    // becomes 900. The height is applied while listing, so the list is shown again after the
    // change.
    g_Screen_Mode = 0;
    form->listPage().kensa_File_Show22();
    EXPECT_NEAR(grid().rowHeight(0), 800, 15);
    EXPECT_NEAR(grid().rowHeight(5), 900, 15);
}

// The folder's last test gone: no row and no count of files that are no longer there.
TEST_F(Form22List, AnEmptyFolderClearsTheGridAndCountsNone) {
    f22Put(folder(), {"A-20240301093000", "1", "2024/03/01", ""});
    // This first listing is needed to put a row and a count of 1 in place, which the second one
    // then has to clear.
    form->listPage().kensa_File_Show22();
    // Only the record goes and its .KDF stays in the folder, so the zero below also shows that a
    // sample file alone is not counted.
    QFile::remove(folder() + "A-20240301093000.KPF");
    form->listPage().kensa_File_Show22();
    EXPECT_EQ(g_List_File_Count, 0);
    EXPECT_EQ(grid().textMatrix(1, 2), "");
    EXPECT_EQ(form->listPage().Label59[0].caption(), "ファイル数 〔　0  〕");
}

// More files than a 16-bit count holds are still a folder with files.
TEST_F(Form22List, AFolderOfMoreThan32767FilesIsListed) {
    // open() creates files but not directories, so the folder must exist before the loop.
    QDir().mkpath(folder());
    // 32768 is one more than a signed 16-bit number can hold. The files are created empty, so each
    // is counted as found but gets no row.
    for (int i = 0; i < 32768; ++i) {
        const QByteArray path = QFile::encodeName(folder() + QStringLiteral("E%1-1.KPF").arg(i));
        const int fd = ::open(path.constData(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    f22Put(folder(), {"Real-20240301093000", "77", "2024/03/01", ""});
    form->listPage().kensa_File_Show22();
    // The 32768 empty files plus the real one. Held in 16 signed bits this would read -32767, and
    // a check for a count above zero would take the folder as empty.
    EXPECT_EQ(g_List_File_Count, 32769);
    EXPECT_EQ(f22Column(*form, 1), QStringList{"77"});
    EXPECT_EQ(form->listPage().Label59[0].caption(), "ファイル数 〔　1  〕");

    // The search has to cope with the same large count: looking for ID 77 must still find the one
    // real test.
    ASSERT_TRUE(f22files::pressShown(form->listPage().SSPanel17[0]));
    testsupport::dragIntoView(*form->listPage().Combo6);
    // A fatal failure inside a helper only returns from that helper; this macro makes it end the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(testsupport::chooseInCombo(*form->listPage().Combo6, "ID"));
    form->listPage().Text5->setText("77");
    ASSERT_TRUE(f22files::pressShown(form->listPage().SSCommand17[0]));
    EXPECT_TRUE(form->listPage().SSFrame2->enabled());
    EXPECT_EQ(f22Column(*form, 1), QStringList{"77"});
}

TEST_F(Form22List, HeaderPressesSortBothWaysInTurnWithTheMainWindowsList) {
    // The reception dates run in another order than the keys, so the three orders cannot be
    // confused: by key the list is C, B, A, by ascending date B, C, A, and by descending date A,
    // C, B.
    f22Put(folder(), {"A-20240101093000", "1", "2024/01/01", "", "2024/03/02"});
    f22Put(folder(), {"B-20240201093000", "2", "2024/02/01", "", "2024/01/02"});
    f22Put(folder(), {"C-20240301093000", "3", "2024/03/01", "", "2024/02/02"});
    form->listPage().kensa_File_Show22();

    // With the switch off a header press sorts nothing.
    ASSERT_TRUE(testsupport::pressF22Header(*form, 5));
    EXPECT_EQ(f22Column(*form, 1), (QStringList{"3", "2", "1"}));

    ASSERT_TRUE(testsupport::pressInView(form->listPage().Label59[2]));
    EXPECT_EQ(form->listPage().Label59[2].caption(), "Sort on");
    EXPECT_EQ(form->listPage().Label22[3].caption(), "Sort する項目名 を選択");
    ASSERT_TRUE(testsupport::pressF22Header(*form, 5));
    EXPECT_EQ(f22Column(*form, 5), (QStringList{"2024/01/02", "2024/02/02", "2024/03/02"}));
    EXPECT_EQ(form->listPage().Label22[3].caption(), "[  受付日 を 昇順表示  ]");
    EXPECT_TRUE(form->listPage().Label22[3].visible());
    ASSERT_TRUE(testsupport::pressF22Header(*form, 5));
    EXPECT_EQ(f22Column(*form, 5), (QStringList{"2024/03/02", "2024/02/02", "2024/01/02"}));
    EXPECT_EQ(form->listPage().Label22[3].caption(), "[  受付日 を 降順表示  ]");
    // The numbers travel with their rows, and so do the rows' files.
    EXPECT_EQ(f22Column(*form, 0), (QStringList{" 3", " 1", " 2"}));
    // Row 1 is now A, which was third when listed. g_List_Number therefore gives 3, the number
    // that travelled with the row, and not the row's position.
    ASSERT_TRUE(testsupport::pressF22Row(*form, 1));
    EXPECT_EQ(g_File_Base_Name, "A-20240101093000");
    EXPECT_EQ(g_List_Number, 3);

    // A descending sort in the main window's list makes the next one here ascending.
    g_Hist_Sort_Toggle = 0;
    // Ascending by number is the order of the fresh list, 1, 2, 3. The caption text is still set
    // in that case, but the label stays hidden.
    ASSERT_TRUE(testsupport::pressF22Header(*form, 0));
    EXPECT_FALSE(form->listPage().Label22[3].visible()) << "an ascending sort by 番号";
    EXPECT_EQ(form->listPage().Label22[3].caption(), "[  番号 を 昇順表示  ]");

    // Switched off, the list is in its own order again.
    ASSERT_TRUE(testsupport::pressF22Header(*form, 5));
    ASSERT_TRUE(testsupport::pressInView(form->listPage().Label59[2]));
    EXPECT_EQ(form->listPage().Label59[2].caption(), "Sort off");
    // Just before the switch went off the list was sorted by descending date, with IDs 1, 3, 2, so
    // 3, 2, 1 can only come from restoring the key order.
    EXPECT_EQ(f22Column(*form, 1), (QStringList{"3", "2", "1"}));
    EXPECT_EQ(form->listPage().Label22[3].caption(), "");
    EXPECT_FALSE(form->listPage().Label22[3].visible());
}

TEST_F(Form22List, AfterASortTheDeleteRemovesThePressedPatientsFilesOfAKeyTwoPatientsShare) {
    // A and B share one key, so the key alone cannot tell their files apart; the name has to take
    // part in choosing what is deleted.
    f22Put(folder(), {"B-20240101093000", "2", "2024/01/01", ""});
    f22Put(folder(), {"A-20240101093000", "1", "2024/01/01", ""});
    f22Put(folder(), {"C-20240301093000", "3", "2024/03/01", ""});
    form->listPage().kensa_File_Show22();
    ASSERT_TRUE(testsupport::showOnScreen(*form));
    ASSERT_TRUE(testsupport::pressInView(form->listPage().Label59[2]));
    ASSERT_TRUE(testsupport::pressF22Header(*form, 2));
    ASSERT_EQ(f22Column(*form, 2), (QStringList{"A", "B", "C"}));
    // B is in the middle, so it is row 2 both before and after the order is reversed.
    ASSERT_TRUE(testsupport::pressF22Row(*form, 2));
    EXPECT_EQ(g_File_Base_Name, "B-20240101093000");
    ASSERT_TRUE(testsupport::pressF22Header(*form, 2));
    ASSERT_EQ(f22Column(*form, 2), (QStringList{"C", "B", "A"}));

    // Taken right before the delete, so that the comparison holds only what the delete itself
    // changed.
    const testsupport::FolderFiles before = testsupport::folderFiles(folder());
    {
        // The answerer must exist before the press, because the question comes up while the press
        // is being handled. The 1 answers yes.
        testsupport::QuestionAnswerer yes(1);
        ASSERT_TRUE(testsupport::pressInView(form->listPage().SSCommand1[1]));
        EXPECT_EQ(yes.secondLines, QStringList{"名前　[　B　] を削除します。〕 "});
    }
    // Exactly B's pair may differ. A's files, which carry the same key, must be untouched.
    EXPECT_EQ(testsupport::changedFiles(before, testsupport::folderFiles(folder())),
              (QStringList{"B-20240101093000.KDF", "B-20240101093000.KPF"}));
}

// A press chooses the row's test; it never deletes a file, whatever the pair lacks.
TEST_F(Form22List, APressClassifiesTheRowAndDeletesNothing) {
    // Each case names a stored test, whether a .KDF is added beside a record stored without
    // samples, the two flags the press must set, and whether it brings the notice. Only a measured
    // test without its .KDF does; the pre-registered and RT-capture ones are accepted as they are.
    struct Case {
        F22StoredTest test;
        bool strayKdf;
        int pretest;
        int rtCapture;
        bool notice;
    } const cases[] = {
        {{"Whole-20240301093000", "1", "2024/03/01", ""}, false, 0, 0, false},
        {{"Broken-20240301093000", "2", "2024/03/01", "", {}, {}, false}, false, 0, 0, true},
        {{"Pre-20240301093000", "3", "yyyy/mm/dd", "", {}, {}, false}, true, 1, 0, false},
        {{"Rt-20240301093000", "4", "2024-03-01", "", {}, {}, false}, false, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.test.base.toStdString());
        // The folder is emptied for each case, so row 1 is the test of this case and no other.
        QDir(folder()).removeRecursively();
        f22Put(folder(), c.test);
        if (c.strayKdf) {
            testsupport::writeFile(folder() + c.test.base + ".KDF", "stray");
        }
        form->listPage().kensa_File_Show22();
        testsupport::NoticeAnswerer notices;
        ASSERT_TRUE(testsupport::pressF22Row(*form, 1));
        EXPECT_EQ(g_File_Is_Pretest, c.pretest);
        EXPECT_EQ(g_File_Is_Rt_Capture, c.rtCapture);
        EXPECT_EQ(notices.lines, c.notice ? QStringList{"無効データファイル  "} : QStringList{});
        EXPECT_TRUE(QFile::exists(folder() + c.test.base + ".KPF"));
        // The .KDF must exist after the press exactly when it did before: either stored with the
        // test or added as the stray.
        EXPECT_EQ(QFile::exists(folder() + c.test.base + ".KDF"), c.test.samples || c.strayKdf);
        // A row refused with the notice is marked in a different colour from a chosen one.
        EXPECT_EQ(grid().cellBackColorAt(1, 1), c.notice ? 0xC0FFFFu : 0xC0E0FFu);
    }
}

TEST_F(Form22List, APressSetsTheChosenFileAndMovesTheHighlight) {
    f22Put(folder(), {"A-20240101093000", "1", "2024/01/01", ""});
    f22Put(folder(), {"B-20240201093000", "2", "2024/02/01", ""});
    f22Put(folder(), {"C-20240301093000", "3", "2024/03/01", ""});
    form->listPage().Label55->setCaption(" /elsewhere/");
    // Disabled beforehand, so that finding it enabled later shows that the press did it.
    form->listPage().SSCommand1[1].setEnabled(false);
    form->listPage().kensa_File_Show22();
    ASSERT_TRUE(testsupport::pressF22Row(*form, 1));
    // The second press is the one under test; the first gives the highlight a row to leave.
    ASSERT_TRUE(testsupport::pressF22Row(*form, 2));

    EXPECT_EQ(g_List_Row, 2);
    EXPECT_EQ(g_List_Number, 2);
    // The 14-digit key is compared exactly as a double, which is sound because it is far below
    // 2^53, about 9.0e15, up to which doubles hold every whole number.
    EXPECT_EQ(g_File_Key, 20240201093000.0);
    EXPECT_EQ(g_File_Patient_Name, "B");
    EXPECT_EQ(g_Row_Kdf_Path, folder() + "B-20240201093000.KDF");
    EXPECT_EQ(g_Row_Tip_Number_ID, "番号:  2    ＩＤ: 2");
    EXPECT_EQ(g_Row_Tip_Name_Date, "名前: B    検査日: 2024/02/01");
    EXPECT_EQ(form->listPage().Label46[19].caption(), "検査履歴 ファイル番号 =  2");
    EXPECT_TRUE(form->listPage().SSCommand1[1].enabled());
    EXPECT_TRUE(form->listPage().SSCommand25[1].enabled());
    EXPECT_EQ(grid().cellBackColorAt(2, 11), 0xC0E0FFu);
    EXPECT_EQ(grid().cellBackColorAt(1, 1), platform::syscolor::kWindowBackground);

    // Enter opens the current row from the current column; these rows hold no samples, so the
    // opening refuses them with its notice.
    grid().setCol(4);
    ASSERT_EQ(QApplication::focusWidget(), &grid());
    {
        testsupport::NoticeAnswerer answerer;
        testsupport::pressKey(Qt::Key_Return);
        EXPECT_EQ(answerer.lines.size(), 1);
    }
    EXPECT_EQ(g_List_Col, 4);
    // The system gives the window back its activation once the notice closed.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));

    // The arrow keys move the highlight, and keep it at either end of the list.
    struct {
        // One key press from the row "from" must leave "highlighted" as the marked row. From 2,
        // Down gives 3; from 3, the last row, Down leaves it at 3, and Up from 1 leaves it at 1.
        int from;
        Qt::Key key;
        int highlighted;
    } const steps[] = {
        {2, Qt::Key_Down, 3}, {3, Qt::Key_Down, 3}, {1, Qt::Key_Up, 1}, {2, Qt::Key_Up, 1}};
    for (const auto& step : steps) {
        grid().setRow(step.from);
        // The key goes to the widget that has the focus, so without this check a lost focus would
        // look like a highlight that failed to move.
        ASSERT_EQ(QApplication::focusWidget(), &grid());
        testsupport::pressKey(step.key);
        // Comparing the two truth values over all three rows checks both sides at once: the
        // expected row is marked, and no other row has kept the mark.
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(grid().cellBackColorAt(r, 1) == 0xC0E0FFu, r == step.highlighted)
                << "from " << step.from << " row " << r;
        }
    }
}

}  // namespace
