#include <QString>
#include <algorithm>

#include "longrec/Form22.h"
#include "longrec/OverviewPage.h"
#include "platform/Colors.h"
#include "platform/Frame.h"
#include "platform/Label.h"
#include "platform/Line.h"
#include "platform/SSPanel.h"
#include "platform/Timer.h"
#include "platform/VSDraw.h"

using longrec::OverviewPage;

namespace {

constexpr int kRangeCtlButton = 420;
constexpr int kRangeCtlHeight = 600;
constexpr int kRangeCtlGap = 60;
constexpr int kRangeCtlLine = 270;

struct RangeCtlButtonText {
    int index;
    const char* caption;
    const char* tip;
};

const RangeCtlButtonText rangeCtlButtons[] = {
    {0, "←", "グラフスパン拡大レンジを測定開始方向に移動"},
    {1, "→", "グラフスパン拡大レンジを測定終了方向に移動"},
    {2, "＋", "グラフスパンを拡大"},
    {3, "－ ", "グラフスパンを縮小"},
    {4, "Reset", nullptr},
};

// The read-out lines as the window shows them before any cursor: the clock time, the elapsed
// time, the values and the selection.
const char* const rangeCtlReadouts[] = {"測定時刻_00:00:00", "経過時間 _00:00:00", "SpO2 _ 00",
                                        "PR _ 00", "選択範囲_00:00:00"};

platform::Line* rangeCtlCursorLine(QWidget* surface) {
    auto* line = new platform::Line(surface);
    line->setBorderColor(platform::colour::kBlack);
    line->setVisible(false);
    return line;
}

}  // namespace

// The cursor lines stand inside their graphs, the event caption inside the SpO2 range graph;
// the step buttons, the read-out panel and the range buttons are placed with the graphs.
void OverviewPage::makeRangeControls() {
    Label8 = new platform::Label(&VSDraw6[8]);
    Label8->setVisible(false);
    Label8->setFontSize(9);
    Label8->setForeColor(platform::colour::kBlack);
    Label8->setBackStyle(platform::Label::Transparent);
    Line31.add(0, rangeCtlCursorLine(&VSDraw6[8]));
    Line31.add(1, rangeCtlCursorLine(&VSDraw6[7]));
    Line31.add(3, rangeCtlCursorLine(&VSDraw6[10]));
    Line17.add(0, rangeCtlCursorLine(&VSDraw1[0]));
    Line17.add(1, rangeCtlCursorLine(&VSDraw1[1]));

    for (int i = 0; i <= 2; ++i) {
        SSPanel9.add(i, new platform::SSPanel(&Frame));
    }
    SSPanel9[0].setCaption(QStringLiteral("←"));
    SSPanel9[1].setCaption(QStringLiteral("→"));
    SSPanel9[2].setBevelOuter(platform::SSPanel::Inset);
    for (int i = 0; i <= 4; ++i) {
        auto* line = new platform::Label(&SSPanel9[2]);
        line->setFontSize(8);
        Label37.add(i, line);
    }
    Readout_Rest();

    for (const RangeCtlButtonText& b : rangeCtlButtons) {
        auto* button = new platform::SSPanel(&Frame);
        button->setCaption(QString::fromUtf8(b.caption));
        if (b.tip != nullptr) {
            button->setToolTip(QString::fromUtf8(b.tip));
        }
        button->setEnabled(b.index == 4);
        SSPanel5.add(b.index, button);
    }
    for (platform::SSPanel* button : {&SSPanel9[0], &SSPanel9[1], &SSPanel5[0], &SSPanel5[1],
                                      &SSPanel5[2], &SSPanel5[3], &SSPanel5[4]}) {
        button->setBackColor(platform::syscolor::kButtonFace);
        button->setBevelOuter(platform::SSPanel::Raised);
    }

    for (int i = 0; i <= 1; ++i) {
        Timer1.add(i, new platform::Timer(&f, i == 0 ? 1000 : 200, false));
        Timer32.add(i, new platform::Timer(&f, i == 0 ? 1000 : 200, false));
    }
}

void OverviewPage::Readout_Rest() {
    for (int i = 0; i <= 4; ++i) {
        Label37[i].setCaption(QString::fromUtf8(rangeCtlReadouts[i]));
    }
    Label37[4].setVisible(false);
}

// One row under the range graphs and their time captions: the step buttons, the read-out panel
// with the clock and elapsed times and the selection over the two values, and the range buttons.
// The plain step buttons are left off the page: the step buttons and the keys step the same way.
void OverviewPage::layoutRangeControls() {
    int left = VSDraw6[7].leftTwips();
    int right = 0;
    int bottom = 0;
    // The row spans the range graphs with the drop-value scales beside them.
    for (const int g : {7, 8, 10, 13, 14}) {
        left = std::min(left, VSDraw6[g].leftTwips());
        right = std::max(right, VSDraw6[g].leftTwips() + VSDraw6[g].widthTwips());
        bottom = std::max(bottom, VSDraw6[g].topTwips() + VSDraw6[g].heightTwips());
    }
    for (int k = 0; k <= 17; ++k) {
        if (const platform::Label* caption = f.Label33.at(k)) {
            bottom = std::max(bottom, caption->topTwips() + caption->heightTwips());
        }
    }
    const int top = bottom + kRangeCtlGap;
    for (auto& [i, button] : Command3) {
        button->setVisible(false);
    }

    int x = left;
    for (int i = 0; i <= 1; ++i) {
        SSPanel9[i].setGeometryTwips(x, top, kRangeCtlButton, kRangeCtlHeight);
        x += kRangeCtlButton + kRangeCtlGap;
    }
    // The read-out takes the rest of the row; the range buttons stand under its right end, with
    // "Reset" a button and a half wide for its word.
    const int panelWidth = std::max(right - x, 3 * kRangeCtlButton);
    SSPanel9[2].setGeometryTwips(x, top, panelWidth, kRangeCtlHeight);
    // The clock time and the selection take the widest texts, the elapsed time the narrowest.
    const int inner = panelWidth - 120;
    const int columns[] = {0, inner * 34 / 100, inner * 62 / 100, inner};
    const int cells[5][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}};
    for (int i = 0; i <= 4; ++i) {
        const int column = cells[i][0];
        Label37[i].setGeometryTwips(60 + columns[column], 30 + cells[i][1] * kRangeCtlLine,
                                    columns[column + 1] - columns[column], kRangeCtlLine);
    }
    const int resetWidth = kRangeCtlButton * 3 / 2;
    const int buttonsWidth = 4 * kRangeCtlButton + resetWidth + 4 * kRangeCtlGap;
    x = right - buttonsWidth;
    const int buttonsTop = top + kRangeCtlHeight + kRangeCtlGap;
    for (int i = 0; i <= 4; ++i) {
        const int width = i == 4 ? resetWidth : kRangeCtlButton;
        SSPanel5[i].setGeometryTwips(x, buttonsTop, width, kRangeCtlHeight);
        x += width + kRangeCtlGap;
    }

    for (const auto& [i, line] : Line31) {
        const int height = line->parentWidget()->height();
        line->setPoints(0, 0, 0, platform::pixelsToTwips(height));
    }
    for (const auto& [i, line] : Line17) {
        const int height = line->parentWidget()->height();
        line->setPoints(0, 0, 0, platform::pixelsToTwips(height));
    }
}

void OverviewPage::connectRangeControls() {
    VSDraw6.connectEach(
        &platform::VSDraw::MouseDown,
        [this](int i, int b, int s, double x, double y) { VSDraw6_MouseDown(i, b, s, x, y); });
    VSDraw6.connectEach(
        &platform::VSDraw::MouseUp,
        [this](int i, int b, int s, double x, double y) { VSDraw6_MouseUp(i, b, s, x, y); });
    VSDraw6.connectEach(
        &platform::VSDraw::MouseMove,
        [this](int i, int b, int s, double x, double y) { VSDraw6_MouseMove(i, b, s, x, y); });
    VSDraw1.connectEach(
        &platform::VSDraw::MouseDown,
        [this](int i, int b, int s, double x, double y) { VSDraw1_MouseDown(i, b, s, x, y); });
    VSDraw1.connectEach(
        &platform::VSDraw::MouseMove,
        [this](int i, int b, int s, double x, double y) { VSDraw1_MouseMove(i, b, s, x, y); });
    SSPanel9.connectEach(&platform::SSPanel::MouseDown,
                         [this](int i, auto&&...) { SSPanel9_MouseDown(i); });
    SSPanel9.connectEach(&platform::SSPanel::MouseUp,
                         [this](int i, auto&&...) { SSPanel9_MouseUp(i); });
    SSPanel9.connectEach(&platform::SSPanel::MouseMove,
                         [this](int i, auto&&...) { SSPanel9_MouseMove(i); });
    SSPanel9.connectEach(&platform::SSPanel::MouseLeave, [this](int i) { SSPanel9_MouseLeave(i); });
    connect(StatisticsFrame, &platform::Frame::MouseMove, this, [this] { Frame45_MouseMove(); });
    SSPanel5.connectEach(&platform::SSPanel::MouseDown,
                         [this](int i, auto&&...) { SSPanel5_MouseDown(i); });
    SSPanel5.connectEach(&platform::SSPanel::MouseUp,
                         [this](int i, auto&&...) { SSPanel5_MouseUp(i); });
    SSPanel5.connectEach(&platform::SSPanel::MouseMove,
                         [this](int i, auto&&...) { SSPanel5_MouseMove(i); });
    SSPanel5.connectEach(&platform::SSPanel::MouseLeave, [this](int i) { SSPanel5_MouseLeave(i); });
    SSPanel5.connectEach(&platform::SSPanel::Click, [this](int i) { SSPanel5_Click(i); });
    Timer1.connectEach(&platform::Timer::Tick, [this](int i) { Timer1_Timer(i); });
    Timer32.connectEach(&platform::Timer::Tick, [this](int i) { Timer32_Timer(i); });
    Command3.connectEach(&platform::CommandButton::Click, [this](int i) { Command3_Click(i); });
}
