/*
 * Fills the cells of the shown test by copying texts and captions from the main window, its graph
 * panel and its test data page, and from a few shared globals. fillShownTest runs the parts in
 * order: pictures, title and print date, header, free items, walk block, results. Tables pair cell
 * numbers with source indexes, and labelName turns a number into the label's name. Values that may
 * be missing go through r7aCopyOrUnderscores or r7aSetThenCheck, while the header and results
 * copies print a blank source as a blank cell.
 */
#include <QString>

#include "common/CompareGlobals.h"
#include "common/CompareValues.h"
#include "common/LauncherRequests.h"
#include "common/ReportFieldText.h"
#include "common/SkipOnFailure.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "reports/ActiveReport7.h"
#include "reports/ReportSources.h"
#include "reports/ReportTwoText.h"
#include "store/ParamGlobals.h"
#include "store/TimeText.h"

namespace {

using reports::labelName;
using store::trimBlanks;

constexpr int r7aTitleField = 29;
// The name tells the count of underscores: five for grades, blood pressure and other short walk
// values, nine for rests, ten for free items and laps.
const QString r7aFive = QStringLiteral("_____");
const QString r7aNine = QStringLiteral("_________");
const QString r7aTen = QStringLiteral("__________");

// A cell and the index of the main window's label or box it copies.
struct R7aSource {
    int cell, source;
};

// Free items 1 to 20: the frame holding the name, the box holding the value, their cells.
struct R7aFreeItem {
    int frame, box, nameCell, valueCell;
};
// The first row takes its name from Frame24[3] into cell 407 and its value from Text12[6] into
// cell 409. The boxes run 6 to 9 and 13 to 28; 0 to 5 hold blood pressure, and 10 to 12 are copied
// on their own.
constexpr R7aFreeItem r7aFreeItems[] = {
    {3, 6, 407, 409},   {4, 7, 408, 410},   {0, 8, 561, 562},   {1, 9, 565, 566},
    {7, 13, 954, 956},  {8, 14, 955, 957},  {9, 15, 958, 959},  {10, 16, 960, 961},
    {11, 17, 977, 979}, {12, 18, 978, 980}, {13, 19, 981, 982}, {14, 20, 983, 984},
    {15, 21, 985, 987}, {16, 22, 986, 988}, {17, 23, 989, 990}, {18, 24, 991, 992},
    {19, 25, 993, 995}, {20, 26, 994, 996}, {21, 27, 997, 998}, {22, 28, 999, 1000},
};

// The position in this list is also the index into the graph panel's Label3, so the order must
// stay: the second caption goes to cell 857, the third to 105.
constexpr int r7aTimeAxis[] = {104, 857, 105, 858, 106, 859, 107, 860, 108};

// Rests 1 to 5: start cell, then length cell, from the main window's rest table in order.
constexpr int r7aRestCells[] = {296, 291, 298, 292, 402, 400, 403, 401, 862, 861};
// Blood pressure: systolic and diastolic before, during and after the walk.
constexpr int r7aPressureCells[] = {376, 379, 377, 380, 378, 381};
// Laps 1 to 10: time cell and lap-length cell.
constexpr int r7aLapCells[10][2] = {{530, 531},   {533, 534},   {536, 537},   {548, 549},
                                    {1036, 1037}, {1038, 1039}, {1040, 1041}, {1042, 1043},
                                    {1044, 1045}, {1046, 1047}};

// The shown test's results: the phase extremes, the Borg rows and the recovery column.
constexpr R7aSource r7aResults[] = {
    {230, 0},    {351, 13},   {232, 1},    {357, 12},   {234, 2},    {352, 11},   {236, 3},
    {358, 10},   {211, 4},    {349, 9},    {213, 5},    {355, 14},   {186, 7},    {353, 15},
    {251, 8},    {359, 16},   {233, 25},   {350, 29},   {214, 27},   {252, 26},   {354, 28},
    {360, 36},   {356, 37},   {237, 38},   {363, 33},   {1103, 95},  {361, 17},   {1115, 97},
    {362, 31},   {1128, 99},  {364, 32},   {1105, 96},  {365, 18},   {1116, 98},  {366, 30},
    {1127, 100}, {1097, 111}, {1107, 123}, {1111, 115}, {1119, 125}, {1123, 119}, {1132, 127},
    {1099, 112}, {1109, 124}, {1113, 117}, {1120, 126}, {1124, 121}, {1131, 128}, {311, 19},
    {369, 34},   {312, 20},   {370, 35},   {313, 21},   {371, 39},   {1081, 110}, {1082, 109},
};

// A source that is empty, blanks only or unreadable prints the underscores.
void r7aCopyOrUnderscores(ActiveReport7& r, int cell, const QString& source,
                          const QString& underscores) {
    // The source text was read before the call, so this guard covers only the trimming and the
    // write to the cell.
    shell::skipOnFailure([&] {
        const QString text = trimBlanks(source);
        r.label(labelName(cell)).setCaption(text.isEmpty() ? underscores : text);
    });
}

// The copy stands as read; only a cell left empty, by the copy or by its failure, gets the
// underscores.
template <class Source>
void r7aSetThenCheck(ActiveReport7& r, int cell, Source source, const QString& underscores) {
    // Here the source is a callable, so reading it is guarded too. When it fails, the cell keeps
    // the caption it had, and the second guard still runs to check that caption.
    shell::skipOnFailure([&] { r.label(labelName(cell)).setCaption(source()); });
    shell::skipOnFailure([&] {
        platform::ReportLabel& l = r.label(labelName(cell));
        // Trimming serves only the test: a caption of blanks becomes underscores, but one with
        // text keeps its surrounding blanks.
        if (trimBlanks(l.caption()).isEmpty()) {
            l.setCaption(underscores);
        }
    });
}

}  // namespace

void ActiveReport7::fillShownTest() {
    fillShownPictures();
    fillTitleAndPrintDate(r7aTitleField);
    fillShownHeader();
    fillShownItems();
    fillShownWalk();
    fillShownResults();
}

void ActiveReport7::fillShownPictures() {
    Form2& f = Forms::Form2();
    // Picture and drawing numbers do not match: Image2 takes VSDraw1 and Image1 takes VSDraw2.
    step([&] { image(QStringLiteral("Image2")).setPicture(trendPicture(f.graph().VSDraw1, 1)); });
    step([&] { image(QStringLiteral("Image1")).setPicture(trendPicture(f.graph().VSDraw2, 2)); });
    step([&] { image(QStringLiteral("Image5")).setPicture(trendPicture(f.graph().VSDraw3, 0)); });
    // Names and indexes are paired by hand because both have gaps: neither Image10 nor index 2 of
    // VSDraw7 is used.
    const std::pair<const char*, int> scales[] = {
        {"Image8", 0}, {"Image9", 1}, {"Image11", 3}, {"Image12", 4}};
    for (const auto& [name, index] : scales) {
        step([&] {
            image(QString::fromUtf8(name)).setPicture(reports::drawingPicture(f.VSDraw7.at(index)));
        });
    }
    step([&] { line(QStringLiteral("Line1")).setLineWeight(4); });
}

void ActiveReport7::fillShownHeader() {
    Form2& f = Forms::Form2();
    // The text comes as a callable, so that the main window is read inside the step and not before
    // it.
    const auto set = [this](int cell, auto text) {
        step([&] { label(labelName(cell)).setCaption(text()); });
    };
    set(6, [&] {
        return reports::reportDateText(reports::textAfterColon(f.Label11[4].caption(), 12));
    });
    set(7, [&] {
        return reports::reportTimeText(reports::textAfterColon(f.Label11[5].caption(), 10));
    });
    set(8, [&] {
        return reports::reportTimeText(reports::textAfterColon(f.Label11[6].caption(), 10));
    });
    set(177, [&] { return trimBlanks(f.Label17[6].caption()); });
    set(149, [&] { return trimBlanks(f.Label17[23].caption()); });
    set(508, [&] { return trimBlanks(f.Label17[24].caption()); });
    fillReportTwoPatientRows();
    set(341, [&] { return trimBlanks(f.testData().Combo15->text()); });
    for (int i = 0; i < 9; ++i) {
        set(r7aTimeAxis[i], [&] { return f.graph().Label3[i].caption(); });
    }
}

void ActiveReport7::fillShownItems() {
    Form2& f = Forms::Form2();
    for (const R7aFreeItem& item : r7aFreeItems) {
        step([&] {
            // The colon is added after trimming, so "abc  " prints as "abc:" and a frame with a
            // blank caption prints ":" alone.
            label(labelName(item.nameCell))
                .setCaption(trimBlanks(f.Frame24[item.frame].caption()) + QLatin1Char(':'));
        });
        r7aCopyOrUnderscores(*this, item.valueCell,
                             reports::sourceText(f.testData().Text12, item.box), r7aTen);
    }
    // Boxes 10 and 11 fall in the gap of the free-item table, as does box 12, which fillShownWalk
    // copies.
    r7aCopyOrUnderscores(*this, 572, reports::sourceText(f.testData().Text12, 10), r7aTen);
    r7aCopyOrUnderscores(*this, 573, reports::sourceText(f.testData().Text12, 11), r7aTen);
}

void ActiveReport7::fillShownWalk() {
    Form2& f = Forms::Form2();
    r7aCopyOrUnderscores(*this, 574, reports::sourceText(f.testData().Text12, 12), r7aTen);
    r7aCopyOrUnderscores(*this, 285, reports::sourceText(f.testData().Combo12, 0), r7aFive);
    r7aCopyOrUnderscores(*this, 286, reports::sourceText(f.testData().Combo12, 1), r7aFive);
    r7aCopyOrUnderscores(*this, 1077, g_Cmp_MRC, r7aFive);
    r7aCopyOrUnderscores(*this, 1078, g_Cmp_GOLD, r7aFive);
    step([&] {
        label(QStringLiteral("Label510"))
            .setCaption(reports::walkStopTime(reports::sourceCaption(f.Label42, 1)));
    });
    // Start and length alternate in both lists: rest 2 puts Label38[2] into cell 298 and
    // Label38[3] into cell 292.
    for (int i = 0; i < 10; ++i) {
        r7aCopyOrUnderscores(*this, r7aRestCells[i],
                             reports::sourceCaption(f.testData().Label38, i), r7aNine);
    }
    // The boxes hold systolic and diastolic in turn, so Text12[2] and Text12[3] are the pair
    // during the walk, cells 377 and 380.
    for (int i = 0; i < 6; ++i) {
        r7aCopyOrUnderscores(*this, r7aPressureCells[i],
                             reports::sourceText(f.testData().Text12, i), r7aFive);
    }
    r7aSetThenCheck(
        *this, 300, [&] { return trimBlanks(f.testData().Text9[3].text()); }, r7aFive);
    // These four cells are shown whatever the sources hold; 396 and 398 then print their value or
    // five underscores.
    for (const int cell : {395, 396, 397, 398}) {
        step([&] { label(labelName(cell)).setVisible(true); });
    }
    r7aSetThenCheck(
        *this, 396, [&] { return f.testData().Label40[3].caption(); }, r7aFive);
    r7aSetThenCheck(
        *this, 398, [&] { return f.testData().Label40[2].caption(); }, r7aFive);
    r7aSetThenCheck(
        *this, 1136, [&] { return f.testData().Label40[6].caption(); }, r7aFive);
    r7aSetThenCheck(
        *this, 1141, [&] { return f.testData().Label40[7].caption(); }, r7aFive);
    // Each row prints its own test's lap length: these are the shown test's laps.
    const QString length = reports::lapLengthCell(g_Lap_Length);
    // Laps count from 1 in the time table but from 0 in r7aLapCells: lap 3 reads entry 3 of row 11
    // and writes cells 536 and 537.
    for (int lap = 1; lap <= 10; ++lap) {
        step([&] {
            const QString time = trimBlanks(g_Lap_Time_Table[11][std::size_t(lap)]);
            label(labelName(r7aLapCells[lap - 1][0])).setCaption(time.isEmpty() ? r7aTen : time);
            // The time decides this cell as well: a lap without a time prints underscores here
            // even though the length is known.
            label(labelName(r7aLapCells[lap - 1][1])).setCaption(time.isEmpty() ? r7aTen : length);
        });
    }
}

void ActiveReport7::fillShownResults() {
    Form2& f = Forms::Form2();
    step([&] {
        // This Label15 belongs to the launcher, not to the main window as in the loop below.
        // 0xFF1A is the fullwidth colon.
        label(QStringLiteral("Label342"))
            .setCaption(launcher::Label15()[8].caption() + QChar(0xFF1A));
    });
    step([&] { label(QStringLiteral("Label343")).setCaption(launcher::Label17()[22].caption()); });
    const R7aSource phases[] = {{227, 0}, {347, 1}, {348, 3}};
    for (const R7aSource& p : phases) {
        step([&] {
            label(labelName(p.cell)).setCaption(trimBlanks(f.Label15[p.source].caption()));
        });
    }
    // fillShownHeader writes the same caption to the same cell, so a change of source has to be
    // made in both places.
    step(
        [&] { label(QStringLiteral("Label508")).setCaption(trimBlanks(f.Label17[24].caption())); });
    // Each pair is cell, then Label17 index: {351, 13} prints Label17[13] in cell 351. No
    // underscores are put in here.
    for (const R7aSource& r : r7aResults) {
        step([&] {
            label(labelName(r.cell)).setCaption(trimBlanks(f.Label17[r.source].caption()));
        });
    }
}
