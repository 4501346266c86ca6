#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>

#include "Form22FilesSupport.h"
#include "Form22ListSupport.h"
#include "GridPress.h"
#include "HistoryFolder.h"
#include "NoticeAnswerer.h"
#include "analysis/AnalysisGlobals.h"
#include "live/LivePanel.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "store/ShownTest.h"
#include "store/TestRecord.h"

namespace {

constexpr int kOwnGraphDateColumn = 10;

// The main window's header: patient lines, test date, start and end, and the extremes beside it.
QStringList mainHeader(Form2& f) {
    QStringList shown;
    for (int i = 0; i <= 14; ++i) {
        if (platform::Label* label = f.Label11.at(i)) {
            shown << label->caption();
        }
    }
    for (int i = 0; i <= 3; ++i) {
        shown << f.live().Label30[i].caption();
    }
    return shown;
}

// The row of the long-recording list that names this patient.
int ownListRow(Form22& f, const QString& name) {
    for (int r = 1; r < f.listPage().vsFlexGrid2->rows(); ++r) {
        if (f.listPage().vsFlexGrid2->textMatrix(r, 2).trimmed() == name) {
            return r;
        }
    }
    return 0;
}

// A walk test shown in the main window, opened from its history list; then a long recording of
// another patient and another day opened from the long-recording window's list. The main
// window's shown test stays its own, byte for byte, and so do its header's dates, times and
// extremes; the long-recording window shows the recording's own.
TEST(Form22OwnRecord, ARecordingOpenedLeavesTheMainWindowsTestAsItWas) {
    g_Data_Folder = QDir::currentPath() + QStringLiteral("/data/");
    const QString walkBase = testsupport::historyBase(QStringLiteral("佐藤"), "20240301100000");
    testsupport::writeHistoryTest(
        {QStringLiteral("佐藤"), "20240301100000", 720, 1, [](store::Test_Record& r) {
             r.Test_Date = r.Graph_Date = QStringLiteral("2024/03/01");
             r.Start_Time = QStringLiteral("10:00:00");
             r.End_Time = QStringLiteral("10:12:00");
             r.Walk_Start_Text = QStringLiteral("歩行開始時刻 ：10時03分00秒");
         }});
    f22files::writeRecording(
        900, 4,
        [](store::Test_Record& r) {
            r.Patient_Name = QStringLiteral("R");
            r.Start_Time = QStringLiteral("22:30:00");
            r.End_Time = QStringLiteral("23:30:00");
            r.End_Date = QStringLiteral("2024/06/01");
        },
        [](int i, store::Sample_Record& s) { s.Spo2 = i == 300 ? 81 : 95; });

    Form2& main = testsupport::historyWindow();
    testsupport::showHistoryPage(main);
    ASSERT_TRUE(testsupport::openGridRow(
        *main.history().vsFlexGrid2, testsupport::historyRow(main, walkBase), kOwnGraphDateColumn));
    ASSERT_EQ(g_Opened_Test_File, walkBase);
    const QByteArray shownTest = store::encodeTestRecord(::Test_Record);
    const QStringList header = mainHeader(main);
    ASSERT_EQ(main.Label11[4].caption(), QStringLiteral("検査日 ： 2024年03月01日"));

    Form22& f = f22files::listWindow();
    f22files::fillGrid(f);
    f.SSTab1->setTab(2);
    const int row = ownListRow(f, QStringLiteral("R"));
    ASSERT_GT(row, 0);
    testsupport::NoticeAnswerer notices;
    ASSERT_TRUE(testsupport::openF22Row(f, row));
    ASSERT_EQ(g_Test_File_Loaded, 1);
    ASSERT_EQ(f.dataPage().Label270->caption(), QStringLiteral("R-20240601100000"));

    EXPECT_EQ(store::encodeTestRecord(::Test_Record), shownTest)
        << "the main window's shown test is its own";
    EXPECT_EQ(mainHeader(main), header);
    EXPECT_EQ(f.Shown_Record().Patient_Name.trimmed(), QStringLiteral("R"));
    EXPECT_TRUE(f.dataPage().Label11[5].caption().contains(QStringLiteral("22")))
        << f.dataPage().Label11[5].caption().toStdString();
    EXPECT_EQ(g_Spo2_Min, 81) << "the recording's own extremes";
}

}  // namespace
