/*
 * Prints the target heart-rate page in two stages. The constructor hands the report's settings to
 * ItemReport and creates the named labels, lines and picture. At each start,
 * ActiveReport_ReportStart looks those controls up by name or number and fills them from Form2 and
 * its evaluation pages. A number used here therefore has to match one that layOutTargetPage or the
 * base created.
 */
#include "reports/ActiveReport13.h"

#include "graphs/EvaluationPages.h"
#include "mainwindow/Form2.h"
#include "platform/ReportComponent.h"
#include "reports/ReportEntryPoints.h"
#include "reports/ReportSources.h"
#include "reports/ReportToolbarClick.h"
#include "reports/TargetHrReportRules.h"
#include "store/TimeText.h"

PEDION_DEFINE_FORM(ActiveReport13)

namespace {

struct R13ZoneFill {
    // Row one, for example, gives label 746 the back colour of Label21[70] and label 773 the range
    // from Label18[40] to Label18[41]. Label18[41] is also the next row's lower limit, so
    // neighbouring zones meet at one figure.
    int swatch, source;  // the report's swatch and the main window's
    int range, lower, upper;
};

// Light, somewhat hard, intense; the intense zone has no upper limit (0).
constexpr R13ZoneFill r13ZoneFills[] = {
    {746, 70, 773, 40, 41},
    {783, 71, 776, 41, 42},
    {785, 72, 779, 42, 0},
};

}  // namespace

ActiveReport13::ActiveReport13()
    : ItemReport({.kind = reports::ItemKind::TargetHr,
                  .tag = QStringLiteral("目標心拍数"),
                  .csvToolBlanks = 19,
                  .titleField = 8,
                  .commentIndex = 7,
                  .pageHeight = 16290}) {
    label(QStringLiteral("Label1")).setCaption(QStringLiteral("目標心拍数 報告書"));
    layOutTargetPage();
}

void ActiveReport13::ActiveReport_ReportStart() {
    itemOpening();
    step([&] {
        image(QStringLiteral("Image1"))
            .setPicture(reports::drawingPicture(Forms::Form2().evaluation().VSDraw6.at(5)));
    });
    fillTitleAndPrintDate(m_setup.titleField);
    fillStandardHeader();
    // The layout draws this rule at weight 2; the start raises it to 4.
    step([&] { line(QStringLiteral("Line104")).setLineWeight(4); });
    fillZones();
    fillResults();
    fillAxisCaptions();
    step([&] {
        label(QStringLiteral("Label831"))
            .setCaption(QStringLiteral("※ 最大心拍数　：  ") +
                        Forms::Form2().evaluation().Label18[61].caption());
    });
    step([&] { label(QStringLiteral("Label756")).setCaption(reports::intensityNoteText()); });
}

void ActiveReport13::fillZones() {
    Form2& f = Forms::Form2();
    for (const R13ZoneFill& z : r13ZoneFills) {
        // Colour and range are separate steps, so a missing colour source does not cost the zone
        // its figures.
        step([&] {
            label(reports::labelName(z.swatch))
                .setBackColour(f.evaluation().Label21[z.source].backColor());
        });
        step([&] {
            // Index 0 marks an open zone and is never read as a caption; "以上" (or more) takes the
            // upper limit's place.
            const QString upper =
                z.upper != 0 ? f.evaluation().Label18[z.upper].caption() : QStringLiteral("以上");
            label(reports::labelName(z.range))
                .setCaption(
                    reports::targetZoneRange(f.evaluation().Label18[z.lower].caption(), upper));
        });
    }
}

void ActiveReport13::fillResults() {
    Form2& f = Forms::Form2();
    // Three captions make up this one text. The first, Label17[20], is also printed alone in
    // Label822 below.
    step([&] {
        label(QStringLiteral("Label824"))
            .setCaption(reports::preWalkRestText(f.Label17[20].caption(), f.Label17[35].caption(),
                                                 f.Label46[13].caption()));
    });
    const auto trimmedCopy = [&](const char* name, int source) {
        step([&] {
            label(QString::fromLatin1(name))
                .setCaption(store::trimBlanks(f.Label17[source].caption()));
        });
    };
    trimmedCopy("Label822", 20);
    trimmedCopy("Label818", 9);
    trimmedCopy("Label820", 14);
}

// The axis captions print as the graph shows them, untrimmed.
void ActiveReport13::fillAxisCaptions() {
    Form2& f = Forms::Form2();
    const auto copy = [&](int number, int source) {
        step([&] {
            label(reports::labelName(number)).setCaption(f.evaluation().Label74[source].caption());
        });
    };
    step([&] {
        label(QStringLiteral("Label643"))
            .setCaption(store::trimBlanks(f.evaluation().Label74[65].caption()));
    });
    // Numbers rise as sources fall: label 644 takes Label74[64] and label 653 takes Label74[55].
    // Label 812 carries on with 54, then 797 to 806 take 53 down to 44 and 807 takes 43.
    for (int i = 0; i < 10; ++i) {
        copy(644 + i, 64 - i);
    }
    copy(812, 54);
    copy(807, 43);
    for (int i = 0; i < 10; ++i) {
        copy(797 + i, 53 - i);
    }
}

// Its automatic PDF name's shortage message on older systems has never had the final blank.
reports::ToolbarMember ActiveReport13::toolbarMember() const {
    // Only this one message differs; the other members stay as representativeMember gives them.
    reports::ToolbarMember member = reports::representativeMember();
    member.autoShortageOld = QStringLiteral(" ＨＤ容量が足りません ]　　　");
    return member;
}

namespace reports {

void activeReport13Entry(const ReportRun& run) {
    runLayoutReport(Forms::ActiveReport13(), run);
}

}  // namespace reports
