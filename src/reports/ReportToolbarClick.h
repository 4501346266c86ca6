#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "reports/SampleCsv.h"

namespace platform {
class FileDialog;
}

namespace reports {

// Where a report's exports take their fields from: the window that showed the report.
struct ToolbarSource {
    QString patientId;
    QString patientName;
    QString orderNumber;
    QString nameHeader;  // the name line of the patient header, for the CSV question
    platform::FileDialog* dialog = nullptr;
    // Samples in the shown window (0 or 1 refuse the CSV export) and its samples to write.
    int windowSamples = 0;
    std::function<std::vector<CsvSample>()> samples;
    // The row number of the first sample line.
    int firstRow = 0;
    QString programFolder;
};

// The main window's fields, its file dialog and its shown window.
ToolbarSource mainWindowSource();
// The long-recording window's fields for the exports of its reports: its name, ID and order
// number boxes and its name line; the file dialog is the main window's, which every report
// shares.
ToolbarSource longRecWindowSource();

// What a report's toolbar does differently from the others.
struct ToolbarMember {
    bool hasCsv = true;
    bool askName = true;
    QString noDataMessage;
    // The CSV question's first line, blanks included, and whether the completion message beeps.
    QString csvQuestion = QStringLiteral("CSV / TXT ファイルを作成します。") + QString(20, u' ');
    bool csvDoneBeeps = false;
    QString noNameMessage = QStringLiteral("名前 がありません。  ");
    // Written for an SpO2 of 254; null writes the numbers.
    QString invalidText = QStringLiteral("***");
    QString pdfQuestionTitle = QStringLiteral(" 保存");
    // Shortage texts after the drive letter, by the method measuring (file-system object for
    // Os_Version 4 or more, else the drive-room call).
    QString csvShortageNew;
    QString csvShortageOld;
    QString autoShortagePrefix;
    QString autoShortageNew;
    QString autoShortageOld;
    QString autoShortageTitle;
    QString dialogShortageNew;
    QString dialogShortageOld;
    QString dialogShortageTitle = QStringLiteral("PDFファイル");
    QString pdfFolder = QStringLiteral("data0");
    QString pdfEnding = QStringLiteral("1.PDF");
};

// The walk-test analysis report with past comparison, and the reports that export like it.
ToolbarMember representativeMember();
// Walk-test reports I and for the patient (and the one-test analysis report).
ToolbarMember walkReportMember();
// The test-history list: PDF under "2.PDF", no CSV.
ToolbarMember historyListMember();
// The SpO2 and pulse-rate report's exports: as the walk-test reports, but with the common
// CSV shortage text on both systems.
ToolbarMember longRecReportMember();

// The messages a failed export shows (written in place of the completion message).
extern const QString kCsvFailedMessage;
extern const QString kPdfFailedMessage;

}  // namespace reports
