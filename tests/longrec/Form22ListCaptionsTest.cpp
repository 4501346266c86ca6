#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetrics>
#include <QTimer>

#include "FolderSnapshot.h"
#include "Form22FilesSupport.h"
#include "Form22ListSupport.h"
#include "LongRecOpened.h"
#include "NoticeAnswerer.h"
#include "TestFolder.h"
#include "common/HistoryGlobals.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "device/Form12.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "mainwindow/Form2.h"
#include "settings/ParamLoad.h"
#include "store/ParamGlobals.h"
#include "store/ParamRecord.h"
#include "store/ShownTest.h"

namespace {

using f22files::writePair;

constexpr std::uint32_t kListChosenRow = 0xC0E0FF;

// The long-recording list on the screen, pressed as the clinician presses it.
class Form22ListCaptions : public ::testing::Test {
protected:
    void SetUp() override {
        f = &f22files::listWindow();
        f->SSTab1->setTab(2);
        f->listPage().Label59[2].setCaption(QStringLiteral("Sort off"));
        f->listPage().Label22[3].setCaption(QString());
        f->listPage().Label22[3].setVisible(false);
        g_Hist_Sort_Toggle = 0;
    }
    void TearDown() override { f->Frame9[3].setVisible(false); }
    // Three tests, listed newest first: C, B, A.
    void writeThree() {
        writePair(g_Data_Folder, "A", "20240101100000");
        writePair(g_Data_Folder, "B", "20240201100000");
        writePair(g_Data_Folder, "C", "20240301100000");
        f->listPage().kensa_File_Show22();
    }
    void press(QWidget& control) {
        ASSERT_TRUE(testsupport::showOnScreen(*f));
        EXPECT_TRUE(testsupport::pressInView(control));
    }
    platform::VSFlexGrid& grid() const { return *f->listPage().vsFlexGrid2; }
    Form22* f = nullptr;
};

// After a sort the row caption names the pressed test's new row, and the list's current row is
// the row marked chosen.
TEST_F(Form22ListCaptions, ASortMovesTheRowCaptionWithThePressedTest) {
    writeThree();
    ASSERT_TRUE(testsupport::pressF22Row(*f, 1));
    ASSERT_EQ(g_File_Patient_Name, QStringLiteral("C"));
    EXPECT_EQ(f->listPage().Label46[19].caption(), QStringLiteral("検査履歴 ファイル番号 =  1"));
    press(f->listPage().Label59[2]);
    ASSERT_EQ(f->listPage().Label59[2].caption(), QStringLiteral("Sort on"));
    // Ascending by file key: C goes from the top to the foot.
    ASSERT_TRUE(testsupport::pressF22Header(*f, 11));
    ASSERT_EQ(testsupport::f22Column(*f, 2), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(f->listPage().Label46[19].caption(), QStringLiteral("検査履歴 ファイル番号 =  3"));
    EXPECT_EQ(g_List_Row, 3);
    EXPECT_EQ(grid().row(), 3);
    EXPECT_EQ(grid().cellBackColorAt(3, 1), kListChosenRow);
    EXPECT_NE(grid().cellBackColorAt(1, 1), kListChosenRow);
}

// The file-operations panel lists the folder newest first again when it switches or closes: the
// sort switch goes off and its caption, which no longer describes the list, goes.
TEST_F(Form22ListCaptions, TheFileOperationsPanelsNewListEndsTheSort) {
    g_Selected_Folder = g_Start_Dir + "/other/";
    writePair(g_Selected_Folder, "Z", "20230101100000");
    writeThree();
    press(f->listPage().Label59[2]);
    ASSERT_TRUE(testsupport::pressF22Header(*f, 11));
    ASSERT_TRUE(f->listPage().Label22[3].visible());
    press(f->listPage().SSCommand1[5]);
    ASSERT_TRUE(f->Frame9[3].visible());
    // Opening the panel keeps the sorted list.
    EXPECT_EQ(f->listPage().Label59[2].caption(), QStringLiteral("Sort on"));
    press(f->listPage().SSOption3[1]);
    EXPECT_EQ(testsupport::f22Column(*f, 2), QStringList{"Z"});
    EXPECT_EQ(f->listPage().Label59[2].caption(), QStringLiteral("Sort off"));
    EXPECT_FALSE(f->listPage().Label22[3].visible());
    EXPECT_EQ(f->listPage().Label22[3].caption(), QString());

    press(f->listPage().SSOption3[0]);
    press(f->listPage().Label59[2]);
    // The sorts alternate: descending, then ascending again.
    ASSERT_TRUE(testsupport::pressF22Header(*f, 11));
    ASSERT_TRUE(testsupport::pressF22Header(*f, 11));
    ASSERT_EQ(testsupport::f22Column(*f, 2), (QStringList{"A", "B", "C"}));
    testsupport::QuestionAnswerer no(0);
    press(f->listPage().SSCommand25[0]);
    EXPECT_FALSE(f->Frame9[3].visible());
    EXPECT_EQ(testsupport::f22Column(*f, 2), (QStringList{"C", "B", "A"}));
    EXPECT_EQ(f->listPage().Label59[2].caption(), QStringLiteral("Sort off"));
    EXPECT_FALSE(f->listPage().Label22[3].visible());
}

// With no folder chosen, a press on the chosen-folder option leaves the list on the data folder
// and the option back to it pressable, in this opening of the panel and the next; no file of the
// program folder changes on the way.
TEST_F(Form22ListCaptions, WithNoFolderChosenTheWayBackToTheDataFolderStaysOpen) {
    writeThree();
    const testsupport::FolderFiles before = testsupport::folderFiles(QDir::currentPath());
    press(f->listPage().SSCommand1[5]);
    ASSERT_TRUE(f->listPage().Label55->caption().trimmed().isEmpty());
    press(f->listPage().SSOption3[1]);
    EXPECT_EQ(g_Data_Folder, g_Start_Dir + "/data/");
    EXPECT_EQ(testsupport::f22Column(*f, 2), (QStringList{"C", "B", "A"}));
    EXPECT_TRUE(f->listPage().SSOption3[0].enabled());
    press(f->listPage().SSOption3[0]);
    EXPECT_TRUE(f->listPage().SSOption3[0].value());
    EXPECT_EQ(g_Selected_Folder_Listed, 0);
    EXPECT_EQ(f->Label33[18].caption(), QStringLiteral("[ 　既存 フォルダ   ]"));

    press(f->listPage().SSOption3[1]);
    press(f->listPage().SSCommand25[0]);
    press(f->listPage().SSCommand1[5]);
    EXPECT_TRUE(f->listPage().SSOption3[0].enabled());
    press(f->listPage().SSOption3[0]);
    EXPECT_EQ(g_Selected_Folder_Listed, 0);
    press(f->listPage().SSCommand25[0]);
    EXPECT_EQ(testsupport::changedFiles(before, testsupport::folderFiles(QDir::currentPath())),
              QStringList{});
}

// An ID and a name as long as the record holds them show whole, also once the window has
// scaled its fonts to a larger screen.
TEST_F(Form22ListCaptions, AFullLengthIdAndNameShowWhole) {
    const QString id = QStringLiteral("P-2024-000731-0012345678");
    const QString name = QStringLiteral("長谷川アレクサンドラ美穂");
    writePair(g_Data_Folder, name, "20240101100000");
    store::Test_Record r;
    const QString path = store::recordFilePath(g_Data_Folder, name + "-20240101100000");
    ASSERT_TRUE(store::readTestRecordFile(path, r));
    r.Patient_ID = id;
    ASSERT_TRUE(store::writeTestRecordFile(path, r));
    f->listPage().kensa_File_Show22();
    ASSERT_EQ(testsupport::f22Column(*f, 1), QStringList{id});
    for (const double scale : {1.0, 1.6}) {
        QFont font = grid().font();
        font.setPointSizeF(font.pointSizeF() * scale);
        grid().setFont(font);
        const QFontMetrics metrics(grid().font());
        EXPECT_GE(grid().columnWidth(1), metrics.horizontalAdvance(id)) << scale;
        EXPECT_GE(grid().columnWidth(2), metrics.horizontalAdvance(name)) << scale;
    }
}

// The download window opened from this window tells the file this window shows, not the main
// window's.
TEST(Form22DownloadFile, TheDownloadWindowShowsTheLongRecordingWindowsFile) {
    Form2& main = Forms::Form2();
    main.Label59[7].setCaption(QStringLiteral("〔  番号_2   歩行  〕"));
    Form22& f = testsupport::openLongRecording();
    f.SSTab1->setTab(0);
    ASSERT_TRUE(testsupport::showOnScreen(f));
    QString shown;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&shown] {
        if (shown.isEmpty() && Forms::Form12_Loaded() && Forms::Form12().isModalShown() &&
            Forms::Form12().isActiveWindow()) {
            shown = Forms::Form12().Label3->caption();
            EXPECT_TRUE(testsupport::click(Forms::Form12().Command1[1]));
        }
    });
    watch.start(20);
    ASSERT_TRUE(testsupport::pressInView(f.SSPanel2[2]));
    platform::SSPanel* download = nullptr;
    for (const auto& [index, item] : f.SSPanel2) {
        if (item->caption() == QStringLiteral("ダウンロード") && item->isVisible() &&
            item->enabled()) {
            download = item;
        }
    }
    ASSERT_NE(download, nullptr);
    ASSERT_TRUE(testsupport::pressInView(*download));
    EXPECT_EQ(shown, QStringLiteral("選択ﾌｧｲﾙ名：〔  番号_1   山田  〕"));
}

// The long-recording window's item frames carry the item names of the parameters, as the main
// window's do, also when the parameters are read again; an item without a name has no caption.
TEST(Form22ItemNames, TheItemFramesTakeTheParametersNames) {
    const store::Param_Record kept = Param_Record;
    store::Param_Record named;
    named.Free_Item_Name_1 = QStringLiteral("BNP ");
    named.Free_Item_Names[17] = QStringLiteral("体温");
    Form22& f = Forms::Form22();
    // Written where the program reads its parameters: a window loaded in an earlier test of the
    // same process keeps that test's program folder.
    const QString file = g_Program_Folder + QStringLiteral("System_data.FIL");
    testsupport::writeFile(file, store::encodeParamRecord(named));
    Module1::Settings_File_Get();
    EXPECT_EQ(f.dataPage().Frame24[3].caption(), QStringLiteral("BNP"));
    EXPECT_EQ(f.dataPage().Frame24[22].caption(), QStringLiteral("体温"));
    EXPECT_EQ(f.dataPage().Frame24[4].caption(), QString());

    named.Free_Item_Name_1 = QStringLiteral("Hb");
    testsupport::writeFile(file, store::encodeParamRecord(named));
    Module1::Settings_File_Get();
    for (const int frame : {3, 4, 22}) {
        EXPECT_EQ(f.dataPage().Frame24[frame].caption(), Forms::Form2().Frame24[frame].caption())
            << frame;
    }
    EXPECT_EQ(f.dataPage().Frame24[3].caption(), QStringLiteral("Hb"));
    Param_Record = kept;
}

}  // namespace
