#pragma once

#include <QDir>
#include <QString>
#include <QTimer>
#include <functional>

#include "HistoryFolder.h"
#include "PdfProbe.h"
#include "WalkHistory.h"
#include "WalkHistoryPress.h"
#include "common/SettingsGlobals.h"
#include "mainwindow/Form2.h"
#include "platform/ReportComponent.h"
#include "reports/Form14.h"
#include "reports/ReportGlobals.h"

// The item reports as the clinician gets them: the main window shows the newest of four walk
// tests of a patient with earlier ones compared, and its print job prints the report chosen.
namespace testsupport {

// The newest walk opened from the history list with the first `compared` earlier walks ticked.
inline Form2& itemReportWindow(int compared) {
    Form2& main = historyWindow();
    writeWalkHistory();
    walkHistorySettings(main);
    openNewestWalk(main);
    if (compared > 0) {
        compareEarlierWalks(main, compared);
    }
    return main;
}

// Runs a window's print job for the report kind whose flag is given (in colour, or in greys for
// a monochrome printout), printing into the PDF file `name` of the test folder, and gives its
// path. The selection window the job opens again at its end is closed.
inline QString printJobPdf(const std::function<void()>& job, int& flag, bool monochrome,
                           const QString& name) {
    const QString pdf = QDir::current().filePath(name);
    QFile::remove(pdf);
    g_Report_Action = 2;
    g_Report_Monochrome = monochrome ? 1 : 0;
    flag = 1;
    platform::setDefaultPrinterOutput(pdf);
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (Forms::Form14().isModalShown()) {
            Forms::Form14().hideForm();
        }
    });
    closer.start(5);
    job();
    closer.stop();
    platform::setDefaultPrinterOutput(QString());
    return pdf;
}

// The text of a report printed by the main window's print job.
inline QString printedByJob(int& flag, bool monochrome = false) {
    return pdfText(printJobPdf([] { Forms::Form2().Timer4_Timer(); }, flag, monochrome,
                               QStringLiteral("item-report.pdf")));
}

}  // namespace testsupport
