/*
 * Fills the numbered labels of an item report with the shown test's captions and, in grey, with a
 * compared test's values. Sources are the main window, its test data page, the launcher and the
 * comparison globals. A ComparedRowSources carries the values of either the loaded past test or
 * the shown test to fillComparedRows, which applies the same formats to both.
 * fillLoadedComparedTest decides between filling and hiding the rows and then writes the note; the
 * note looks at the rows' visibility, so they must be settled first.
 */
#include "reports/ItemReport.h"
#include "mainwindow/TestDataPage.h"

#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/CompareValues.h"
#include "common/LauncherRequests.h"
#include "common/ReportFieldText.h"
#include "graphs/PastGraphGlobals.h"
#include "mainwindow/Form2.h"
#include "reports/ItemReportRules.h"
#include "reports/ReportSources.h"
#include "reports/ReportToolbarClick.h"
#include "store/TimeText.h"

namespace reports {

namespace {

using store::trimBlanks;

// The compared test's rows: its times, then its oxygen and walk-stop line.
constexpr int kComparedTimes[] = {221, 483, 560, 484, 505, 506, 488, 486};
constexpr int kComparedConditions[] = {389, 390, 512};

}  // namespace

void ItemReport::itemOpening() {
    commonOpening(QString(m_setup.csvToolBlanks, QLatin1Char(' ')));
    setTag(m_setup.tag);
}

void ItemReport::fillStandardHeader() {
    Form2& f = Forms::Form2();
    const auto copy = [&](int number, auto source) {
        // The source is read inside the step, not before it, so a caption that cannot be read
        // costs only its own label, which keeps the text it was laid out with.
        step([&] { label(labelName(number)).setCaption(source()); });
    };
    copy(6, [&] { return reportDateText(textAfterColon(f.Label11[4].caption(), 12)); });
    copy(7, [&] { return reportTimeText(textAfterColon(f.Label11[5].caption(), 10)); });
    copy(8, [&] { return reportTimeText(textAfterColon(f.Label11[6].caption(), 10)); });
    copy(3, [&] { return f.Label11[1].caption(); });
    copy(4, [&] { return f.Label11[2].caption(); });
    copy(5, [&] { return f.Label11[3].caption(); });
    copy(335, [&] {
        return QStringLiteral("理学療法士:  ") + trimBlanks(f.testData().Combo10->text());
    });
    copy(182, [&] { return f.Label11[12].caption(); });
    copy(141, [&] { return f.Label11[0].caption(); });
    // The heading is cut off and written anew, which evens out its blanks: "性別 ：  男性" prints as
    // "性別：男性".
    copy(142,
         [&] { return QStringLiteral("性別：") + headerValueFromSixth(f.Label11[9].caption()); });
    copy(147, [&] { return trimBlanks(f.Label11[10].caption()); });
    copy(143,
         [&] { return QStringLiteral("身長：") + headerValueFromSixth(f.Label11[7].caption()); });
    copy(144, [&] { return trimBlanks(f.Label11[8].caption()); });
    copy(223, [&] { return trimBlanks(f.Label11[13].caption()); });
    copy(180, [&] { return trimBlanks(f.testData().Text3[m_setup.commentIndex].text()); });
    copy(341,
         [&] { return QStringLiteral("診断名： ") + trimBlanks(f.testData().Combo15->text()); });
    copy(184, [&] { return reportFacilityText(); });
    copy(177, [&] { return f.Label17[6].caption(); });
    copy(149, [&] { return trimBlanks(f.Label17[23].caption()); });
    copy(510, [&] { return walkStopText(f.Label42[1].caption()); });
    // One reading of the flow supplies both labels, so the heading and the figure beside it agree.
    step([&] {
        const OxygenTexts oxygen = oxygenTexts(launcher::Label17()[22].caption());
        label(QStringLiteral("Label342")).setCaption(oxygen.caption);
        label(QStringLiteral("Label343")).setCaption(oxygen.flow);
    });
    copy(508, [&] { return trimBlanks(f.Label17[24].caption()); });
}

// A field whose step fails stays empty. The four times come from the comparison globals as they
// stand, while the date still has its heading cut off.
ComparedRowSources ItemReport::loadedPastSources() {
    ComparedRowSources in;
    step([&] { in.oxygenFlow = trimBlanks(launcher::Label17()[46].caption()); });
    step([&] { in.walkStop = Forms::Form2().Label42[0].caption(); });
    step([&] { in.date = textAfterColon(launcher::Label15()[12].caption(), 12); });
    in.start = g_Cmp_Start_Time;
    in.end = g_Cmp_End_Time;
    in.measure = g_Cmp_Measure_Time;
    in.analysis = g_Cmp_Analysis_Time;
    return in;
}

// Takes the captions that fillStandardHeader prints for the same test, so the grey rows repeat the
// rows above them. The oxygen flow comes from launcher::Label17(), the measuring and analysis
// times from the main window's Label17.
ComparedRowSources ItemReport::shownTestSources() {
    Form2& f = Forms::Form2();
    ComparedRowSources in;
    step([&] { in.oxygenFlow = launcher::Label17()[22].caption(); });
    step([&] { in.walkStop = f.Label42[1].caption(); });
    step([&] { in.date = textAfterColon(f.Label11[4].caption(), 12); });
    step([&] { in.start = textAfterColon(f.Label11[5].caption(), 10); });
    step([&] { in.end = textAfterColon(f.Label11[6].caption(), 10); });
    step([&] { in.measure = f.Label17[6].caption(); });
    step([&] { in.analysis = f.Label17[23].caption(); });
    return in;
}

// Labels are made visible in steps of their own, so a value that cannot be written still leaves
// its label showing. Labels 560, 505 and 506 are only shown, since their captions are fixed by the
// layout. Empty sources still print something for the conditions: the no-oxygen pair and the
// walk-stop heading with underscores.
void ItemReport::fillComparedRows(const ComparedRowSources& in) {
    for (const int n : kComparedConditions) {
        step([&] { label(labelName(n)).setVisible(true); });
    }
    step([&] {
        const OxygenTexts oxygen = oxygenTexts(trimBlanks(in.oxygenFlow));
        label(QStringLiteral("Label389")).setCaption(oxygen.caption);
        label(QStringLiteral("Label390")).setCaption(oxygen.flow);
    });
    step([&] { label(QStringLiteral("Label512")).setCaption(walkStopText(in.walkStop)); });
    for (const int n : kComparedTimes) {
        step([&] { label(labelName(n)).setVisible(true); });
    }
    step([&] { label(QStringLiteral("Label221")).setCaption(reportDateText(in.date)); });
    step([&] { label(QStringLiteral("Label483")).setCaption(reportTimeText(in.start)); });
    step([&] { label(QStringLiteral("Label484")).setCaption(reportTimeText(in.end)); });
    step([&] { label(QStringLiteral("Label488")).setCaption(trimBlanks(in.measure)); });
    step([&] { label(QStringLiteral("Label486")).setCaption(trimBlanks(in.analysis)); });
}

void ItemReport::hideComparedRows() {
    for (const int n : kComparedConditions) {
        step([&] { label(labelName(n)).setVisible(false); });
    }
    for (const int n : kComparedTimes) {
        step([&] { label(labelName(n)).setVisible(false); });
    }
}

// The lap report's grey rows are the lap page's choice; the other reports print the past test
// loaded last, whatever the lap page marks.
int ItemReport::comparedNumber() const {
    // Also the fallback for the other reports when the loaded date matches no compared test.
    const int byLapPage = comparedTestNumber(g_Lap_Cmp_Index, g_Cmp_Load_Index);
    if (m_setup.kind == ItemKind::Lap) {
        return byLapPage;
    }
    std::vector<QString> dates;
    // Entry 0 of the history dates is skipped, so dates[0] belongs to compared test 1, which is
    // numbered 2. The second bound stops the loop at the array's end if the count is larger.
    for (int k = 1; k <= g_Cmp_Count && k < int(g_Hist_Test_Date.size()); ++k) {
        dates.push_back(reportDateText(g_Hist_Test_Date[std::size_t(k)]));
    }
    // The loaded date goes through the same format as the list, because the two are compared as
    // text.
    const QString loaded = reportDateText(textAfterColon(launcher::Label15()[12].caption(), 12));
    return loadedTestNumber(loaded, g_Lap_Cmp_Index, dates).value_or(byLapPage);
}

void ItemReport::fillComparedNote(const QString& noteName) {
    step([&] {
        platform::ReportLabel& note = label(noteName);
        // Label221, the grey date, stands for all the grey rows, which are shown and hidden
        // together.
        const bool shown = label(QStringLiteral("Label221")).visible();
        if (shown) {
            note.setCaption(comparedNoteText(comparedNumber()));
        }
        // Set in both cases, so a note left from an earlier filling disappears when the rows are
        // hidden.
        note.setVisible(shown);
    });
}

void ItemReport::fillLoadedComparedTest(const QString& noteName) {
    // Starts as true so that a step failing before the assignment leads to filling, not hiding.
    bool loaded = true;
    step([&] { loaded = launcher::Label15()[12].visible(); });
    if (loaded) {
        fillComparedRows(loadedPastSources());
    } else {
        hideComparedRows();
    }
    fillComparedNote(noteName);
}

// The member comes from the virtual toolbarMember, so a report with another one overrides that and
// keeps this handler.
void ItemReport::ActiveReport_ToolbarClick(const platform::ReportTool& tool) {
    Report_Toolbar_Click(tool.id, toolbarMember(), mainWindowSource());
}

ToolbarMember ItemReport::toolbarMember() const {
    return representativeMember();
}

}  // namespace reports
