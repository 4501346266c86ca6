#include <QSize>

#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/FrameLayout.h"
#include "platform/Twips.h"

namespace {

// The result cells of one phase of a row: value and time of the shown test, then those of the
// past test beside them.
struct resultPhaseCells {
    int value;
    int time;
    int pastValue;
    int pastTime;
};

struct resultRow {
    const char* heading;
    resultPhaseCells phases[3];
};

const resultRow kResultRows[] = {
    {"最大 SpO2（%）", {{0, 2, 49, 51}, {4, 7, 57, 59}, {25, 26, 65, 66}}},
    {"最小 SpO2（%）", {{1, 3, 50, 52}, {5, 8, 58, 60}, {27, 28, 67, 68}}},
    {"最大 PR (bpm) ", {{13, 11, 56, 54}, {9, 15, 61, 63}, {29, 36, 69, 70}}},
    {"最小 PR (bpm) ", {{12, 10, 55, 53}, {14, 16, 62, 64}, {37, 38, 71, 72}}},
    {"最大Borg 胸部", {{33, 95, 74, 101}, {17, 97, 76, 103}, {31, 99, 78, 106}}},
    {"最小Borg 胸部", {{32, 96, 73, 102}, {18, 98, 75, 104}, {30, 100, 77, 105}}},
    {"最大Borg下肢部", {{111, 123, 113, 129}, {115, 125, 116, 131}, {119, 127, 120, 134}}},
    {"最小Borg下肢部", {{112, 124, 114, 130}, {117, 126, 118, 132}, {121, 128, 122, 133}}},
};

// The recovery row: per quantity its recovery time over its pair of reference and value, each
// with the past test's beside it.
struct resultRecovery {
    const char* name;
    int time;
    int pair;
    int pastTime;
    int pastPair;
};

const resultRecovery kRecoveryCells[] = {
    {"SpO2", 19, 34, 79, 82},
    {"PR", 20, 35, 80, 83},
    {"胸部", 21, 39, 81, 84},
    {"下肢部", 110, 109, 108, 107},
};

constexpr double kResultFontSize = 8;
constexpr int kHeadingWidth = 2100;
constexpr int kHeaderHeight = 240;
constexpr int kNameWidth = 540;

void resultCell(platform::Label& label, int left, int top, int width, int height,
                const QString& caption, bool shown) {
    label.setGeometryTwips(left, top, width, height);
    label.setFontSize(kResultFontSize);
    label.setAlignment(platform::Label::AlignCenter);
    label.setCaption(caption);
    label.setVisible(shown);
}

}  // namespace

namespace mainwindow {

// The result table fills the walk-data page: a heading column, then rest, walk and recovery,
// each with value and time of the shown test and, hidden until a past test is analysed, those
// of the past test. The recovery row takes two lines under all three phases.
void FrameLayout::layoutResultTable() {
    const QSize page = f.SSTab3->page(0)->size();
    const int width = platform::pixelsToTwips(page.width());
    const int height = platform::pixelsToTwips(page.height());
    f.SSPanel8->setGeometryTwips(0, 0, width, height);
    f.SSPanel8->setFontSize(kResultFontSize);
    f.SSPanel8->setVisible(true);
    // The recovery row's first cells start out in the live frame.
    for (const int i : {19, 20, 34, 35}) {
        f.Label17[i].setParent(f.SSPanel8);
    }

    const int rows = int(std::size(kResultRows));
    // Eight rows of one line and the recovery row of two share the height under the header.
    const int line = (height - kHeaderHeight - 60) / (rows + 2);
    const int phaseWidth = (width - kHeadingWidth - 120) / 3;
    const int valueWidth = phaseWidth * 2 / 10;
    const int timeWidth = phaseWidth / 2 - valueWidth;
    const int left = 60 + kHeadingWidth;

    // Each phase heading has the phase's length in minutes beside it.
    const char* phases[] = {"歩行前", "歩行中", "歩行後"};
    const int phaseLengths[] = {0, 1, 3};
    for (int p = 0; p <= 2; ++p) {
        const int headingLeft = left + p * phaseWidth;
        resultCell(f.ResultHeading[p], headingLeft, 30, phaseWidth / 2, kHeaderHeight - 30,
                   QString::fromUtf8(phases[p]), true);
        f.ResultHeading[p].setBorderStyle(platform::Label::FixedSingle);
        platform::Label& length = f.Label15[phaseLengths[p]];
        moveInto(length, f.SSPanel8);
        resultCell(length, headingLeft + phaseWidth / 2, 30, phaseWidth - phaseWidth / 2,
                   kHeaderHeight - 30, length.caption(), true);
        length.setBorderStyle(platform::Label::FixedSingle);
    }
    for (int r = 0; r < rows; ++r) {
        const int top = kHeaderHeight + r * line;
        platform::Label& heading = f.ResultHeading[3 + r];
        resultCell(heading, 60, top, kHeadingWidth, line, QString::fromUtf8(kResultRows[r].heading),
                   true);
        heading.setAlignment(platform::Label::AlignLeft);
        for (int p = 0; p <= 2; ++p) {
            const resultPhaseCells& c = kResultRows[r].phases[p];
            int x = left + p * phaseWidth;
            const std::pair<int, int> cells[] = {{c.value, valueWidth},
                                                 {c.time, timeWidth},
                                                 {c.pastValue, valueWidth},
                                                 {c.pastTime, timeWidth}};
            for (int k = 0; k <= 3; ++k) {
                const auto [index, cellWidth] = cells[k];
                const bool time = k % 2 == 1;
                resultCell(f.Label17[index], x, top, cellWidth, line,
                           time ? QStringLiteral("---  ") : QStringLiteral("---"), k < 2);
                x += cellWidth;
            }
        }
    }

    const int recoveryTop = kHeaderHeight + rows * line;
    platform::Label& recoveryHeading = f.ResultHeading[3 + rows];
    resultCell(recoveryHeading, 60, recoveryTop, kHeadingWidth, 2 * line,
               QStringLiteral("安静回復時間 (安静基準値-回復値)"), true);
    recoveryHeading.setAlignment(platform::Label::AlignLeft);
    recoveryHeading.setWordWrap(true);
    // Per quantity: its name and the recovery times on the first line, the pairs, which are
    // wider, under them from the group's left edge.
    const int groupWidth = phaseWidth * 3 / 4;
    const int timeCellWidth = (groupWidth - kNameWidth) / 2;
    for (int g = 0; g <= 3; ++g) {
        const resultRecovery& c = kRecoveryCells[g];
        const int x = left + g * groupWidth;
        platform::Label& name = f.ResultHeading[4 + rows + g];
        resultCell(name, x, recoveryTop, kNameWidth, line, QString::fromUtf8(c.name), true);
        name.setAlignment(platform::Label::AlignLeft);
        for (int k = 0; k <= 1; ++k) {
            resultCell(f.Label17[k == 0 ? c.time : c.pastTime], x + kNameWidth + k * timeCellWidth,
                       recoveryTop, timeCellWidth, line, QStringLiteral("---"), k == 0);
            resultCell(f.Label17[k == 0 ? c.pair : c.pastPair], x + k * groupWidth / 2,
                       recoveryTop + line, groupWidth / 2, line, QStringLiteral("---"), k == 0);
        }
    }
    // The plain numbers of the SpO2 and pulse-rate pairs and the extremes of the whole window
    // are read, never shown.
    for (int i = 42; i <= 45; ++i) {
        f.Label17[i].setVisible(false);
    }
    for (int i = 0; i <= 3; ++i) {
        f.live().Label30[i].setVisible(false);
    }
}

}  // namespace mainwindow
