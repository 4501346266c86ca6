#include <QString>

#include "mainwindow/Form2.h"
#include "platform/ReportComponent.h"
#include "reports/ActiveReport8.h"
#include "reports/ActiveReport8Rules.h"
#include "reports/ReportFieldText.h"
#include "shell/Form11.h"
#include "store/ParamGlobals.h"
#include "store/TimeText.h"

namespace {

using reports::labelName;
using store::trimBlanks;

const QString kR8ShortBlank = QStringLiteral("_____");

// Blood pressure boxes 0 to 5: systolic and diastolic before, during and after the walk.
constexpr int kR8PressureLabels[6] = {376, 379, 377, 380, 378, 381};

// Reference distance, achievement and speeds, from Form2.Label40.
constexpr int kR8WalkFigures[4][2] = {{396, 3}, {398, 2}, {1057, 6}, {1058, 7}};

// Laps 1 to 10: time and length cells.
constexpr int kR8LapLabels[10][2] = {{530, 531},   {533, 534},   {536, 537},   {548, 549},
                                     {1002, 1003}, {1004, 1005}, {1007, 1008}, {1010, 1011},
                                     {1013, 1014}, {1016, 1017}};

// The results table: each cell with the Form2.Label17 index it prints.
constexpr int kR8ResultCells[][2] = {
    {230, 0},    {234, 2},    {211, 4},    {186, 7},    {233, 25},   {237, 26},   {232, 1},
    {236, 3},    {213, 5},    {251, 8},    {214, 27},   {252, 28},   {351, 13},   {352, 11},
    {349, 9},    {353, 15},   {350, 29},   {354, 36},   {357, 12},   {358, 10},   {355, 14},
    {359, 16},   {356, 37},   {360, 38},   {363, 33},   {1030, 95},  {361, 17},   {1038, 97},
    {362, 31},   {1044, 99},  {364, 32},   {1031, 96},  {365, 18},   {1039, 98},  {366, 30},
    {1045, 100}, {1032, 111}, {1034, 123}, {1036, 115}, {1040, 125}, {1042, 119}, {1046, 127},
    {1033, 112}, {1035, 124}, {1037, 117}, {1041, 126}, {1043, 121}, {1047, 128}, {311, 19},
    {369, 34},   {312, 20},   {370, 35},   {313, 21},   {371, 39},   {1048, 110}, {1049, 109}};

}  // namespace

void ActiveReport8::fillResultBlocks() {
    Form2& f = Forms::Form2();
    const auto set = [&](int number, auto text) {
        step([&] { label(labelName(number)).setCaption(text()); });
    };
    // A value missing, or a source that cannot be read, prints the cell's placeholder: never a
    // layout sample.
    const auto valueOr = [&](int number, auto source, const QString& placeholder) {
        set(number, [&] { return reports::report8::valueOr(readOrEmpty(source), placeholder); });
    };

    for (int k = 0; k < 6; ++k) {
        valueOr(
            kR8PressureLabels[k], [&] { return f.Text12[k].text(); }, kR8ShortBlank);
    }
    valueOr(
        300, [&] { return f.Text9[3].text(); }, kR8ShortBlank);
    for (const int n : {395, 396, 397, 398}) {
        step([&] { label(labelName(n)).setVisible(true); });
    }
    // These keep the main window's blanks around a value; a caption of blanks only is missing.
    for (const auto& [number, index] : kR8WalkFigures) {
        set(number, [&] {
            const QString caption = readOrEmpty([&] { return f.Label40[index].caption(); });
            return trimBlanks(caption).isEmpty() ? kR8ShortBlank : caption;
        });
    }

    // The lap page's lines are tested against their headings first; a line the window does not
    // hold prints the underscores.
    const auto lapLine = [&](int number, int index, const QString& placeholder, auto rule) {
        set(number, [&] {
            const platform::Label* line = f.Label25.at(index);
            return line ? rule(line->caption()) : placeholder;
        });
    };
    lapLine(1052, 5, QStringLiteral("_______"), [](const QString& line) {
        return reports::report8::meanSpeedText(line, QStringLiteral("平均 分速 ："));
    });
    lapLine(1054, 6, QStringLiteral("_______"), [](const QString& line) {
        return reports::report8::meanSpeedText(line, QStringLiteral("平均 時速 ："));
    });
    set(1051, [&] { return reports::textAfterColon(trimBlanks(f.Label25[2].caption()), 10); });
    set(1053, [&] { return reports::textAfterColon(trimBlanks(f.Label25[1].caption()), 10); });
    lapLine(836, 11, QStringLiteral("________"), [](const QString& line) {
        return reports::report8::meanLapTimeText(line, g_Lap_Length);
    });
    set(853,
        [&] { return reports::report8::lapTimeOnCourse(f.Label25[82].caption(), g_Lap_Length); });

    for (int n = 0; n < 10; ++n) {
        step([&] {
            const reports::report8::LapRow row =
                reports::report8::lapRow(readOrEmpty([&] { return f.Combo13[n].text(); }),
                                         readOrEmpty([&] { return f.Label76[n].caption(); }));
            label(labelName(kR8LapLabels[n][0])).setCaption(row.time);
            label(labelName(kR8LapLabels[n][1])).setCaption(row.length);
        });
    }

    Form11& launcher = Forms::Form11();
    set(861, [&] { return launcher.Label15[8].caption(); });
    set(343, [&] { return launcher.Label17[22].caption(); });

    set(227, [&] { return trimBlanks(f.Label15[0].caption()); });
    set(347, [&] { return trimBlanks(f.Label15[1].caption()); });
    set(348, [&] { return trimBlanks(f.Label15[3].caption()); });
    for (const auto& [number, index] : kR8ResultCells) {
        set(number, [&] { return trimBlanks(f.Label17[index].caption()); });
    }
}
