/*
 * Runs the main window's report job and checks what it gives out, with callbacks standing in for
 * the report entries so that no real report opens. The recording's pulse values encode their
 * sample index, so a value read from the print arrays tells which sample was copied there. The
 * first test starts the job through the selection window Form14, while the other two set the flags
 * themselves and call Timer4_Timer directly. The job ends by showing Form14 modally, so each test
 * keeps a short QTimer running that closes modal windows from inside their event loops. Settings,
 * flags and print arrays are globals shared by the tests, so each test loads the main window and
 * rebuilds the recording first.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <map>
#include <vector>

#include "MainWindowSupport.h"
#include "ScreenPress.h"
#include "TestFolder.h"
#include "common/EventFlags.h"
#include "common/MS_Form5.h"
#include "common/Module1_Palette.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "mainwindow/ComparePanel.h"
#include "platform/Dora.h"
#include "reports/Form14.h"
#include "reports/ReportEntries.h"
#include "reports/ReportGlobals.h"
#include "settings/Form10.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

using reports::Report;

namespace {

// A report the test gives in place of the program's: what it saw when it was given out.
struct JobWindowShown {
    Report report;
    reports::ReportRun run;
    // Read while the report is being given out, because the print arrays are global and a later
    // report can fill them again.
    int firstPulse;
    int printCount;
    bool selectionHidden;
};

// A recording of 200 samples at 2 s whose pulse rate tells its index; the window from 20.
void jobWindowRecording() {
    // The arrays are longer than the recording, so entries 200 to 299 stay at zero or empty and
    // samples past the end would show up as such.
    g_Sample_Spo2.assign(300, 0);
    g_Sample_Pulse.assign(300, 0);
    g_Sample_Time.assign(300, QString());
    for (int i = 0; i < 200; ++i) {
        g_Sample_Spo2[i] = 95;
        g_Sample_Pulse[i] = 60 + i;
        g_Sample_Time[i] = platform::dora::Num2Time(36000 + 2 * i);
    }
    // Holds the index of the last sample, not the number of samples: 200 samples run from 0 to
    // 199.
    g_Sample_Count = 199;
    g_Sample_Interval = 2;
    // Sample 20 has pulse 60 + 20 = 80, which is the first value the tests expect in the print
    // arrays.
    g_Window_First = 20;
    g_Window_Samples = 90;
    g_Walk_Graph_Made = 0;
    g_Report_Monochrome = 0;
}

// Ticks kinds 2 and 6 in group 1 with 2 copies and previews: the patient's report comes before
// walk-test report I, each with the copies and the print arrays filled from the shown window,
// and the selection window opens again with the flags cleared.
TEST(JobWindow, PreviewOfKindsTwoAndSixGivesOutThePatientReportFirst) {
    g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
    Form2& main = testsupport::loadMainWindow();
    jobWindowRecording();
    g_File_Patient_Name = QStringLiteral("山田 花子");

    std::vector<JobWindowShown> shown;
    std::map<Report, reports::ReportEntry> kept;
    // The present entries are copied before they are replaced, so that the loop at the end can put
    // them back; a report without an entry is kept as an empty one.
    for (const Report r : {Report::ActiveReport16, Report::ActiveReport17}) {
        const reports::ReportEntry* entry = reports::reportEntry(r);
        kept[r] = entry != nullptr ? *entry : reports::ReportEntry();
        // `r` is captured by value because it changes with each pass, and `shown` by reference so
        // that both callbacks append to one list and the order of the calls can be checked.
        reports::setReportEntry(r, [&shown, r](const reports::ReportRun& run) {
            shown.push_back(
                {r, run, g_Print_Pulse.at(0), g_Print_Count, !Forms::Form14().isVisible()});
        });
    }

    Form14& f14 = Forms::Form14();
    f14.showForm(false);
    QTest::mouseClick(&f14.Option1[0], Qt::LeftButton, {}, QPoint(5, 10));
    for (int k = 0; k < 10; ++k) {
        f14.Check2[k].setValue(k == 2 || k == 6 ? 1 : 0);
    }
    // One step up gives the 2 copies that both reports are expected to carry.
    f14.CSSpin1_SpinUp();
    int reopened = 0;
    QTimer closer;
    // Only a modal showing counts as the reopening. Hiding the window here ends its modal loop,
    // which would otherwise keep the job from returning.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (Forms::Form14().isModalShown()) {
            ++reopened;
            Forms::Form14().hideForm();
        }
    });
    closer.start(5);
    QTest::mouseClick(&f14.Command5[1], Qt::LeftButton);
    // The click only starts the job, so the event loop has to run until the selection window has
    // come back, for 5 seconds at most.
    EXPECT_TRUE(QTest::qWaitFor([&] { return reopened == 1; }, 5000));
    closer.stop();

    // Stops the test here on a wrong count, since the next lines index both elements.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].report, Report::ActiveReport17);
    EXPECT_EQ(shown[1].report, Report::ActiveReport16);
    for (const JobWindowShown& s : shown) {
        EXPECT_EQ(s.run.copies, 2);
        EXPECT_FALSE(s.run.print);
        EXPECT_EQ(s.firstPulse, 80);
        EXPECT_EQ(s.printCount, 90);
        EXPECT_TRUE(s.selectionHidden);
    }
    // The copy takes in both ends of the window: entry 90 is sample 20 + 90 = 110 with pulse 60 +
    // 110 = 170, so 91 entries are filled and entry 91 is still 0.
    EXPECT_EQ(g_Print_Pulse.at(90), 170);
    EXPECT_EQ(g_Print_Pulse.at(91), 0);
    EXPECT_FALSE(main.Timer4->enabled());
    EXPECT_FALSE(main.Frame15->visible());
    EXPECT_TRUE(main.compare().vsFlexGrid1->enabled());
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(reports::reportFlag(k), 0) << k;
    }
    EXPECT_EQ(g_Print_Drawing, 0);
    EXPECT_EQ(g_Print_Mono, 0);
    for (const auto& [r, entry] : kept) {
        reports::setReportEntry(r, entry);
    }
}

// The data list's question closed by its window frame after an earlier box was answered
// "はい": the list is passed by; answered "はい" it is given out over every n-th sample.
TEST(JobWindow, DataListQuestionClosedByItsFrameSkipsTheList) {
    g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
    Form2& main = testsupport::loadMainWindow();
    jobWindowRecording();
    main.Label17[24].setCaption(QStringLiteral(" 2秒"));
    // The thinning step of 5 is set both in the settings window and in its global, so the two
    // agree whichever one is read.
    Forms::Form10().Combo18->setText(QStringLiteral("5"));
    g_List_Thinning = 5;
    const reports::ReportEntry* entry = reports::reportEntry(Report::ActiveReport4);
    const reports::ReportEntry kept = entry != nullptr ? *entry : reports::ReportEntry();
    std::vector<int> firstPulses;
    reports::setReportEntry(Report::ActiveReport4, [&firstPulses](const reports::ReportRun&) {
        // With every 5th sample taken, entry 1 is sample 25 (pulse 85) and entry 18 is sample 20 +
        // 18 x 5 = 110 (pulse 170).
        firstPulses = {g_Print_Pulse.at(0), g_Print_Pulse.at(1), g_Print_Pulse.at(18)};
    });

    for (const bool answerYes : {false, true}) {
        SCOPED_TRACE(answerYes);
        firstPulses.clear();
        g_Report_Action = 1;
        g_Report_Flag_Data_List = 1;
        // Leaves the result of an earlier "はい" in place. Closing the question by its frame must
        // not be taken for that old answer.
        g_Ms_Result = 1;
        QStringList asked;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            // The question is looked for before the selection window, and one tick handles one
            // window, so the job gets its answer first and its reopened window is hidden on a
            // later tick.
            if (Forms::MS_Form5_Loaded() && Forms::MS_Form5().isModalShown()) {
                asked << Forms::MS_Form5().Ms_bun[0].caption();
                if (answerYes) {
                    testsupport::click(*Forms::MS_Form5().はい);
                } else {
                    Forms::MS_Form5().close();
                }
            } else if (Forms::Form14().isModalShown()) {
                Forms::Form14().hideForm();
            }
        });
        closer.start(5);
        main.Timer4_Timer();
        closer.stop();
        // Comparing the whole list also checks that the question came up exactly once. The
        // interval is 2 s a sample x 5 = 10 s.
        EXPECT_EQ(asked, QStringList{QStringLiteral(" 印刷データ間隔 =  10 秒")});
        if (answerYes) {
            EXPECT_EQ(firstPulses, (std::vector<int>{80, 85, 170}));
        } else {
            EXPECT_TRUE(firstPulses.empty());
        }
        // Checked for both answers: the settings window names the new interval even when the list
        // is passed by.
        EXPECT_EQ(Forms::Form10().Label42[1].caption(), QStringLiteral(" 10 秒　毎に印刷"));
    }
    reports::setReportEntry(Report::ActiveReport4, kept);
}

// The texts on a strip with their x, in drawing order.
std::vector<std::pair<QString, double>> jobStripTexts(const platform::VSDraw& strip) {
    std::vector<std::pair<QString, double>> texts;
    for (const platform::DrawShape& shape : strip.displayList()) {
        if (shape.kind == platform::DrawShape::Kind::Text) {
            texts.emplace_back(shape.text, shape.x1);
        }
    }
    return texts;
}

// With nothing chosen the job still writes the minute and test-number captions, each step
// rounded, on the strips' widths and without touching their fonts; then the selection reopens.
TEST(JobWindow, EmptyChoiceRewritesTheAxisCaptionsOnly) {
    g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
    Form2& main = testsupport::loadMainWindow();
    jobWindowRecording();
    g_Walk_Minutes = QStringLiteral("6");
    // The widths and font sizes are unusual on purpose: 300 must give way to 1000 on the minute
    // strip, while 500 and both font sizes must survive the rewrite.
    main.VSDraw7[2].setScaleWidth(300);
    main.VSDraw7[2].setFontSize(77);
    main.VSDraw7[5].setScaleWidth(500);
    main.VSDraw7[5].setFontSize(66);
    for (int k = 0; k < 10; ++k) {
        reports::reportFlag(k) = 0;
    }
    bool reopened = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (Forms::Form14().isModalShown()) {
            reopened = true;
            Forms::Form14().hideForm();
        }
    });
    closer.start(5);
    main.Timer4_Timer();
    closer.stop();
    // No waiting is needed after the direct call, because the selection window is shown and hidden
    // again before Timer4_Timer returns.
    EXPECT_TRUE(reopened);

    const std::vector<std::pair<QString, double>> minutes = {
        {" 0", 0}, {" 1", 160}, {" 2", 320}, {" 3", 480}, {" 4", 640}, {" 5", 800}, {" 6", 960}};
    EXPECT_EQ(jobStripTexts(main.VSDraw7[2]), minutes);
    EXPECT_EQ(main.VSDraw7[2].scaleWidth(), 1000);
    EXPECT_EQ(main.VSDraw7[2].fontSize(), 77);
    std::vector<std::pair<QString, double>> tests;
    for (int i = 1; i <= 10; ++i) {
        // Numbers are padded to two characters, " 1" to "10", and stand 500 / 10 = 50 apart on the
        // width set above.
        tests.emplace_back(QStringLiteral("%1").arg(i, 2), 50 * (i - 1));
    }
    EXPECT_EQ(jobStripTexts(main.VSDraw7[5]), tests);
    EXPECT_EQ(main.VSDraw7[5].fontSize(), 66);
}

}  // namespace
