/*
 * Previews a report from the main window and saves the screen while the preview is open. Reports
 * over stored walks go through the window's print job, started by a report flag, while the other
 * two are run directly over a simulated recording. In both cases the work runs in a callback while
 * the launcher click blocks, and a timer finds the preview, takes the picture and closes it.
 */
#include "ReportShot.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QToolBar>

#include "ProgramStart.h"
#include "ResultPages.h"
#include "WalkHistory.h"
#include "WalkHistoryOpen.h"
#include "common/TrendGlobals.h"
#include "graphs/EvaluationPages.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "reports/Form14.h"
#include "reports/ReportEntries.h"
#include "reports/ReportGlobals.h"
#include "shell/Form11.h"

namespace {

constexpr int kReportPageOneToPageTwo = 4;
constexpr int kReportGraphPageItem = 1;
constexpr int kReportEvaluationPageItem = 2;
constexpr int kReportComparedWalks = 2;

// The report kind's flag of the page name of a report over stored walks; null for another page.
int* itemReportFlag(const QString& page) {
    // Both names raise the same flag; they differ in the number of compared walks that
    // shootReportPreview() passes, 2 for report7 and 0 for report8.
    if (page == QStringLiteral("report7") || page == QStringLiteral("report8")) {
        return &g_Report_Flag_Walk_II;
    }
    if (page == QStringLiteral("report11")) {
        return &g_Report_Flag_Recovery;
    }
    if (page == QStringLiteral("report12")) {
        return &g_Report_Flag_Lap;
    }
    if (page == QStringLiteral("report13")) {
        return &g_Report_Flag_Target_HR;
    }
    if (page == QStringLiteral("report15")) {
        return &g_Report_Flag_Distance;
    }
    return nullptr;
}

// The newest of four walks with two earlier ones compared (none for walk-test report II of one
// test), each evaluation page drawn once, and the report previewed by the print job as the report
// selection starts it.
bool shootItemReportPreview(const QString& pngPath, int screenMode, int& flag, int compared) {
    windowshot::startProgram(screenMode);
    testsupport::writeWalkHistory();
    Form11& launcher = Forms::Form11();
    launcher.SSPanel1_Click(kReportPageOneToPageTwo);
    Form2& main = Forms::Form2();
    bool saved = false;
    windowshot::whenShown(main, [&] {
        testsupport::walkHistorySettings(main);
        windowshot::openNewestWalk(main);
        if (compared > 0) {
            windowshot::compareEarlierWalks(main, compared);
        }
        // Tab 2 is left out, and tab 5 stays selected when the print job starts.
        for (const int tab : {0, 1, 3, 4, 5}) {
            main.evaluation().SSTab2->setTab(tab);
        }
        reportShotWhenPreviewShows(pngPath, saved);
        hideSelectionWhenReopened();
        g_Report_Action = 1;
        // flag refers to the global that itemReportFlag() chose, so this selects the report kind
        // for the print job.
        flag = 1;
        main.Timer4_Timer();
    });
    launcher.SSPanel1_Click(kReportEvaluationPageItem);
    return saved;
}

}  // namespace

void reportShotWhenPreviewShows(const QString& pngPath, bool& saved) {
    // The timer has no parent and deletes itself after the first match. It writes through the
    // reference to saved, so the caller's variable must live until the preview has closed.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, pngPath, &saved] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* tools = w->isVisible() ? w->findChild<QToolBar*>() : nullptr;
            for (QAction* a : tools ? tools->actions() : QList<QAction*>{}) {
                // A preview is recognised by its close tool: a visible top-level window with a
                // toolbar action whose trimmed text starts with this label.
                if (a->text().trimmed().startsWith(QStringLiteral("★ 閉じる"))) {
                    poll->deleteLater();
                    // Stopped before the picture, because saveScreen() processes events and a
                    // further tick would enter this handler again.
                    poll->stop();
                    saved = windowshot::saveScreen(pngPath);
                    // Closing comes after the picture, and the return ends both loops, so one call
                    // gives one picture.
                    a->trigger();
                    return;
                }
            }
        }
    });
    // Long enough for the preview to lay out its page before the picture.
    poll->start(500);
}

void hideSelectionWhenReopened() {
    auto* closer = new QTimer;
    QObject::connect(closer, &QTimer::timeout, [closer] {
        // Polls until the selection is shown modally, then stops before hiding it, so each call
        // deals with one reopening.
        if (Forms::Form14().isModalShown()) {
            closer->stop();
            closer->deleteLater();
            Forms::Form14().hideForm();
        }
    });
    closer->start(50);
}

bool shootReportPreview(const QString& pngPath, int screenMode, const QString& page) {
    // A page with a flag takes the stored-walk path; a null flag falls through to the simulated
    // recording below.
    if (int* flag = itemReportFlag(page)) {
        return shootItemReportPreview(pngPath, screenMode, *flag,
                                      page == QStringLiteral("report8") ? 0 : kReportComparedWalks);
    }
    windowshot::startProgram(screenMode);
    Form11& launcher = Forms::Form11();
    launcher.SSPanel1_Click(kReportPageOneToPageTwo);
    Form2& main = Forms::Form2();
    bool saved = false;
    windowshot::whenShown(main, [&] {
        // Fills and analyses the recording and selects tab 0, which gives the report its data; the
        // header captions are then set by hand.
        showResultTable(main);
        g_Walk_Graph_Made = 1;
        main.Label11[1].setCaption(QStringLiteral("名前 ：  山田 太郎"));
        main.Label11[2].setCaption(QStringLiteral("ＩＤ    ：  A-001"));
        main.Label11[9].setCaption(QStringLiteral("性別 ：  男性"));
        main.testData().Text12[0].setText(QStringLiteral("138"));
        main.testData().Text12[1].setText(QStringLiteral("90"));
        reportShotWhenPreviewShows(pngPath, saved);
        // Any name other than report16 that gets here runs ActiveReport17. The report is run
        // without the print job, so no reopened selection has to be hidden.
        reports::runReport(page == QStringLiteral("report16") ? reports::Report::ActiveReport16
                                                              : reports::Report::ActiveReport17,
                           {});
    });
    launcher.SSPanel1_Click(kReportGraphPageItem);
    return saved;
}
