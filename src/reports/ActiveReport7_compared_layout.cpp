#include "platform/Colors.h"
#include "reports/ActiveReport7.h"

namespace {

constexpr std::uint32_t kR7cBlack = platform::colour::kBlack;
constexpr std::uint32_t kR7cGrey = platform::colour::kGrey;
constexpr std::uint32_t kR7cSilver = platform::rgb(192, 192, 192);

// A half-row line (the compared test under the shown test) is 142 twips high: its cells use a
// small face so that the text fits the line.
constexpr double kR7cLinePoints = 7;

struct R7cCell {
    int number, left, top, width, height;
    std::uint32_t colour;
    double points;
};

// Every cell the compared test fills, with the lap-average and standard rows of the walk block.
// Cells start empty: a cell no step fills prints nothing rather than a sample.
constexpr R7cCell kR7cCells[] = {
    // walk block: distance, reference, achievement, speeds
    {388, 1843, 3260, 1133, 142, kR7cGrey, kR7cLinePoints},
    {482, 1843, 3543, 1133, 142, kR7cGrey, kR7cLinePoints},
    {480, 1843, 3827, 1133, 142, kR7cGrey, kR7cLinePoints},
    {1138, 1843, 4130, 1133, 142, kR7cGrey, kR7cLinePoints},
    {1142, 1843, 4394, 1133, 142, kR7cGrey, kR7cLinePoints},
    // lap averages of both tests and the standard values
    {1072, 1843, 4677, 1133, 142, kR7cBlack, kR7cLinePoints},
    {1076, 1843, 4819, 1133, 142, kR7cGrey, kR7cLinePoints},
    {856, 1843, 4961, 1133, 142, kR7cBlack, kR7cLinePoints},
    {1070, 1843, 5102, 1133, 142, kR7cGrey, kR7cLinePoints},
    {1065, 1843, 5244, 1133, 142, kR7cBlack, kR7cLinePoints},
    {1071, 1843, 5386, 1133, 142, kR7cGrey, kR7cLinePoints},
    {1073, 1843, 5528, 1133, 283, kR7cBlack, 9},
    {854, 1843, 5811, 650, 283, kR7cBlack, 9},
    {1064, 2660, 5811, 709, 283, kR7cBlack, 9},
    // oxygen row of the compared test
    {389, 5811, 5528, 1843, 283, kR7cGrey, 9},
    {390, 7654, 5528, 992, 283, kR7cGrey, 9},
    // laps 1 to 10: time and lap length
    {540, 3827, 3543, 850, 142, kR7cGrey, kR7cLinePoints},
    {541, 4677, 3543, 709, 142, kR7cGrey, kR7cLinePoints},
    {542, 3827, 3827, 850, 142, kR7cGrey, kR7cLinePoints},
    {543, 4677, 3827, 709, 142, kR7cGrey, kR7cLinePoints},
    {545, 3827, 4110, 850, 142, kR7cGrey, kR7cLinePoints},
    {546, 4677, 4110, 709, 142, kR7cGrey, kR7cLinePoints},
    {551, 3827, 4394, 850, 142, kR7cGrey, kR7cLinePoints},
    {552, 4677, 4394, 709, 142, kR7cGrey, kR7cLinePoints},
    {1048, 3827, 4677, 850, 142, kR7cGrey, kR7cLinePoints},
    {1049, 4677, 4677, 709, 142, kR7cGrey, kR7cLinePoints},
    {1050, 3827, 4961, 850, 142, kR7cGrey, kR7cLinePoints},
    {1051, 4677, 4961, 709, 142, kR7cGrey, kR7cLinePoints},
    {1052, 3827, 5244, 850, 142, kR7cGrey, kR7cLinePoints},
    {1053, 4677, 5244, 709, 142, kR7cGrey, kR7cLinePoints},
    {1054, 3827, 5528, 850, 142, kR7cGrey, kR7cLinePoints},
    {1055, 4677, 5528, 709, 142, kR7cGrey, kR7cLinePoints},
    {1056, 3827, 5811, 850, 142, kR7cGrey, kR7cLinePoints},
    {1057, 4677, 5811, 709, 142, kR7cGrey, kR7cLinePoints},
    {1058, 3827, 6094, 850, 142, kR7cGrey, kR7cLinePoints},
    {1059, 4677, 6094, 709, 142, kR7cGrey, kR7cLinePoints},
    // free items 1 to 20 (1 to 4 in silver)
    {527, 10488, 850, 851, 142, kR7cSilver, kR7cLinePoints},
    {528, 10488, 1134, 851, 142, kR7cSilver, kR7cLinePoints},
    {564, 10488, 1417, 851, 142, kR7cSilver, kR7cLinePoints},
    {568, 10488, 1701, 851, 142, kR7cSilver, kR7cLinePoints},
    {1001, 10488, 1984, 851, 142, kR7cGrey, kR7cLinePoints},
    {1002, 10488, 2268, 851, 142, kR7cGrey, kR7cLinePoints},
    {1003, 10488, 2551, 851, 142, kR7cGrey, kR7cLinePoints},
    {1004, 10488, 2835, 851, 142, kR7cGrey, kR7cLinePoints},
    {1005, 10488, 3118, 851, 142, kR7cGrey, kR7cLinePoints},
    {1006, 10488, 3402, 851, 142, kR7cGrey, kR7cLinePoints},
    {1007, 10488, 3685, 851, 142, kR7cGrey, kR7cLinePoints},
    {1008, 10488, 3969, 851, 142, kR7cGrey, kR7cLinePoints},
    {1009, 10488, 4252, 851, 142, kR7cGrey, kR7cLinePoints},
    {1010, 10488, 4536, 851, 142, kR7cGrey, kR7cLinePoints},
    {1011, 10488, 4819, 851, 142, kR7cGrey, kR7cLinePoints},
    {1012, 10488, 5103, 851, 142, kR7cGrey, kR7cLinePoints},
    {1013, 10488, 5386, 851, 142, kR7cGrey, kR7cLinePoints},
    {1014, 10488, 5670, 851, 142, kR7cGrey, kR7cLinePoints},
    {1015, 10488, 5953, 851, 142, kR7cGrey, kR7cLinePoints},
    {1016, 10488, 6236, 851, 142, kR7cGrey, kR7cLinePoints},
    // blood gases
    {575, 7228, 4535, 1418, 142, kR7cGrey, kR7cLinePoints},
    {576, 7228, 4819, 1418, 142, kR7cGrey, kR7cLinePoints},
    {577, 7228, 5102, 1418, 142, kR7cGrey, kR7cLinePoints},
    // test times
    {221, 4394, 1134, 1984, 142, kR7cGrey, kR7cLinePoints},
    {483, 4394, 1417, 1984, 142, kR7cGrey, kR7cLinePoints},
    {484, 4394, 1701, 1984, 142, kR7cGrey, kR7cLinePoints},
    {488, 4394, 1984, 1984, 142, kR7cGrey, kR7cLinePoints},
    {486, 4394, 2268, 1984, 142, kR7cGrey, kR7cLinePoints},
    // walk stop
    {512, 1984, 6236, 1418, 142, kR7cGrey, kR7cLinePoints},
    // blood pressure: systolic, diastolic before, during, after the walk
    {498, 6520, 3543, 567, 142, kR7cGrey, kR7cLinePoints},
    {501, 7087, 3543, 567, 142, kR7cGrey, kR7cLinePoints},
    {499, 6520, 3827, 567, 142, kR7cGrey, kR7cLinePoints},
    {502, 7087, 3827, 567, 142, kR7cGrey, kR7cLinePoints},
    {500, 6520, 4110, 567, 142, kR7cGrey, kR7cLinePoints},
    {503, 7087, 4110, 567, 142, kR7cGrey, kR7cLinePoints},
    // rests 1 to 5: start and length
    {414, 5528, 7228, 850, 142, kR7cGrey, kR7cLinePoints},
    {412, 6378, 7228, 850, 142, kR7cGrey, kR7cLinePoints},
    {415, 5528, 7654, 850, 142, kR7cGrey, kR7cLinePoints},
    {413, 6378, 7654, 850, 142, kR7cGrey, kR7cLinePoints},
    {422, 5528, 8079, 850, 142, kR7cGrey, kR7cLinePoints},
    {420, 6378, 8079, 850, 142, kR7cGrey, kR7cLinePoints},
    {423, 5528, 8504, 850, 142, kR7cGrey, kR7cLinePoints},
    {421, 6378, 8504, 850, 142, kR7cGrey, kR7cLinePoints},
    {864, 5528, 8929, 850, 142, kR7cGrey, kR7cLinePoints},
    {863, 6378, 8929, 850, 142, kR7cGrey, kR7cLinePoints},
    // recovery column: time, reference and recovery value
    {469, 9213, 7087, 850, 142, kR7cGrey, kR7cLinePoints},
    {473, 10063, 7087, 1134, 142, kR7cGrey, kR7cLinePoints},
    {470, 9213, 7684, 850, 142, kR7cGrey, kR7cLinePoints},
    {474, 10063, 7684, 1134, 142, kR7cGrey, kR7cLinePoints},
    {471, 9213, 8260, 850, 142, kR7cGrey, kR7cLinePoints},
    {475, 10063, 8250, 1134, 142, kR7cGrey, kR7cLinePoints},
    {1083, 9213, 8807, 850, 142, kR7cGrey, kR7cLinePoints},
    {1084, 10063, 8807, 1134, 142, kR7cGrey, kR7cLinePoints},
};

// The results table's compared lines: per row, value and time before, during and after the
// walk.
struct R7cResultRow {
    int top;
    int cells[6];
};
constexpr int kR7cResultLefts[6] = {2126, 2693, 3827, 4394, 7512, 8079};
constexpr int kR7cResultWidths[6] = {425, 708, 425, 708, 425, 708};
constexpr R7cResultRow kR7cResultRows[] = {
    {6803 + 142, {437, 439, 448, 447, 458, 459}},
    {7087 + 141, {438, 440, 449, 450, 457, 460}},
    {7370 + 142, {441, 442, 451, 452, 461, 462}},
    {7654 + 142, {443, 444, 453, 454, 463, 464}},
    {7937 + 142, {445, 1104, 455, 1117, 465, 1129}},
    {8220 + 142, {446, 1106, 456, 1118, 466, 1130}},
    {8504 + 142, {1098, 1108, 1112, 1121, 1125, 1133}},
    {8787 + 142, {1100, 1110, 1114, 1122, 1126, 1134}},
};

}  // namespace

void ActiveReport7::layOutComparedTest() {
    platform::ReportSection& s = page();
    const auto cell = [&](int number, int left, int top, int width, int height,
                          std::uint32_t colour, double points) {
        if (s.find(reports::labelName(number)) == nullptr) {
            addLabel(number, left, top, width, height, QString(), points).setForeColour(colour);
        }
    };
    for (const R7cCell& c : kR7cCells) {
        cell(c.number, c.left, c.top, c.width, c.height, c.colour, c.points);
    }
    for (const R7cResultRow& row : kR7cResultRows) {
        for (int i = 0; i < 6; ++i) {
            cell(row.cells[i], kR7cResultLefts[i], row.top, kR7cResultWidths[i], 142, kR7cGrey,
                 kR7cLinePoints);
        }
    }
    // The legend and the scratch cell of the blood gases belong to the title band; both are
    // hidden until a step shows the legend.
    if (s.find(QStringLiteral("Label496")) == nullptr) {
        addLabel(496, 8646, 283, 2693, 284).setForeColour(kR7cGrey).setVisible(false);
    }
    if (s.find(QStringLiteral("Label580")) == nullptr) {
        addLabel(580, 142, 567, 283, 142).setVisible(false);
    }
}
