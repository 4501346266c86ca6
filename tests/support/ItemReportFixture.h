#pragma once

#include <QDir>
#include <QString>
#include <QTimer>

#include "HistoryFolder.h"
#include "PdfProbe.h"
#include "WalkHistory.h"
#include "mainwindow/Form2.h"
#include "platform/ReportComponent.h"
#include "reports/Form14.h"
#include "reports/ReportGlobals.h"
#include "shell/Globals.h"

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

// Runs the main window's print job for the report kind whose flag is given (in colour, or in
// greys for a monochrome printout), printing into a PDF file of the test folder, and gives the
// file's text. The selection window the job opens again at its end is closed.
inline QString printedByJob(int& flag, bool monochrome = false) {
    const QString pdf = QDir::current().filePath(QStringLiteral("item-report.pdf"));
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
    Forms::Form2().Timer4_Timer();
    closer.stop();
    platform::setDefaultPrinterOutput(QString());
    return pdfText(pdf);
}

}  // namespace testsupport
