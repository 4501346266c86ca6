#include <QString>

#include "mainwindow/Form2.h"
#include "platform/ReportComponent.h"
#include "reports/ActiveReport8.h"
#include "reports/ActiveReport8Rules.h"
#include "reports/ReportFieldText.h"
#include "reports/ReportSources.h"
#include "store/Globals.h"
#include "store/TimeText.h"

namespace {

using reports::labelName;
using store::trimBlanks;

constexpr int kR8TitleField = 29;
const QString kR8ItemBlank = QStringLiteral("__________");

// Free test items 1 to 20: the caption frame naming the item, the box holding its value.
constexpr int kR8ItemSources[20][2] = {{3, 6},   {4, 7},   {0, 8},   {1, 9},   {7, 13},
                                       {8, 14},  {9, 15},  {10, 16}, {11, 17}, {12, 18},
                                       {13, 19}, {14, 20}, {15, 21}, {16, 22}, {17, 23},
                                       {18, 24}, {19, 25}, {20, 26}, {21, 27}, {22, 28}};
constexpr int kR8ItemLabels[20][2] = {{407, 409}, {408, 410}, {563, 564}, {565, 566}, {954, 956},
                                      {955, 957}, {958, 959}, {960, 961}, {977, 979}, {978, 980},
                                      {981, 982}, {983, 984}, {985, 987}, {986, 988}, {989, 990},
                                      {991, 992}, {993, 995}, {994, 996}, {997, 998}, {999, 1000}};

// The time-axis captions, left to right, under the main window's Label3(0) to Label3(8).
constexpr int kR8AxisLabels[9] = {104, 857, 105, 858, 106, 859, 107, 860, 108};

// Rests 1 to 5: start cell and length cell.
constexpr int kR8RestLabels[5][2] = {{296, 291}, {298, 292}, {402, 400}, {403, 401}, {1023, 1022}};

}  // namespace

void ActiveReport8::fillHeaderBlocks() {
    Form2& f = Forms::Form2();
    const auto picture = [&](const char* name, const platform::VSDraw* surface) {
        step([&] { image(QString::fromUtf8(name)).setPicture(reports::drawingPicture(surface)); });
    };
    picture("Image2", f.VSDraw1);
    picture("Image1", f.VSDraw2);
    picture("Image5", f.VSDraw3);
    picture("Image8", f.VSDraw7.at(0));
    picture("Image9", f.VSDraw7.at(1));
    picture("Image11", f.VSDraw7.at(3));
    picture("Image12", f.VSDraw7.at(4));
    step([&] { line(QStringLiteral("Line1")).setLineWeight(4); });
    step([&] { line(QStringLiteral("Line90")).setLineWeight(4); });
    fillTitleAndPrintDate(kR8TitleField);

    const auto copy = [&](int number, auto source) {
        step([&] { label(labelName(number)).setCaption(source()); });
    };
    const auto afterColon = [&](int index) {
        return [&f, index] { return reports::textAfterColon(f.Label11[index].caption(), 20); };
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
    copy(946, afterColon(1));
    copy(945, afterColon(2));
    copy(971, afterColon(3));
    copy(976, afterColon(15));
    copy(972, afterColon(12));
    copy(944, afterColon(0));
    copy(943, afterColon(9));
    copy(949, [&] { return reports::report8::withUnit(f.Text8->text(), QStringLiteral(" 歳")); });
    copy(947, [&] { return reports::report8::withUnit(f.Text2[7].text(), QStringLiteral(" cm")); });
    copy(948, [&] { return reports::report8::withUnit(f.Text2[8].text(), QStringLiteral(" kg")); });
    copy(950, afterColon(13));
    copy(180, [&] { return trimBlanks(f.Text3[0].text()); });
    copy(975, [&] { return trimBlanks(f.Combo15->text()); });
    copy(184, [&] { return reports::reportFacilityText(); });

    for (int i = 0; i < 9; ++i) {
        copy(kR8AxisLabels[i], [&] { return f.Label3[i].caption(); });
    }

    // Where a missing value is decided, a source that cannot be read prints the placeholder.
    const auto valueOr = [&](int number, auto source, const QString& placeholder) {
        step([&] {
            label(labelName(number))
                .setCaption(reports::report8::valueOr(readOrEmpty(source), placeholder));
        });
    };
    for (int k = 0; k < 20; ++k) {
        const int frame = kR8ItemSources[k][0];
        const int box = kR8ItemSources[k][1];
        copy(kR8ItemLabels[k][0],
             [&] { return trimBlanks(f.Frame24[frame].caption()) + QLatin1Char(':'); });
        valueOr(
            kR8ItemLabels[k][1], [&] { return f.Text12[box].text(); }, kR8ItemBlank);
    }
    valueOr(
        572, [&] { return f.Text12[10].text(); }, kR8ItemBlank);
    valueOr(
        573, [&] { return f.Text12[11].text(); }, kR8ItemBlank);
    valueOr(
        574, [&] { return f.Text12[12].text(); }, kR8ItemBlank);
    valueOr(
        285, [&] { return f.Combo12[0].text(); }, QStringLiteral("_______"));
    valueOr(
        286, [&] { return f.Combo12[1].text(); }, QStringLiteral("_______"));
    copy(510, [&] {
        return reports::report8::walkStopLine(readOrEmpty([&] { return f.Label42[1].caption(); }));
    });
    for (int r = 0; r < 5; ++r) {
        for (int cell = 0; cell < 2; ++cell) {
            copy(kR8RestLabels[r][cell], [&] {
                return reports::report8::restCell(
                    readOrEmpty([&] { return f.Label38[2 * r + cell].caption(); }),
                    g_Walk_Graph_Made != 0);
            });
        }
    }
}
