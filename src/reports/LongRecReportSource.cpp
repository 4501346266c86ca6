/*
 * Supplies the long-recording reports with what the shared toolbar exports need: a source filled
 * from the open windows and globals, and a member description derived from the walk reports' one.
 */
#include "reports/LongRecReportSource.h"

#include "common/ProgramFolders.h"
#include "longrec/Form22.h"
#include "mainwindow/Form2.h"
#include "reports/ReportToolbarClick.h"
#include "reports/SampleCsv.h"
#include "store/ShownSeries.h"

namespace reports {

ToolbarSource longRecWindowSource() {
    Form22& form = Forms::Form22();
    ToolbarSource source;
    source.patientId = form.Text2[0].text();
    source.patientName = form.Text2[1].text();
    source.orderNumber = form.Text2[6].text();
    source.nameHeader = form.Label11[1].caption();
    source.dialog = Forms::Form2().CommonDialog1;
    source.windowSamples = g_Window_Samples;
    // The samples are handed over as a function, so shownWindowSamples() runs when an export asks
    // for them, while the text fields are read here.
    source.samples = [] { return shownWindowSamples(); };
    source.programFolder = g_Start_Dir;
    return source;
}

ToolbarMember longRecReportMember() {
    ToolbarMember member = walkReportMember();
    member.csvShortageOld = member.csvShortageNew;
    return member;
}

}  // namespace reports
