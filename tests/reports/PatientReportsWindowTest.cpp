#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QToolBar>
#include <vector>

#include "MainWindowSupport.h"
#include "PdfProbe.h"
#include "StoredPair.h"
#include "TestFolder.h"
#include "analysis/Module1_Analysis.h"
#include "common/CompareGlobals.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "mainwindow/Form2.h"
#include "mainwindow/Module1_TestLoad.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Dora.h"
#include "platform/MsgBox.h"
#include "reports/ActiveReport16.h"
#include "reports/ActiveReport17.h"
#include "reports/PageReport.h"
#include "reports/ReportEntries.h"
#include "reports/ReportPage.h"
#include "shell/Form11.h"
#include "store/ParamGlobals.h"
#include "store/SampleFile.h"
#include "store/SampleSeries.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

namespace {

// A stored test at 1 s from 10:00:00 that ends with its walk (10:05:00 to 10:11:00): rest at
// 97/70, walk at 93/100 with 85/130 two minutes in.
int pageStoredSpo2(int i) {
    return i == 420 ? 85 : i <= 300 ? 97 : 93;
}

int pageStoredPulse(int i) {
    return i == 420 ? 130 : i <= 300 ? 70 : 100;
}

// The main window showing the analysed stored test of a patient the test names.
Form2& pageShowStoredTest() {
    Form2& f = testsupport::loadMainWindow();
    g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
    g_Data_Folder = QDir::currentPath() + "/data";
    QDir().mkpath(g_Data_Folder);
    QDir().mkpath(g_Program_Folder + "data0");
    g_Baseline_Method = 0;
    g_Walk_Stop_Mode = 0;
    g_Walk_Stop_Sample = 0;
    g_Borg_Chest_Display = 100;
    g_Borg_Leg_Display = 100;
    g_Cmp_Count = 0;
    g_Rest_Timing_Off = 0;
    f.testData().Text11[1].setText(QString());
    f.testData().Text9[3].setText(QStringLiteral("420"));
    f.Frame23[8].setEnabled(false);
    testsupport::writeStoredPair("yamada-20200501100000", 661, pageStoredSpo2, pageStoredPulse);
    testsupport::openStoredPair("yamada-20200501100000", QStringLiteral("10:05:00"));
    Module1::Walk_Window_Make();
    Module1::Walk_Test_Analysis();
    g_Walk_Graph_Made = 1;
    // The patient header as the patient window writes it.
    f.Label11[1].setCaption(QStringLiteral("名前 ：  山田 太郎"));
    f.Label11[2].setCaption(QStringLiteral("ＩＤ    ：  A-001"));
    // The entry fields the PDF tool names its file after; the ID would leave data0 as typed.
    f.testData().Text2[0].setText(QStringLiteral("../A-001"));
    f.testData().Text2[1].setText(QStringLiteral("山田 太郎"));
    f.testData().Text2[6].setText(QStringLiteral("7"));
    g_Start_Dir = g_Program_Folder;
    g_Pdf_Auto_Name = 1;
    f.Label11[9].setCaption(QStringLiteral("性別 ：  男性"));
    f.testData().Text12[0].setText(QStringLiteral("138"));
    f.testData().Text12[1].setText(QStringLiteral("90"));
    return f;
}

// Runs a report's preview and presses its PDF tool once the preview shows.
void pagePreviewAndExport(reports::Report report) {
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, [&press] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* tools = w->isVisible() ? w->findChild<QToolBar*>() : nullptr;
            for (QAction* a : tools ? tools->actions() : QList<QAction*>{}) {
                if (a->text() == QStringLiteral("★ PDFﾌｧｲﾙ")) {
                    press.stop();
                    a->trigger();
                    return;
                }
            }
        }
    });
    press.start(10);
    ASSERT_TRUE(reports::runReport(report, {}));
}

}  // namespace

TEST(PageReportsWindow, EachPreviewWritesItsPdfWithTheShownTest) {
    Form2& f = pageShowStoredTest();
    ASSERT_EQ(f.Label17[5].caption(), "85");
    ASSERT_EQ(f.Label17[9].caption(), "130");
    // The recording ends with the walk: the after-walk results are the analysis's "---".
    ASSERT_EQ(f.Label17[25].caption(), "---");

    // Each PDF tool is answered yes and names its file itself; the file it writes is the one
    // new file of data0. The launcher, which the reports read, is up first: its load reads the
    // parameters.
    Forms::Form11();
    g_Pdf_Auto_Name = 1;
    platform::MsgBoxResponder yes(platform::vbYes);
    const QDir data0(g_Program_Folder + "data0");
    for (const reports::Report report :
         {reports::Report::ActiveReport17, reports::Report::ActiveReport16}) {
        SCOPED_TRACE(int(report));
        const QStringList before = data0.entryList(QDir::Files);
        pagePreviewAndExport(report);
        QStringList added = data0.entryList(QDir::Files);
        for (const QString& name : before) {
            added.removeAll(name);
        }
        ASSERT_EQ(added.size(), 1);
        const QString pdf = data0.filePath(added.front());
        const QString text = testsupport::pdfText(pdf);
        EXPECT_TRUE(text.contains(QStringLiteral("山田 太郎"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("2020年05月01日")));
        // The phase results: the lowest SpO2 and the highest pulse rate of the walk, its
        // highest SpO2 and lowest pulse rate, and the analysis's mark for no value.
        EXPECT_TRUE(text.contains(QStringLiteral("85")));
        EXPECT_TRUE(text.contains(QStringLiteral("130")));
        EXPECT_TRUE(text.contains(QStringLiteral("93")));
        EXPECT_TRUE(text.contains(QStringLiteral("100")));
        EXPECT_TRUE(text.contains(QStringLiteral("---")));
        EXPECT_TRUE(text.contains(QStringLiteral("________________")));
        EXPECT_TRUE(text.contains(QStringLiteral("___")));
        // No walk interruption, no compared test: each report's own blanks.
        if (report == reports::Report::ActiveReport16) {
            EXPECT_TRUE(text.contains(QStringLiteral("歩行中止タイム：_________")));
            EXPECT_TRUE(text.contains(QStringLiteral("検査日：------(選択データ)")));
        } else {
            EXPECT_TRUE(text.contains(QStringLiteral("歩行中止タイム：__________")));
        }
        // The second report finds the first one's file there and writes its own beside it.
        QFile::rename(pdf, pdf + ".seen");
    }
}

TEST(PageReportsWindow, PatientListRepeatsThePagesFigures) {
    pageShowStoredTest();
    const QString pdf = testsupport::programFolder() + "/patient.pdf";
    reports::PageReport report(QStringLiteral("歩行テストデータ"), reports::buildActiveReport17);
    report.run();
    platform::ReportPdfExport export17;
    export17.setFileName(pdf);
    ASSERT_TRUE(export17.exportPages(report));
    const QString text = testsupport::pdfText(pdf);
    // SpO2 97 at most and 85 at least over the three phases; pulse 130 and 70; blood pressure
    // as entered; no compared test: the previous column is the line to write on.
    EXPECT_TRUE(text.contains(QStringLiteral("97/ 85"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("130/ 70")));
    EXPECT_TRUE(text.contains(QStringLiteral("138/90")));
    EXPECT_TRUE(text.contains(QStringLiteral("______________")));
}
