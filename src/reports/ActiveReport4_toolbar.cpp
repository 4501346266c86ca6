#include "common/LongRecRequests.h"
#include "reports/ActiveReport4.h"
#include "reports/ReportToolbarClick.h"
#include "reports/SampleCsv.h"

namespace {

// The list's exports take the long-recording window's patient while that window is shown, and
// write the print arrays the list was printed from, numbered from 0 for a long recording and
// from 1 for the main window's test.
reports::ToolbarSource dataListSource() {
    const bool longRecording = longrec::Window_Shown();
    reports::ToolbarSource source =
        longRecording ? reports::longRecWindowSource() : reports::mainWindowSource();
    source.samples = [] { return reports::printArraySamples(); };
    source.firstRow = longRecording ? 0 : 1;
    return source;
}

reports::ToolbarMember dataListMember() {
    reports::ToolbarMember member = reports::representativeMember();
    member.csvQuestion = QStringLiteral("ＣＳＶ形式で ファイルを作成します。") + QString(20, u' ');
    member.csvDoneBeeps = true;
    member.noNameMessage = QStringLiteral("名前　がありません。  ");
    member.invalidText = QString();
    member.noDataMessage =
        QStringLiteral("               [　データがありません。 ]                ");
    member.pdfQuestionTitle = QStringLiteral("PDFフィァイル");
    member.autoShortagePrefix = QStringLiteral("     [ ");
    member.autoShortageNew = QStringLiteral(" ＨＤ容量が足りません ]      ");
    member.autoShortageOld = member.autoShortageNew;
    member.autoShortageTitle = member.pdfQuestionTitle;
    member.dialogShortageTitle = member.pdfQuestionTitle;
    member.pdfEnding = QStringLiteral("2.PDF");
    return member;
}

}  // namespace

void ActiveReport4::ActiveReport_ToolbarClick(const platform::ReportTool& tool) {
    Report_Toolbar_Click(tool.id, dataListMember(), dataListSource());
}
