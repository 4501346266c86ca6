/*
 * Drives the report dialog with mouse clicks, first as called from the main window, then from the
 * long-recording window. An activation event makes the dialog take its captions and enabled boxes
 * from the caller. The cases then tick boxes, press the command buttons and look at the results in
 * the globals, the report flags, the parameter file and the caller's Timer4, which starts the job.
 * Much of this state is global, so each case sets what it depends on.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QTimer>

#include "MainWindowSupport.h"
#include "NoticeAnswerer.h"
#include "TestFolder.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "reports/Form14.h"
#include "reports/ReportEntries.h"
#include "reports/ReportGlobals.h"
#include "store/ParamFile.h"
#include "store/ShownSeries.h"

namespace {

// Back colour of the chosen group's button. Red is the low byte, so this is a light red.
constexpr std::uint32_t kForm14TestSelected = 0x8080FF;

// Gives each case a dialog that is shown and activated for walk data, with group 0 selected and
// 360 samples in the window.
class Form14Window : public ::testing::Test {
protected:
    void SetUp() override {
        g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
        main = &testsupport::loadMainWindow();
        main->Label59[7].setCaption(QStringLiteral(" 3   山田 花子 "));
        g_Report_Group = 0;
        g_Window_Samples = 360;
        // The 7 is a value no tick produces as a flag, so a case can tell flags that were
        // rewritten from flags left alone.
        for (int k = 0; k < 10; ++k) {
            reports::reportFlag(k) = 7;
        }
        f14 = &Forms::Form14();
        f14->showForm(false);
        // The event is sent by hand, so the case does not depend on the desktop giving the window
        // focus. sendEvent returns after the handler has run, so the captions are ready when SetUp
        // ends.
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(f14, &activation);
    }
    void click(QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(5, 10)); }

    // Both pointers are borrowed from the program's windows and set anew by SetUp; the fixture
    // does not delete them.
    Form2* main = nullptr;
    Form14* f14 = nullptr;
};

TEST_F(Form14Window, ActivationShowsTheFileAndOffersTheSelectedGroupsWalkKinds) {
    EXPECT_EQ(f14->caption(), QStringLiteral("報告書"));
    EXPECT_EQ(f14->Label2[0].caption(), QStringLiteral("  選択ﾌｧｲﾙ名 ： 3   山田 花子"));
    EXPECT_EQ(f14->Label2[1].caption(), QStringLiteral("  ［ 歩行テスト データ ］"));
    f14->Check3[0].setValue(1);
    click(f14->Option1[1]);
    EXPECT_EQ(g_Report_Group, 1);
    EXPECT_EQ(f14->Option1[1].backColor(), kForm14TestSelected);
    EXPECT_EQ(f14->Option1[0].backColor(), platform::syscolor::kButtonFace);
    for (int k = 0; k < 10; ++k) {
        // Kinds 0 and 8 are offered to the long-recording window, so here they stay grey even in
        // the selected group.
        EXPECT_EQ(f14->Check3[k].isEnabled(), k != 0 && k != 8) << k;
        EXPECT_FALSE(f14->Check2[k].isEnabled()) << k;
        EXPECT_FALSE(f14->Check4[k].isEnabled()) << k;
    }
    // Greying keeps a tick made for the long-recording window.
    EXPECT_EQ(f14->Check3[0].value(), 1);
}

// Close stores every group's ticks and the selected group and only hides the window, which
// keeps its copies.
TEST_F(Form14Window, CloseStoresTheSelectionAndKeepsTheCopies) {
    f14->Check2[3].setValue(1);
    f14->Check4[9].setValue(1);
    click(f14->Option1[2]);
    // Twelve steps up reach the limit of 10 from any valid count, and one step down then gives 9.
    for (int i = 0; i < 12; ++i) {
        f14->CSSpin1_SpinUp();
    }
    f14->CSSpin1_SpinDown();
    click(f14->Command5[0]);
    EXPECT_FALSE(f14->isVisible());
    store::Param_Record r;
    ASSERT_TRUE(store::readParamFile(g_Program_Folder + store::kParamFileName, r));
    EXPECT_EQ(r.Report_Group, 2);
    EXPECT_EQ(r.Report_Checks[3], 1);
    EXPECT_EQ(r.Report_Checks[29], 1);
    // Index 13 is group 1, kind 3. It must stay 0 although kind 3 is ticked in group 0.
    EXPECT_EQ(r.Report_Checks[13], 0);
    f14->showForm(false);
    EXPECT_EQ(f14->copies(), 9);
    EXPECT_EQ(f14->copiesShown->caption(), QStringLiteral("9"));
    EXPECT_EQ(g_Report_Group, 2);
}

// Only the selected group's ticks become flags, greyed kind 8 included; the job is armed and
// the window hides.
TEST_F(Form14Window, PreviewSetsTheFlagsFromTheSelectedGroupAndArmsTheJob) {
    // Group 0 is selected, so the tick in Check3 must not raise flag 2.
    f14->Check2[6].setValue(1);
    f14->Check2[8].setValue(1);
    f14->Check3[2].setValue(1);
    // Switched off first, so that only the click can have armed it. It is switched off again below
    // before the job can run.
    main->Timer4->setEnabled(false);
    click(f14->Command5[1]);
    EXPECT_EQ(g_Report_Action, 1);
    EXPECT_TRUE(main->Timer4->enabled());
    main->Timer4->setEnabled(false);
    EXPECT_FALSE(f14->isVisible());
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(reports::reportFlag(k), k == 6 || k == 8 ? 1 : 0) << k;
    }
}

TEST_F(Form14Window, PrintWithoutSamplesOnlyTellsSo) {
    // With no samples the click is refused after g_Report_Action is set: the action becomes 2, but
    // the timer stays off, the dialog stays open and the flags keep their 7.
    g_Window_Samples = 0;
    f14->Check2[6].setValue(1);
    // Has to exist before the click, because the notice opens while the click is being handled.
    testsupport::NoticeAnswerer notices;
    click(f14->Command5[2]);
    EXPECT_EQ(notices.captions, QStringList{QStringLiteral(" 報告書")});
    EXPECT_EQ(notices.lines, QStringList{QStringLiteral("グラフ データがありません。 ")});
    EXPECT_EQ(g_Report_Action, 2);
    EXPECT_FALSE(main->Timer4->enabled());
    EXPECT_TRUE(f14->isVisible());
    EXPECT_EQ(reports::reportFlag(6), 7);
}

}  // namespace

namespace {

// While the long-recording window is shown it calls: its data kinds 0, 7 and 8 are offered, its
// file is shown, and Preview arms its job, which clears the flags and opens the window again.
TEST(Form14LongRecording, ShownLongRecordingWindowCallsAndRunsItsJob) {
    g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
    Form2& main = testsupport::loadMainWindow();
    Form22& caller = Forms::Form22();
    // The main window's list carries another name in the fixture above, so this caption shows
    // which caller the dialog read.
    caller.listPage().Label59[7].setCaption(QStringLiteral(" 5  佐藤 一郎"));
    caller.showForm(false);
    g_Report_Group = 2;
    g_Window_Samples = 3600;
    Form14& f14 = Forms::Form14();
    f14.showForm(false);
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&f14, &activation);
    EXPECT_EQ(f14.Label2[0].caption(), QStringLiteral("  選択ﾌｧｲﾙ名 ： 5  佐藤 一郎"));
    EXPECT_EQ(f14.Label2[1].caption(), QStringLiteral("  ［ SpO2・PR 測定データ ］"));
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(f14.Check4[k].isEnabled(), k == 0 || k == 7 || k == 8) << k;
    }
    f14.Check4[8].setValue(1);
    // The report itself stands aside: this case is about the selection and the job it arms.
    const reports::ReportEntry kept = *reports::reportEntry(reports::Report::ActiveReport10);
    int reportsRun = 0;
    reports::setReportEntry(reports::Report::ActiveReport10,
                            [&](const reports::ReportRun&) { ++reportsRun; });
    QTest::mouseClick(&f14.Command5[1], Qt::LeftButton);
    EXPECT_FALSE(main.Timer4->enabled());
    EXPECT_TRUE(caller.Timer4->enabled());
    EXPECT_EQ(g_Report_Flag_Spo2_Pr, 1);
    bool reopened = false;
    QTimer closer;
    // The job reopens the dialog modally, which holds up the code that opened it. This timer still
    // fires then, notes the reopening and hides the dialog so that the wait below can end.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (Forms::Form14().isModalShown()) {
            reopened = true;
            Forms::Form14().hideForm();
        }
    });
    closer.start(5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return reopened; }, 5000));
    reports::setReportEntry(reports::Report::ActiveReport10, kept);
    EXPECT_EQ(reportsRun, 1);
    EXPECT_EQ(g_Report_Flag_Spo2_Pr, 0);
    EXPECT_FALSE(caller.Timer4->enabled());
}

}  // namespace
