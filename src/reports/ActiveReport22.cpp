/*
 * Prints one band for each hour panel, using one set of band controls again and again. The
 * constructor builds the sections and margins; the start handler then fills the page header once
 * and puts Hour_Index at 0. Each detail pass copies the drawings, captions and colour of panel
 * Hour_Index into the band, moves the index on and asks for another pass, until a pass finds no
 * panel left. Controls are found by the names the layout gave them, so the layout has to run
 * first.
 */
#include "reports/ActiveReport22.h"

#include <cstdint>
#include <utility>

#include "common/LongRecRequests.h"
#include "common/ReportFieldText.h"
#include "common/SkipOnFailure.h"
#include "platform/Clock.h"
#include "platform/ControlArray.h"
#include "platform/Label.h"
#include "platform/ReportComponent.h"
#include "platform/VSDraw.h"
#include "reports/LayoutReport.h"
#include "reports/LongRecReportRules.h"
#include "reports/ReportEntryPoints.h"
#include "reports/ReportSources.h"

PEDION_DEFINE_FORM(ActiveReport22)

using platform::ReportSection;

namespace {

// Each step stands alone: a control that cannot be read leaves its cell as it was.
template <class Step>
void r22Step(Step&& s) {
    shell::skipOnFailure(std::forward<Step>(s));
}

}  // namespace

ActiveReport22::ActiveReport22() {
    layOutPageHeader();
    layOutBand();
    layOutPageFooter();
    PageSettings().topMargin = 300;
    PageSettings().bottomMargin = 0;
    PageSettings().leftMargin = 400;
    PageSettings().rightMargin = 0;
}

void ActiveReport22::ActiveReport_ReportStart() {
    // The qualified call reaches the base class's activation, which this class's empty override
    // shuts off for later activations.
    r22Step([&] { ReportWindow::ActiveReport_Activate(); });
    commonOpening(QString(), QStringLiteral(" ★ PDFﾌｧｲﾙ作成  "), QStringLiteral("  ★ 閉じる    "));
    setTag(QStringLiteral("SpO2・PRデータグラフ(1時間レンジ)"));
    setZoom(kZoomWholePage);
    // Starts again at the first panel when the same form is run a second time.
    Hour_Index = 0;
    const longrec::DataPagePrint data = longrec::Data_Page_Print();
    r22Step([&] {
        label(QStringLiteral("Label16"))
            .setCaption(reports::printDateText(platform::clock().today()));
    });
    r22Step([&] {
        label(QStringLiteral("Label17"))
            .setCaption(data.Label11[2].caption().trimmed() + QString(5, u' ') +
                        data.Label11[1].caption().trimmed());
    });
    r22Step([&] {
        label(QStringLiteral("Label28"))
            .setCaption(reports::reportDateText(data.Label11[4].caption()));
    });
    r22Step([&] {
        label(QStringLiteral("Label1"))
            .setCaption(QStringLiteral("SpO2・脈拍データグラフ（1時間レンジ）"));
    });
}

void ActiveReport22::Detail_Format() {
    const int i = Hour_Index;
    // The index counts from 0, so a limit of 5 prints panels 0 to 4. Returning without asking for
    // another pass ends the report.
    if (i >= reports::longrecreport::hourBandsPrinted(longrec::Hour_Panel_Last())) {
        return;
    }
    const longrec::HourlyPagePrint hourly = longrec::Hourly_Page_Print();
    const auto picture = [&](const char* name,
                             const platform::ControlArray<platform::VSDraw>& from) {
        r22Step([&] {
            image(QString::fromUtf8(name)).setPicture(reports::drawingPicture(from.at(i)));
        });
    };
    picture("Image1", hourly.VSDraw11);
    picture("Image2", hourly.VSDraw12);
    picture("Image4", hourly.VSDraw10);
    const auto copy = [&](const char* name, const platform::ControlArray<platform::Label>& from) {
        r22Step([&] { label(QString::fromUtf8(name)).setCaption(from[i].caption()); });
    };
    copy("Label15", hourly.Label31);
    copy("Label2", hourly.Label26);
    copy("Label3", hourly.Label27);
    copy("Label4", hourly.Label28);
    copy("Label5", hourly.Label29);
    copy("Label19", hourly.Label70);
    copy("Label20", hourly.Label71);
    copy("Label21", hourly.Label73);
    copy("Label22", hourly.Label74);
    // Entry m goes to label number 6 + m: Label60 fills the leftmost time mark, Label6, and
    // Label66 the rightmost, Label12.
    const platform::ControlArray<platform::Label>* axis[] = {
        &hourly.Label60, &hourly.Label61, &hourly.Label62, &hourly.Label63,
        &hourly.Label64, &hourly.Label65, &hourly.Label66};
    for (int m = 0; m <= 6; ++m) {
        r22Step([&] { label(reports::labelName(6 + m)).setCaption((*axis[m])[i].caption()); });
    }
    r22Step([&] {
        // One colour serves the four right-hand scale values (19 to 22) and their fixed captions
        // (23 to 26). It is read before the loop, so a failed read changes none of the eight.
        const std::uint32_t colour = hourly.Label70[i].foreColor();
        for (const int n : {19, 23, 24, 20, 21, 25, 26, 22}) {
            label(reports::labelName(n)).setForeColour(colour);
        }
    });
    // Moved on before the page test, so it now counts the bands done: at seven a page, panel 6
    // makes it 7 and 7 % 7 == 0 breaks the page. The other bands set NewPageNone to undo an
    // earlier break.
    Hour_Index = i + 1;
    Detail().setPrintOnceMore();
    Detail().setNewPage(Hour_Index % reports::longrecreport::kHourBandsPerPage == 0
                            ? ReportSection::NewPageAfter
                            : ReportSection::NewPageNone);
}

void ActiveReport22::ActiveReport_ToolbarClick(const platform::ReportTool& tool) {
    switch (tool.id) {
        case reports::tool::kPdf:
            exportPdf();
            break;
        case reports::tool::kClose:
        // Close and print need nothing here but the unload below; a tool not listed leaves the
        // window open.
        case platform::reporttool::kPrint:
            break;
        default:
            return;
    }
    unload();
}

namespace reports {

void activeReport22Entry(const ReportRun& run) {
    runLayoutReport(Forms::ActiveReport22(), run);
}

}  // namespace reports
