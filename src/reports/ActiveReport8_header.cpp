/*
 * Fills the top part of the report page: graph pictures, title and print date, patient rows, test
 * items, blood gas values and the five rests. Texts are read from Form2 and from the graph and
 * test data objects reached through it, then written into labels looked up by number. Those labels
 * must exist first; layOutHeaderBlocks creates the item, blood gas and rest cells among others.
 * Writes go through step, so a value that cannot be read costs its own cell and not the page.
 */
#include <QString>

#include "common/ReportFieldText.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/ReportComponent.h"
#include "reports/ActiveReport8.h"
#include "reports/ActiveReport8Cells.h"
#include "reports/ActiveReport8Rules.h"
#include "reports/ReportSources.h"
#include "reports/ReportTwoText.h"
#include "store/TimeText.h"

namespace {

using reports::labelName;
using store::trimBlanks;

constexpr int kR8TitleField = 29;
const QString kR8ItemBlank = QStringLiteral("__________");

}  // namespace

void ActiveReport8::fillHeaderBlocks() {
    Form2& f = Forms::Form2();
    const auto picture = [&](const char* name, const platform::VSDraw* surface) {
        step([&] { image(QString::fromUtf8(name)).setPicture(reports::drawingPicture(surface)); });
    };
    picture("Image2", f.graph().VSDraw1);
    picture("Image1", f.graph().VSDraw2);
    picture("Image5", f.graph().VSDraw3);
    picture("Image8", f.VSDraw7.at(0));
    picture("Image9", f.VSDraw7.at(1));
    picture("Image11", f.VSDraw7.at(3));
    picture("Image12", f.VSDraw7.at(4));
    step([&] { line(QStringLiteral("Line1")).setLineWeight(4); });
    step([&] { line(QStringLiteral("Line90")).setLineWeight(4); });
    fillTitleAndPrintDate(kR8TitleField);

    // The lambdas capture by reference, loop variables included, so step has to run its argument
    // before it returns. A source that fails here leaves the label as the layout made it, which
    // for a value cell is empty.
    const auto copy = [&](int number, auto source) {
        step([&] { label(labelName(number)).setCaption(source()); });
    };
    copy(6, [&] {
        return reports::reportDateText(reports::textAfterColon(f.Label11[4].caption(), 12));
    });
    copy(7, [&] {
        return reports::reportTimeText(reports::textAfterColon(f.Label11[5].caption(), 10));
    });
    copy(177, [&] {
        return reports::reportTimeText(reports::textAfterColon(f.Label11[6].caption(), 10));
    });
    copy(149, [&] { return trimBlanks(f.Label17[6].caption()); });
    copy(934, [&] { return trimBlanks(f.Label17[23].caption()); });
    copy(508, [&] { return trimBlanks(f.Label17[24].caption()); });
    fillReportTwoPatientRows();
    copy(975, [&] { return trimBlanks(f.testData().Combo15->text()); });

    for (int i = 0; i < 9; ++i) {
        copy(reports::report8::kAxisCaptions[i][0], [&] { return f.graph().Label3[i].caption(); });
    }

    // Where a missing value is decided, a source that cannot be read prints the underscores.
    const auto valueOr = [&](int number, const QString& underscores, auto source) {
        step([&] {
            label(labelName(number))
                .setCaption(reports::valueOrUnderscores(readOrEmpty(source), underscores));
        });
    };
    for (const reports::report8::ItemCells& item : reports::report8::kItemCells) {
        // Heading and value of an item come from different controls: Frame24[item.frame] gives the
        // name, to which a colon is added, and Text12[item.box] gives the value. An item with an
        // empty name prints a lone colon.
        copy(item.name,
             [&] { return trimBlanks(f.Frame24[item.frame].caption()) + QLatin1Char(':'); });
        valueOr(item.value, kR8ItemBlank, [&] { return f.testData().Text12[item.box].text(); });
    }
    valueOr(572, kR8ItemBlank, [&] { return f.testData().Text12[10].text(); });
    valueOr(573, kR8ItemBlank, [&] { return f.testData().Text12[11].text(); });
    valueOr(574, kR8ItemBlank, [&] { return f.testData().Text12[12].text(); });
    valueOr(285, QStringLiteral("_______"), [&] { return f.testData().Combo12[0].text(); });
    valueOr(286, QStringLiteral("_______"), [&] { return f.testData().Combo12[1].text(); });
    // readOrEmpty sits inside, so walkStopLine still decides the line, from an empty text, when
    // Label42[1] cannot be read.
    copy(510, [&] {
        return reports::report8::walkStopLine(readOrEmpty([&] { return f.Label42[1].caption(); }));
    });
    for (int r = 0; r < 5; ++r) {
        for (int cell = 0; cell < 2; ++cell) {
            // Label38 holds start and length by turns: the length of the third rest (r = 2, cell =
            // 1) is element 2 * 2 + 1 = 5.
            copy(reports::report8::kRestCells[r][cell], [&] {
                return reports::report8::restCell(
                    readOrEmpty([&] { return f.testData().Label38[2 * r + cell].caption(); }),
                    g_Walk_Graph_Made != 0);
            });
        }
    }
}
