// Starts the program on the current display in a chosen screen mode, opens the main window from the
// launcher's menu as the operator does, and saves a picture of the screen, so the layout can be
// reviewed by eye. PAGE "live" shows the graph page halfway through a simulated live walk test
// instead, "livewait" the same measurement while it waits for its first samples; "form9" and
// "form15" the registration window over a few patient files and the patient change window on one of
// them; "results" and "recovery" the graph page with the result table or the recovery-edit panel
// over an analysed recording; "scale0", "scale1" and "scalelist" the graph page with a recording in
// the standard scale, in the automatic scale and with its sample list open; "compare" and
// "comparepanel" a stored test with two past tests drawn over it, on the graph page and copied into
// the past-test page; "spanwalk" and "span" a walk test inside a longer recording in the walk-test
// view with its Borg marks and in the whole-span view; "form12" the download window with a
// downloaded memory listed; "form12longrec" the download window opened from the long-recording
// window over a recording opened there; "form14" the report selection window over the graph page;
// "report16" and "report17" the previews of walk-test report I and of the patient's report over the
// analysed recording; "report4" the preview of the measurement data list of that recording;
// "report11", "report12", "report13", "report15" and "report7" the previews of the item reports and
// of walk-test report II over a stored walk with two earlier walks compared, "report8" that of
// walk-test report II over the stored walk alone; "report10" and "report22" the previews of the
// long-recording window's SpO2 and pulse-rate report and of its one-hour graph report; "history"
// the history page with a stored test opened and its search and file frames shown, "deletebox" the
// same with the delete question of its list shown, "historysort" the history page with the opened
// test's row pressed and the list sorted by reception date, "comparelist" the past-test page with
// three earlier tests of the patient compared; "eval0", "eval1" .. "eval6" the same comparison on
// evaluation pages 0 to 6; "lap" the opened test alone on the lap page; "form1tab0", "form1tab1"
// and "form1tab2" the oximeter selection window on each of its tabs; "form10tab0" .. "form10tab15"
// the measurement parameter window on each of its tabs; "form4" the WristOx settings window after
// reading a WristOx2 3150; "form20tab0", "form20tab1" and "form20tab2" the pairing window on each
// of its tabs (single connection, multi connection, communication check) with a stored
// registration; "form5" the RT-capture window opened from the launcher with a patient chosen from
// the list of pre-registered patients; "form5patient" the same with its patient area opened again
// over the list; "form5walk" the window mid-walk on the program's clock with two laps, a closed
// rest and Borg values on the indicator; "form5summary" the walk-data list of that walk after its
// save; "form22tab0", "form22tab1" and "form22tab2" the long-recording window opened from the
// launcher on each of its pages; "form22list" its test list with the search frame open;
// "form22sort" the same list with the opened recording's row pressed and sorted by reception date;
// "form22files" its list page with the file-operations panel open; "form22nofolder" the same with
// no folder registered and the chosen-folder option pressed; "form22hours" its hourly strips of a
// night recording across midnight; "form22zoom" its graph page zoomed into an hour of that night
// with the cursor over the event strip; "help" the help window opened by the main window's help
// button, "helpindex" the same with its index open, "helpform1", "helpform12", "helpform20",
// "helpform5" and "helplive" the pages the help buttons of the oximeter selection, the download,
// the pairing, the RT-capture window and the live panel ask for, "helpform10" and "helpform14" the
// help on the screen size and on the report choice; "menu1", "menu2" and "menu3" the launcher on
// its menu pages, "navi" the launcher's walk-test navigator.
// A path ending in ".reach" instead of ".png" receives, one a line, the shown controls that a
// clinician cannot reach or read, and the run fails when there is one; the widget tree of every
// loaded window goes beside it, in the same path with ".tree" added. A path ending in ".tree"
// receives that tree alone.
// The current folder is the program folder; its parameter file takes the mode.
// Usage: windowshot OUT.png SCREEN_MODE(0|1) PAGE(0..3 as the main tab buttons, live, livewait,
// form9, form15, form12, form14, results, recovery, scale0, scale1, scalelist, compare,
// comparepanel, spanwalk, span, report4, report7, report8, report10, report11, report12, report13,
// report15, report16, report17, report22, history, deletebox, comparelist, lap, eval0, eval1,
// eval3, eval4, eval5, form1tab0..form1tab2 or form10tab0..form10tab15, form4,
// form20tab0..form20tab2, form5, form5patient, form5walk, form5summary, form22tab0..form22tab2,
// form22list, form22files, form22nofolder, form12longrec, form22sort, form22hours, form22zoom,
// help, helpindex, helpform1, helpform10, helpform12, helpform14, helpform20, helpform5, helplive,
// menu1, menu2, menu3, navi)
#include <QApplication>
#include <cstdio>
#include <functional>

#include "CompareShot.h"
#include "DataListShot.h"
#include "DownloadShot.h"
#include "Form10Shot.h"
#include "Form1Shot.h"
#include "Form20Shot.h"
#include "Form22FilesShot.h"
#include "Form22HoursShot.h"
#include "Form22Shot.h"
#include "Form4Shot.h"
#include "Form5Shot.h"
#include "HelpShot.h"
#include "HistoryShot.h"
#include "LauncherItems.h"
#include "LiveWalk.h"
#include "LongRecReportShot.h"
#include "PatientWindows.h"
#include "ProgramStart.h"
#include "ReportChoiceShot.h"
#include "ReportShot.h"
#include "ResultPages.h"
#include "ScaleShot.h"
#include "SpanShot.h"

#include "mainwindow/Form2.h"
#include "common/MainWindowGlobals.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Fonts.h"
#include "shell/Form11.h"

namespace {

// The launcher's second menu page opens the main window on each tab; indexed by the main tab
// button that the page selects.
constexpr int kPageTwoItemOfTab[] = {2, 1, 3, 0};
constexpr int kGraphTab = 1;
constexpr int kNextPageItem = 15;
constexpr int kNavigatorItem = 13;

// before, when given, prepares the shown window just before the picture.
bool shootMainPage(const QString& pngPath, int screenMode, int tab,
                   const std::function<void(Form2&)>& before = {}) {
    windowshot::startProgram(screenMode);
    Form11& launcher = Forms::Form11();
    launcher.SSPanel1_Click(windowshot::kPageOneToPageTwo);
    Form2& main = Forms::Form2();
    // Opening a stored test belongs to the history list; the other pages only need a test to
    // be chosen, so one is marked chosen without test data, its fields taken as they stand.
    if (tab != 3) {
        main.Label59[7].setCaption(QStringLiteral("sample.KPF"));
        g_Test_File_Loaded = 1;
        main.testData().Check_Set();
    }
    bool saved = false;
    windowshot::whenShown(main, [&] {
        if (before) {
            before(main);
        }
        saved = windowshot::saveScreen(pngPath);
    });
    launcher.SSPanel1_Click(kPageTwoItemOfTab[tab]);
    return saved;
}

// The launcher alone: its first, second or third menu page, or the walk-test navigator.
bool shootLauncher(const QString& pngPath, int screenMode, const QString& page) {
    windowshot::startProgram(screenMode);
    Form11& launcher = Forms::Form11();
    if (page == QStringLiteral("navi")) {
        launcher.SSPanel1_Click(kNavigatorItem);
    }
    for (int next = 1; next < page.mid(4).toInt(); ++next) {
        launcher.SSPanel1_Click(kNextPageItem);
    }
    return windowshot::saveScreen(pngPath);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: windowshot OUT.png SCREEN_MODE PAGE\n");
        return 2;
    }
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    QApplication::setApplicationName(QStringLiteral("ペディオン"));
    QApplication::setQuitOnLastWindowClosed(false);
    const QString out = QString::fromLocal8Bit(argv[1]);
    const int mode = QString::fromLocal8Bit(argv[2]).toInt();
    const QString page = QString::fromLocal8Bit(argv[3]);
    windowshot::nameState(page);
    bool saved = false;
    if (page.startsWith(QStringLiteral("menu")) || page == QStringLiteral("navi")) {
        saved = shootLauncher(out, mode, page);
    } else if (page == QStringLiteral("live") || page == QStringLiteral("livewait")) {
        saved = shootLiveWalk(out, mode, page == QStringLiteral("livewait"));
    } else if (page == QStringLiteral("history") || page == QStringLiteral("deletebox") ||
               page == QStringLiteral("historysort") || page == QStringLiteral("comparelist") ||
               page == QStringLiteral("lap") || page.startsWith(QStringLiteral("eval"))) {
        saved = shootHistoryPage(out, mode, page);
    } else if (page.startsWith(QStringLiteral("compare"))) {
        saved = shootComparePage(out, mode, page);
    } else if (page == QStringLiteral("span") || page == QStringLiteral("spanwalk")) {
        saved = shootSpanPage(out, mode, page);
    } else if (page == QStringLiteral("report4")) {
        saved = shootDataListPreview(out, mode);
    } else if (page == QStringLiteral("report10") || page == QStringLiteral("report22")) {
        saved = shootLongRecReportPreview(out, mode, page);
    } else if (page.startsWith(QStringLiteral("report"))) {
        saved = shootReportPreview(out, mode, page);
    } else if (page.startsWith(QStringLiteral("scale"))) {
        saved = shootScalePage(out, mode, page);
    } else if (page == QStringLiteral("form9") || page == QStringLiteral("form15")) {
        saved = shootPatientWindow(out, mode, page);
    } else if (page == QStringLiteral("form12longrec")) {
        saved = shootLongRecordingDownload(out, mode);
    } else if (page == QStringLiteral("form12")) {
        saved = shootDownloadWindow(out, mode);
    } else if (page.startsWith(QStringLiteral("form1tab"))) {
        saved = shootRegistryWindow(out, mode, qBound(0, page.mid(8).toInt(), 2));
    } else if (page.startsWith(QStringLiteral("form10tab"))) {
        saved = shootParameterWindow(out, mode, qBound(0, page.mid(9).toInt(), 15));
    } else if (page.startsWith(QStringLiteral("form20tab"))) {
        saved = shootPairingWindow(out, mode, qBound(0, page.mid(9).toInt(), 2));
    } else if (page == QStringLiteral("form22list") || page == QStringLiteral("form22sort")) {
        saved = shootLongRecordingList(out, mode, page == QStringLiteral("form22sort"));
    } else if (page == QStringLiteral("form22files") || page == QStringLiteral("form22nofolder")) {
        saved = shootLongRecordingFiles(out, mode, page == QStringLiteral("form22nofolder"));
    } else if (page == QStringLiteral("form22zoom")) {
        saved = shootLongRecordingZoom(out, mode);
    } else if (page == QStringLiteral("form22hours")) {
        saved = shootLongRecordingHours(out, mode);
    } else if (page.startsWith(QStringLiteral("form22tab"))) {
        saved = shootLongRecordingWindow(out, mode, qBound(0, page.mid(9).toInt(), 2));
    } else if (page == QStringLiteral("helpindex")) {
        saved = shootHelpWindow(out, mode, QString(), true);
    } else if (page.startsWith(QStringLiteral("help"))) {
        saved = shootHelpWindow(out, mode, page.mid(4), false);
    } else if (page == QStringLiteral("form4")) {
        saved = shootWristOxWindow(out, mode);
    } else if (page.startsWith(QStringLiteral("form5"))) {
        saved = shootRtCaptureWindow(out, mode, page);
    } else if (page == QStringLiteral("form14")) {
        saved = shootReportChoice(out, mode);
    } else if (page == QStringLiteral("results")) {
        saved = shootMainPage(out, mode, kGraphTab, showResultTable);
    } else if (page == QStringLiteral("recovery")) {
        saved = shootMainPage(out, mode, kGraphTab, showRecoveryPanel);
    } else {
        saved = shootMainPage(out, mode, qBound(0, page.toInt(), 3));
    }
    return saved ? 0 : 1;
}
