/*
 * Drives the test list's search frame and folder switch, mostly through presses, and checks the
 * grid, the captions and the globals that the list code shares. Every test starts from the same
 * state: six stored tests listed from g_Data_Folder and the search frame open with no item chosen.
 * A search chooses an item, fills the value boxes and presses the start button; the rows are then
 * read back by column, the ID column telling which tests were found. The folder tests store one
 * more test in a second folder and open the file operations panel first, because the switch stands
 * there.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "ComboPress.h"
#include "Form22FilesSupport.h"
#include "Form22ListSupport.h"
#include "NoticeAnswerer.h"
#include "TestFolder.h"
#include "common/HistoryGlobals.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "platform/Colors.h"
#include "platform/KeyCodes.h"
#include "store/ShownTest.h"

using testsupport::f22Column;
using testsupport::f22Put;

namespace {

// The fixture only points at the window that f22ListWindow() hands out and never deletes it. State
// set in globals such as g_Data_Folder is read by the window's code, so the order of setting and
// pressing matters in the tests below.
class Form22Search : public ::testing::Test {
protected:
    void SetUp() override {
        form = &testsupport::f22ListWindow();
        // Keys rise with the test dates; the IDs tell the tests apart.
        const testsupport::F22StoredTest tests[] = {
            {"Yamada-20240305093000", "12", "2024/03/05", "2024/03/06", "2024/03/01", "喘息 COPD"},
            {"Yamamoto-20240310093000", "123", "2024/03/10", "", "2024/03/02"},
            {"Ueda-20240201093000", "012", "2024/02/01", "", "2024/02/01"},
            {"Abe-20240115093000", "AB", "2024/01/15", "", "2024/01/15"},
            {"Dr. Ito-20240320093000", "P1", "yyyy/mm/dd", "", "2024/03/20", {}, false},
            {"Kato-20240307093000", "R1", "2024-03-07", "", "2024/03/07", {}, false},
        };
        // The files must be in the folder before kensa_File_Show22 runs, as that call fills the
        // list. Newest first, the IDs then stand as P1, 123, R1, 12, 012, AB, the order that the
        // expected lists below rely on.
        for (const auto& t : tests) {
            f22Put(g_Data_Folder, t);
        }
        form->listPage().kensa_File_Show22();
        // Opens the search frame. It comes last so that a test may call search() at once; a test
        // that closes the frame has to press this switch again.
        ASSERT_TRUE(f22files::pressShown(form->listPage().SSPanel17[0]));
    }
    // Chooses the item, gives its value and presses "開 始".
    void search(const QString& item, const QString& value, const QString& month = {}) {
        // The item is chosen before the boxes are filled, because choosing a pick item puts its
        // first offer into Combo8 and would overwrite the value. The value then goes into all the
        // boxes an item may read, so the caller need not know which one is in use; only the month
        // has a box of its own.
        ASSERT_NO_FATAL_FAILURE(chooseItem(item));
        form->listPage().Text5->setText(value);
        form->listPage().Text6->setText(value);
        form->listPage().Combo8->setText(value);
        form->listPage().Combo7[0].setText(value);
        form->listPage().Combo7[1].setText(month);
        ASSERT_TRUE(f22files::pressShown(form->listPage().SSCommand17[0]));
    }
    // The item box is brought onto the screen first, since the window is larger than the test
    // screen and a press lands only where the control shows.
    void chooseItem(const QString& item) {
        testsupport::dragIntoView(*form->listPage().Combo6);
        testsupport::chooseInCombo(*form->listPage().Combo6, item);
    }
    // The file operations panel, where the folder switch stands.
    void openFileOperations() {
        // Presses only while the panel is hidden, so a call with the panel already open changes
        // nothing.
        if (!form->Frame9[3].visible()) {
            ASSERT_TRUE(f22files::pressShown(form->listPage().SSCommand1[5]));
        }
    }
    // Enter typed into a value box that the clinician has clicked.
    void enterInto(QWidget& box) {
        ASSERT_TRUE(f22files::pressShown(box));
        testsupport::pressKey(Qt::Key_Return);
    }
    // The tests stand from row 1, below the heading row. Column 1 holds the ID and column 11 the
    // key.
    platform::VSFlexGrid& grid() const { return *form->listPage().vsFlexGrid2; }
    Form22* form = nullptr;
};

// Each item compares the start of its field exactly; no hit tells the operator and brings the
// whole list back.
TEST_F(Form22Search, ItemsFindTheTestsThatBeginWithTheValue) {
    // An empty ids list stands for a search without a hit. ID "12" finds 12 and 123 but not 012,
    // which only contains it; "ab" misses AB and the full-width digits miss 12. For the test date,
    // month "3" finds nothing while "03" finds 123 and 12; R1 stays out because its date is
    // written with hyphens. "COPD" misses since it stands second in the diagnosis field. The
    // file-state items find their tests with an empty value, whereas an empty ID finds none.
    struct {
        const char* item;
        const char* value;
        const char* month;
        QStringList ids;
    } const cases[] = {
        {"ID", "12", "", {"123", "12"}},
        {"ID", "ab", "", {}},
        {"ID", "１２", "", {}},
        {"ID", "", "", {}},
        {"名前", "Yama", "", {"123", "12"}},
        {"名前", "Dr. I", "", {"P1"}},
        {"担当 医師", "佐", "", {"P1", "123", "R1", "12", "012", "AB"}},
        {"受付日", "2024", "03", {"P1", "123", "R1", "12"}},
        {"検査日", "2024", "3", {}},
        {"検査日", "2024", "03", {"123", "12"}},
        {"診断名", "喘息", "", {"12"}},
        {"診断名", "COPD", "", {}},
        {"検査前ﾌｧｲﾙ", "", "", {"P1"}},
        {"RT_ｷｬﾌﾟﾁｬﾃﾞｰﾀﾌｧｲﾙ", "", "", {"R1"}},
        {"歩行テスト中止ﾌｧｲﾙ", "", "", {}},
    };
    // The cases share one window and the frame is never closed between them, so each search also
    // has to work from the rows its predecessor left, be they two hits or the whole list. The
    // notices are collected anew for each case.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.value + " " + c.month);
        testsupport::NoticeAnswerer notices;
        search(QString::fromUtf8(c.item), QString::fromUtf8(c.value), QString::fromUtf8(c.month));
        if (c.ids.isEmpty()) {
            EXPECT_EQ(notices.lines,
                      QStringList{"検索項目と一致するデータファイルはありません。  "});
            EXPECT_EQ(notices.captions, QStringList{" 検索"});
            EXPECT_EQ(f22Column(*form, 1).size(), 6);
            EXPECT_EQ(form->listPage().Label59[0].caption(), "ファイル数 〔　6  〕");
            EXPECT_TRUE(grid().isEnabled());
        } else {
            EXPECT_TRUE(notices.lines.isEmpty());
            EXPECT_EQ(f22Column(*form, 1), c.ids);
            EXPECT_EQ(form->listPage().Label59[0].caption(),
                      QStringLiteral("該当ファイル数　〔　 %1  〕").arg(c.ids.size()));
            // The count behind the caption follows the hits, not the six files in the folder.
            EXPECT_EQ(g_List_File_Count, c.ids.size());
        }
        // The frame stays open with its item.
        EXPECT_TRUE(form->Frame9[0].visible());
        EXPECT_EQ(g_Search_Item_Chosen, 1);
    }
}

TEST_F(Form22Search, HitsAreNumberedNewestFirstAndColouredInTheirOwnColours) {
    // This value hits all six tests, so one result holds every kind of row: P1 in row 1, R1 in row
    // 3 and, in row 4, test 12, the only one stored with a graph date.
    search("担当 医師", "佐");
    EXPECT_EQ(f22Column(*form, 0), (QStringList{" 1", " 2", " 3", " 4", " 5", " 6"}));
    // Row 2 is test 123, neither pre-registered nor RT-capture, so its ID cell serves as the
    // uncoloured reference. The last check ties it to the grid's own colour; without that, a
    // wrongly coloured row 2 would shift the meaning of the others.
    const std::uint32_t plain = grid().cellForeColorAt(2, 1);
    // Pre-registered (row 1) red and RT-capture (row 3) green up to the graph date, the key in
    // the grid's own colour; a graph date orange.
    EXPECT_EQ(grid().cellForeColorAt(1, 1), 255u);
    EXPECT_EQ(grid().cellForeColorAt(1, 10), 255u);
    EXPECT_EQ(grid().cellForeColorAt(1, 11), plain);
    EXPECT_EQ(grid().cellForeColorAt(3, 9), 0x8000u);
    EXPECT_EQ(grid().cellForeColorAt(3, 11), plain);
    // Colours carry red in the lowest byte: 0x80FF is red 255 with green 128, hence orange, and
    // 255 alone is pure red.
    EXPECT_EQ(grid().cellForeColorAt(4, 10), 0x80FFu);
    EXPECT_EQ(plain, grid().foreColor());
}

TEST_F(Form22Search, TheSearchFrameOpensForANameAndClosesOnTheKeptRow) {
    // The search frame and Frame1[14] take turns: one is hidden while the other shows, and closing
    // the search below swaps them back.
    EXPECT_TRUE(form->Frame9[0].visible());
    EXPECT_FALSE(form->listPage().Frame1[14].visible());
    EXPECT_EQ(form->listPage().Combo6->text(), "名前");
    EXPECT_TRUE(form->listPage().Text6->visible());
    EXPECT_EQ(g_Search_Item_Chosen, 0) << "opening the frame chooses no item";

    // Enter in a value box hands it to the start button, the box left in the window's colour.
    enterInto(*form->listPage().Text6);
    EXPECT_TRUE(form->listPage().SSCommand17[0].hasFocus());
    EXPECT_EQ(form->listPage().Text6->backColor(), platform::syscolor::kWindowBackground);
    ASSERT_NO_FATAL_FAILURE(chooseItem("受付日"));
    enterInto(form->listPage().Combo7[0]);
    EXPECT_TRUE(form->listPage().SSCommand17[0].hasFocus());
    EXPECT_EQ(form->listPage().Combo7[0].backColor(), platform::syscolor::kWindowBackground);
    // A pick value is cut to the 20 bytes of its field.
    ASSERT_NO_FATAL_FAILURE(chooseItem("担当 医師"));
    // The limit counts bytes, not characters. Eleven kana at two bytes each make 22, so ten
    // remain; 21 Latin letters lose one, and exactly 20 stay untouched.
    for (const auto& [typed, kept] :
         {std::pair<QString, QString>{"あいうえおかきくけこさ", "あいうえおかきくけこ"},
          {"abcdefghijklmnopqrstu", "abcdefghijklmnopqrst"},
          {"abcdefghijklmnopqrst", "abcdefghijklmnopqrst"}}) {
        form->listPage().Combo8->setText(typed);
        enterInto(*form->listPage().Combo8);
        EXPECT_EQ(form->listPage().Combo8->text(), kept);
    }

    // Narrows the list to two rows, so that the six rows expected after closing prove that the
    // whole list was rebuilt.
    search("ID", "12");
    // Pairs of the saved row and the row selected after closing: 0 selects none, 3 is kept, and 7,
    // past the six rows, falls back to row 1.
    for (const auto& [saved, selected] : {std::pair{0, 0}, std::pair{3, 3}, std::pair{7, 1}}) {
        SCOPED_TRACE(saved);
        // The first round finds the frame still open from the search; later rounds have closed it
        // and must open it again.
        if (!form->Frame9[0].visible()) {
            ASSERT_TRUE(f22files::pressShown(form->listPage().SSPanel17[0]));
        }
        g_List_Saved_Row = saved;
        ASSERT_TRUE(f22files::pressShown(form->listPage().SSCommand17[1]));
        EXPECT_EQ(g_Search_Item_Chosen, 0);
        EXPECT_FALSE(form->Frame9[0].visible());
        EXPECT_TRUE(form->listPage().Frame1[14].visible());
        EXPECT_EQ(f22Column(*form, 1).size(), 6);
        for (int r = 1; r <= 6; ++r) {
            // With selected at 0 no r can match, so this also demands that no row carries the
            // selection colour.
            EXPECT_EQ(grid().cellBackColorAt(r, 1) == 0xC0E0FFu, r == selected) << r;
        }
        if (selected > 0) {
            EXPECT_EQ(g_List_Row, selected);
            EXPECT_EQ(g_List_Saved_Row, selected);
        }
    }
}

// The staff and diagnosis items offer their pick list up to its first empty entry; the doctor
// item offers list 1, the physiotherapist item list 2.
TEST_F(Form22Search, PickItemsOfferTheirListUpToItsFirstGap) {
    // The pick lists are global and outlast this test, so they are copied here and put back at the
    // end.
    const auto kept = g_Pick_Lists;
    g_Pick_Lists[1][1] = "佐藤";
    g_Pick_Lists[1][2].clear();
    g_Pick_Lists[2][1] = "高橋";
    // An entry of blanks alone counts as the gap, so the name in entry 3 behind it must not be
    // offered.
    g_Pick_Lists[2][2] = "  ";
    g_Pick_Lists[2][3] = "伊藤";
    g_Pick_Lists[3][1] = "喘息";
    g_Pick_Lists[3][2] = "COPD";
    g_Pick_Lists[3][3].clear();
    const std::pair<const char*, QStringList> items[] = {
        {"担当 医師", {"佐藤"}}, {"理学療法士", {"高橋"}}, {"診断名", {"喘息", "COPD"}}};
    for (const auto& [item, offered] : items) {
        ASSERT_NO_FATAL_FAILURE(chooseItem(QString::fromUtf8(item)));
        EXPECT_TRUE(form->listPage().Combo8->visible());
        EXPECT_FALSE(form->listPage().Text6->visible());
        QStringList list;
        for (int i = 0; i < form->listPage().Combo8->listCount(); ++i) {
            list << form->listPage().Combo8->list(i);
        }
        EXPECT_EQ(list, offered) << item;
        EXPECT_EQ(form->listPage().Combo8->text(), offered.first());
    }
    ASSERT_NO_FATAL_FAILURE(chooseItem("受付日"));
    EXPECT_FALSE(form->listPage().Combo8->visible());
    EXPECT_TRUE(form->listPage().Combo7[0].visible());
    EXPECT_TRUE(form->listPage().Combo7[1].visible());
    g_Pick_Lists = kept;
}

TEST_F(Form22Search, SwitchingTheSortOffRunsAnOpenSearchAgain) {
    search("ID", "12");
    ASSERT_TRUE(testsupport::showOnScreen(*form));
    // This first press on the label turns sorting on; the heading press then orders the two hits
    // by ID. The second press turns it off, and the hits must return newest first and still be
    // two, not the full six.
    ASSERT_TRUE(testsupport::pressInView(form->listPage().Label59[2]));
    ASSERT_TRUE(testsupport::pressF22Header(*form, 1));
    ASSERT_EQ(f22Column(*form, 1), (QStringList{"12", "123"}));
    ASSERT_TRUE(testsupport::pressInView(form->listPage().Label59[2]));
    EXPECT_EQ(f22Column(*form, 1), (QStringList{"123", "12"}));
    EXPECT_EQ(form->listPage().Label59[0].caption(), "該当ファイル数　〔　 2  〕");
}

// The file-operations panel stays in use on the disabled page: its folder switch brings the page
// back.
TEST_F(Form22Search, AnEmptyFolderDisablesThePageSilentlyUntilTheFolderSwitch) {
    const QString other = QDir::currentPath() + "/other/";
    f22Put(other, {"Other-20250101093000", "O1", "2025/01/01", ""});
    // The second folder is registered and the panel opened while the page still works; only then
    // is the data folder removed, so that the search is what meets the missing folder.
    g_Selected_Folder = other;
    openFileOperations();
    QDir(g_Data_Folder).removeRecursively();
    testsupport::NoticeAnswerer notices;
    search("ID", "12");
    EXPECT_FALSE(form->listPage().listPageEnabled());
    for (QWidget* part :
         std::initializer_list<QWidget*>{form->listPage().vsFlexGrid2, &form->Frame9[0],
                                         &form->Frame9[1], &form->listPage().Label59[2]}) {
        EXPECT_FALSE(part->isEnabled()) << part->metaObject()->className();
    }
    // Unlike a search without a hit, this one shows no message.
    EXPECT_TRUE(notices.lines.isEmpty());
    EXPECT_EQ(f22Column(*form, 1).size(), 6) << "the list stays as it was";

    ASSERT_TRUE(f22files::pressShown(form->listPage().SSOption3[1]));
    EXPECT_EQ(g_Data_Folder, other);
    EXPECT_TRUE(form->listPage().listPageEnabled());
    EXPECT_TRUE(form->listPage().vsFlexGrid2->isEnabled());
    // The page as a whole is in use again, yet the search frame and SSCommand1[1] stay disabled,
    // and the grid is down to its heading row.
    EXPECT_FALSE(form->Frame9[0].enabled());
    EXPECT_FALSE(form->listPage().SSCommand1[1].enabled());
    EXPECT_EQ(grid().rows(), 1);
}

TEST_F(Form22Search, TheFolderSwitchListsTheChosenFolder) {
    const QString other = QDir::currentPath() + "/other/";
    f22Put(other, {"Other-20250101093000", "O1", "2025/01/01", ""});
    openFileOperations();
    // Marks the current row's globals with values, so that the checks below can tell clearing from
    // never having been set. They are cleared even though this press leaves the folder unchanged.
    g_File_Key = 20240305093000.0;
    g_File_Patient_Name = "Yamada";
    g_Row_Kdf_Path = "x";

    // Without a registered folder the list stays where it was, and the way back stays open.
    ASSERT_TRUE(f22files::pressShown(form->listPage().SSOption3[1]));
    EXPECT_TRUE(form->listPage().SSOption3[0].enabled());
    EXPECT_EQ(g_Selected_Folder_Listed, 1);
    EXPECT_EQ(g_Data_Folder, QDir::currentPath() + "/data/");
    EXPECT_EQ(g_File_Key, 0);
    EXPECT_EQ(g_File_Patient_Name, "");
    EXPECT_EQ(g_Row_Kdf_Path, "");
    EXPECT_EQ(f22Column(*form, 1).size(), 6);

    // Back to the existing folder, as the chosen option takes no second press.
    form->listPage().Label55->setCaption(" " + other);
    ASSERT_TRUE(f22files::pressShown(form->listPage().SSOption3[0]));
    ASSERT_TRUE(f22files::pressShown(form->listPage().SSOption3[1]));
    EXPECT_TRUE(form->listPage().SSOption3[0].enabled());
    EXPECT_EQ(g_Data_Folder, other);
    // The two folder globals trade places at a switch: the folder just left is kept in
    // g_Other_Folder, and pressing the other option swaps them back.
    EXPECT_EQ(g_Other_Folder, QDir::currentPath() + "/data/");
    EXPECT_EQ(f22Column(*form, 1), QStringList{"O1"});
    EXPECT_EQ(form->Label33[18].caption(), "[ 　選択 フォルダ   ]");
    EXPECT_EQ(form->Label33[18].foreColor(), 0x40C0u);
    EXPECT_EQ(form->listPage().vsFlexGrid2->backColor(), 0xC0FFFFu);

    ASSERT_TRUE(f22files::pressShown(form->listPage().SSOption3[0]));
    EXPECT_EQ(g_Selected_Folder_Listed, 0);
    EXPECT_EQ(g_Other_Folder, other);
    EXPECT_EQ(f22Column(*form, 1).size(), 6);
    EXPECT_EQ(form->Label33[18].caption(), "[ 　既存 フォルダ   ]");
    EXPECT_EQ(form->Label33[18].foreColor(), 0xFF0000u);

    // Without the rebuild the folders switch and the grid stays.
    g_No_List_Refresh = 1;
    ASSERT_TRUE(f22files::pressShown(form->listPage().SSOption3[1]));
    EXPECT_EQ(g_Data_Folder, other);
    EXPECT_EQ(f22Column(*form, 1).size(), 6);

    // The copy's own selection of an option is passed over with a beep.
    form->listPage().Folder_Option_Guard = 2;
    // Set from code instead of pressed, as the guard is meant for such selections. One selection
    // takes it from 2 to 0 and leaves the folder as it was.
    form->listPage().SSOption3[0].setValue(true);
    EXPECT_EQ(form->listPage().Folder_Option_Guard, 0);
    EXPECT_EQ(g_Data_Folder, other);
}

// A label that shows the program's data folder when the selected folder is listed shows the
// registered folder again, with its closing separator.
TEST_F(Form22Search, TheFolderLabelIsRepairedFromTheRegisteredFolder) {
    const QString other = QDir::currentPath() + "/other";
    f22Put(other + "/", {"Other-20250101093000", "O1", "2025/01/01", ""});
    openFileOperations();
    // The folder is registered without its closing separator while the label shows the data
    // folder, so both the label and g_Data_Folder must be built from g_Selected_Folder with the
    // separator added.
    g_Selected_Folder = other;
    form->listPage().Label55->setCaption(QDir::currentPath() + "/data/");
    ASSERT_TRUE(f22files::pressShown(form->listPage().SSOption3[1]));
    EXPECT_EQ(form->listPage().Label55->caption(), " " + other + "/");
    EXPECT_EQ(g_Data_Folder, other + "/");
    EXPECT_EQ(f22Column(*form, 1), QStringList{"O1"});
}

}  // namespace
