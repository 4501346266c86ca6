/*
 * Copies the long-recording window's captions, texts, colours and drawings into the report's
 * fields when it starts. The shared tables pair most fields with their source control, so each
 * method walks a table and looks its fields up by number or name; the fields must already be laid
 * out. Whether the decline display is hidden decides what the graph scales show and which
 * statistics print.
 */
#include <QString>

#include "common/LongRecRequests.h"
#include "common/ReportFieldText.h"
#include "platform/Colors.h"
#include "platform/ComboBox.h"
#include "platform/ControlArray.h"
#include "platform/Label.h"
#include "platform/ReportComponent.h"
#include "platform/TextBox.h"
#include "platform/VSDraw.h"
#include "reports/ActiveReport10.h"
#include "reports/ActiveReport10Cells.h"
#include "reports/LongRecReportRules.h"
#include "reports/ReportSources.h"

namespace {

namespace r10 = reports::report10;
namespace rules = reports::longrecreport;
using reports::labelName;

// Only Copy leaves the switch and is trimmed here; the other rules hand the caption on untrimmed
// to their own helper.
QString r10CellText(const QString& source, r10::CellRule rule) {
    switch (rule) {
        case r10::CellRule::Below:
            return rules::belowCaption(source);
        case r10::CellRule::WithColon:
            return rules::withColon(source);
        case r10::CellRule::Bracketed:
            return rules::bracketed(source);
        case r10::CellRule::Clock:
            return rules::longestDeclineClock(source);
        case r10::CellRule::Copy:
            break;
    }
    return source.trimmed();
}

}  // namespace

void ActiveReport10::fillPictures() {
    const longrec::OverviewPagePrint overview = longrec::Overview_Page_Print();
    for (const r10::PictureCell& p : r10::kPictureCells) {
        step([&] {
            // The index counts within the array that trend selects: Image12 takes VSDraw1(0),
            // while Image2 takes VSDraw6(8).
            const platform::VSDraw* surface =
                p.trend ? overview.VSDraw1.at(p.index) : overview.VSDraw6.at(p.index);
            image(QString::fromUtf8(p.name)).setPicture(reports::drawingPicture(surface));
        });
    }
}

// Hides or shows the two decline scales, Image10 and Image11, together with their captions 981 to
// 988, so that neither prints without the other.
void ActiveReport10::fillDeclineDisplay() {
    const bool shown = !longrec::Spo2_Drop_Hidden();
    for (const r10::PictureCell& p : r10::kPictureCells) {
        if (p.decline) {
            step([&] { image(QString::fromUtf8(p.name)).setVisible(shown); });
        }
    }
    for (int n = r10::kDeclineCaptionFirst; n <= r10::kDeclineCaptionLast; ++n) {
        step([&] {
            platform::ReportLabel& caption = label(labelName(n));
            caption.setVisible(shown);
            // The captions follow the colour of the window's Label44(63), which is read only when
            // they are going to print.
            if (shown) {
                caption.setForeColour(longrec::Overview_Page_Print().Label44[63].foreColor());
            }
        });
    }
}

void ActiveReport10::fillHeader() {
    const longrec::DataPagePrint data = longrec::Data_Page_Print();
    const longrec::OverviewPagePrint overview = longrec::Overview_Page_Print();
    // Takes a callable rather than a text, so that reading the source control happens inside the
    // same step as writing the label.
    const auto set = [&](int number, auto source) {
        step([&] { label(labelName(number)).setCaption(source()); });
    };
    for (const r10::HeaderCell& c : r10::kHeaderCells) {
        set(c.label, [&] { return reports::textAfterColon(data.Label11[c.line].caption(), 20); });
    }
    set(6, [&] {
        return reports::reportDateText(reports::textAfterColon(data.Label11[4].caption(), 12));
    });
    set(7, [&] {
        return reports::reportTimeText(reports::textAfterColon(data.Label11[5].caption(), 10));
    });
    set(177, [&] {
        return reports::reportTimeText(reports::textAfterColon(data.Label11[6].caption(), 10));
    });
    set(149, [&] { return overview.Label44[15].caption().trimmed(); });
    set(934, [&] { return overview.Label44[79].caption().trimmed(); });
    set(936, [&] { return overview.Label44[80].caption().trimmed(); });
    set(508, [&] { return data.Label17[24].caption().trimmed(); });
    set(341, [&] { return data.Combo15.text().trimmed(); });
    set(180, [&] { return data.Text3[0].text().trimmed(); });
    set(184, [] { return reportFacilityText(); });
    // Label33 holds both rows one after the other, elapsed times at 0 to 8 and clock times at 9 to
    // 17: k = 8 fills label 108 from Label33(8) and label 932 from Label33(17).
    for (int k = 0; k <= 8; ++k) {
        set(r10::kAxisElapsed[k], [&] { return overview.Label33[k].caption().trimmed(); });
        set(r10::kAxisClock[k], [&] { return overview.Label33[9 + k].caption().trimmed(); });
    }
}

// While the decline display is hidden the analysis leaves the decline and rise captions as an
// earlier recording left them: those cells print empty rather than another recording's values.
void ActiveReport10::fillStatistics() {
    const longrec::OverviewPagePrint overview = longrec::Overview_Page_Print();
    const bool runsStale = longrec::Spo2_Drop_Hidden();
    for (const r10::StatCell& c : r10::kStatCells) {
        step([&] {
            platform::ReportLabel& cell = label(labelName(c.label));
            // The index means a different control in each array: cell 975 reads Label3(1), whereas
            // cell 869 reads Label44(29).
            const platform::Label& source =
                c.fromLabel3 ? overview.Label3[c.index] : overview.Label44[c.index];
            // Both conditions are needed: with the display hidden, cell 891 still prints because
            // it is not marked run, while cell 892 goes empty.
            const bool stale = runsStale && c.run;
            // A stale cell skips its rule altogether, so cell 885 prints nothing instead of the
            // 00:00:00 that Clock gives for an empty caption.
            cell.setCaption(stale ? QString() : r10CellText(source.caption(), c.rule));
            // The count cells 898, 902, 899 and 903 are marked run as well, so when stale they
            // turn white along with losing their text and keep no warning colour from another
            // recording.
            if (c.count) {
                cell.setBackStyle(platform::ReportLabel::Opaque)
                    .setBackColour(stale ? platform::colour::kWhite
                                         : rules::countCellBack(source.backColor()));
            }
        });
    }
}
