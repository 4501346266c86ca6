/*
 * Checks which files of the data folder the patient area lists, in what order and colour, and how
 * the search by name or ID narrows them. listWindow writes five files, two with the date text
 * "yyyy/mm/dd", two with dates and one empty, then shows the window on them. Command2[0] lists the
 * pre-registered files and Command2[1] the full list, while the Command16 buttons search for the
 * text of the ID or name box. The tests read the result from the grid, the captions and
 * m_List_Count.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "ScreenPress.h"
#include "TestFolder.h"
#include "common/ProgramFolders.h"
#include "common/ScreenModeState.h"
#include "form5Shown.h"
#include "live/form5.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"

namespace {

// Ends in a slash because file names are appended to it directly.
QString listFolder() {
    return testsupport::programFolder() + "/data/";
}

// The date text decides where a file is listed: with "yyyy/mm/dd" it counts as pre-registered,
// with a date such as "2023/12/01" it appears in the full list only.
void writeListFile(const QString& name, const QString& key, const QString& testDate) {
    store::Test_Record r;
    r.Patient_Name = name;
    r.Patient_ID = "ID" + name;
    r.Test_Date = testDate;
    r.Therapist = "PT";
    r.File_Key = store::fileKeyNumber(key);
    ASSERT_TRUE(store::writeTestRecordFile(listFolder() + name + "-" + key + ".KPF", r));
}

// The window shown on the files of the data folder, its patient area open.
class form5PatientList : public ::testing::Test {
protected:
    void SetUp() override {
        // The maximum display fits the test screen, so every control lies on it.
        g_RT_Screen_Size = 0;
        // A window left loaded by an earlier test is dropped, so each test loads its own.
        if (Forms::form5_Loaded()) {
            Forms::form5().unload();
        }
    }
    void TearDown() override {
        Forms::form5().unload();
        g_RT_Screen_Size = m_Screen_Size;
    }

    // The window is loaded first: its loading reads the screen mode from the parameters.
    static form5& listWindow() {
        form5& f = Forms::form5();
        g_Data_Folder = listFolder();
        g_Screen_Mode = 1;
        QDir().mkpath(g_Data_Folder);
        writeListFile("ABC", "20240110090000", "yyyy/mm/dd");
        writeListFile("XYZ", "20240112090000", "yyyy/mm/dd");
        writeListFile("ABC", "20231201100000", "2023/12/01");
        // Neither this file, whose date is written with dashes, nor the empty one below appears in
        // a list or search result; the counts in the tests rest on that.
        writeListFile("ABC", "20240115103000", "2024-01-15");
        testsupport::writeFile(listFolder() + "ZERO-20240120000000.KPF", QByteArray());
        rtshown::show(f);
        EXPECT_TRUE(f.Frame10->isVisible());
        return f;
    }

    // The file list hidden, as the patient area opens when no pre-registered file is listed.
    static void hideFileList(form5& f) { f.Frame10->setVisible(false); }

private:
    // Read when the fixture object is built, before SetUp sets the size to 0, so TearDown can put
    // the earlier value back.
    int m_Screen_Size = g_RT_Screen_Size;
};

QStringList gridColumn(form5& f, int c) {
    QStringList out;
    // Starts below the heading row, so the result has one entry for each listed file.
    for (int r = 1; r < f.vsFlexGrid3->rows(); ++r) {
        out << f.vsFlexGrid3->textMatrix(r, c);
    }
    return out;
}

TEST_F(form5PatientList, ListButtons) {
    form5& f = listWindow();
    ASSERT_TRUE(testsupport::click(f.Command2[0]));
    platform::VSFlexGrid& grid = *f.vsFlexGrid3;
    EXPECT_EQ(f.Frame10->caption(), QStringLiteral("検査前 ファイル"));
    // Column 8 holds the file key, and the newest key comes first.
    EXPECT_EQ(gridColumn(f, 8), QStringList({"20240112090000", "20240110090000"}));
    EXPECT_EQ(gridColumn(f, 0), QStringList({"1", "2"}));
    EXPECT_EQ(gridColumn(f, 2), QStringList({"XYZ", "ABC"}));
    EXPECT_EQ(gridColumn(f, 4), QStringList({"yyyy/mm/dd", "yyyy/mm/dd"}));
    EXPECT_EQ(grid.cellForeColorAt(1, 8), 255u);
    EXPECT_EQ(grid.cellForeColorAt(2, 1), 255u);
    // Heights become whole pixels on the screen, hence the tolerance of 15.
    EXPECT_NEAR(grid.rowHeight(1), 500, 15);  // whole pixels
    EXPECT_NEAR(grid.rowHeight(0), 400, 15);
    EXPECT_EQ(f.Label47[2].caption(), QStringLiteral("総数 [ 2 ]"));
    EXPECT_EQ(f.m_List_Count, 2);
    EXPECT_TRUE(f.Command2[1].enabled());

    // A click in the name box leaves the search key on the name.
    f.Text2[1].setText("XYZ");
    ASSERT_TRUE(testsupport::click(f.Text2[1]));
    EXPECT_EQ(f.m_Search_Key, 1);
    ASSERT_TRUE(testsupport::click(f.Command2[1]));
    EXPECT_EQ(f.Frame10->caption(), QStringLiteral("全登録 ファイル"));
    EXPECT_EQ(gridColumn(f, 8),
              QStringList({"20240112090000", "20240110090000", "20231201100000"}));
    // Colour 255 marks pre-registered rows: row 2 has it, while row 3, the file tested on
    // 2023/12/01, does not.
    EXPECT_EQ(grid.cellForeColorAt(2, 1), 255u);
    EXPECT_NE(grid.cellForeColorAt(3, 1), 255u);
    EXPECT_EQ(f.m_List_Count, 3);
}

TEST_F(form5PatientList, FolderWithoutFilesKeepsTheList) {
    form5& f = listWindow();
    ASSERT_TRUE(testsupport::click(f.Command2[0]));
    // The folder changes after the list was filled, so the next press finds no files while two are
    // still shown.
    g_Data_Folder = testsupport::programFolder() + "/empty/";
    QDir().mkpath(g_Data_Folder);
    f.SSPanel5->setCaption("kept");
    ASSERT_TRUE(testsupport::click(f.Command2[1]));
    EXPECT_EQ(f.m_List_Count, 2);
    // The heading and the two files listed before.
    EXPECT_EQ(f.vsFlexGrid3->rows(), 3);
    EXPECT_EQ(f.SSPanel5->caption(), "kept");
    EXPECT_EQ(QDir(g_Data_Folder).entryList(QDir::Files), QStringList());
}

TEST_F(form5PatientList, SearchButtons) {
    form5& f = listWindow();
    // The search runs only while the list is hidden; with the list showing, the same press just
    // hides the search buttons.
    hideFileList(f);
    // Part of a name is enough: "AB" finds both the pre-registered and the tested file of ABC, and
    // leaves out XYZ.
    f.Text2[1].setText("AB");
    // The name box's search button comes with the focus.
    ASSERT_TRUE(testsupport::click(f.Text2[1]));
    ASSERT_TRUE(testsupport::click(f.Command16[1]));
    EXPECT_EQ(f.Frame10->caption(), QStringLiteral("［  名前  AB の 検索  ］"));
    EXPECT_EQ(gridColumn(f, 8), QStringList({"20240110090000", "20231201100000"}));
    EXPECT_TRUE(f.Frame10->visible());
    EXPECT_EQ(f.m_Search_Key, 1);

    // Clicked again while the list shows: the buttons go, nothing is searched.
    f.Text2[1].setText("XYZ");
    // The box now says XYZ but the grid keeps the rows of ABC, which shows that no search ran.
    ASSERT_TRUE(testsupport::click(f.Command16[1]));
    EXPECT_FALSE(f.Command16[0].visible());
    EXPECT_FALSE(f.Command16[1].visible());
    EXPECT_EQ(gridColumn(f, 8), QStringList({"20240110090000", "20231201100000"}));

    hideFileList(f);
    // The IDs written here are "ID" plus the name, so nothing matches. The total becomes 0, a
    // message names the ID and the list stays hidden.
    f.Text2[0].setText("NOBODY");
    ASSERT_TRUE(testsupport::click(f.Text2[0]));
    ASSERT_TRUE(testsupport::click(f.Command16[0]));
    EXPECT_EQ(f.Label47[2].caption(), QStringLiteral("総数 [ 0 ]"));
    EXPECT_EQ(f.SSPanel5->caption(),
              QStringLiteral("ID： ［ NOBODY ］ と一致する検査履歴はありません。  "));
    EXPECT_FALSE(f.Frame10->visible());
}

}  // namespace
