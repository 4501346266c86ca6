#include "longrec/Form22.h"
#include "mainwindow/Form2.h"
#include "reports/ActiveReport4.h"
#include "reports/ReportToolbarClick.h"

namespace {

// The list's exports take the long-recording window's patient while that window is shown.
reports::ToolbarSource dataListSource() {
    reports::ToolbarSource source = reports::mainWindowSource();
    if (Forms::Form22_Loaded() && Forms::Form22().isVisible()) {
        Form22& f = Forms::Form22();
        source.patientId = f.Text2[0].text();
        source.patientName = f.Text2[1].text();
        source.orderNumber = f.Text2[6].text();
        source.nameHeader = f.Label11[1].caption();
    }
    return source;
}

reports::ToolbarMember dataListMember() {
    reports::ToolbarMember member = reports::representativeMember();
    member.noDataMessage =
        QStringLiteral("               [　データがありません。 ]                ");
    member.pdfQuestionTitle = QStringLiteral("PDFフィァイル");
    member.autoShortagePrefix = QStringLiteral("     [ ");
    member.autoShortageNew = QStringLiteral(" ＨＤ容量が足りません ]      ");
    member.autoShortageOld = member.autoShortageNew;
    member.autoShortageTitle = member.pdfQuestionTitle;
    member.pdfEnding = QStringLiteral("2.PDF");
    return member;
}

}  // namespace

void ActiveReport4::ActiveReport_ToolbarClick(const platform::ReportTool& tool) {
    reports::Report_Toolbar_Click(*this, tool.id, dataListMember(), dataListSource());
}
