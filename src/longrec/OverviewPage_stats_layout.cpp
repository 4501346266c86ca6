#include <QString>

#include "longrec/Form22.h"
#include "longrec/OverviewPage.h"

using longrec::OverviewPage;

namespace {

constexpr int kStatsRow = 270;
constexpr int kStatsLabelHeight = 255;
// The threshold table's five columns need a size smaller than the frame's other rows to keep
// "00時間00分00秒" and "100.00 %" whole on a small screen.
constexpr int kStatsTableFont = 8;

// Column lefts and widths of the threshold table: caption, total time, share, counts I and II.
// The caption column keeps "連続上昇↑  20 以上" on one line in the standard window.
constexpr int kStatsColLeft[] = {60, 1720, 3180, 4000, 4580};
constexpr int kStatsColWidth[] = {1640, 1440, 800, 560, 560};

void statsPlace(platform::Label& label, int left, int top, int width) {
    label.setGeometryTwips(left, top, width, kStatsLabelHeight);
}

void statsValue(platform::Label& label, int left, int top, int width) {
    statsPlace(label, left, top, width);
    label.setBorderStyle(platform::Label::FixedSingle);
    label.setBackColor(0xFFFFFF);
    label.setAlignment(platform::Label::AlignCenter);
}

void statsHead(platform::Label& label, const char* caption, int left, int top, int width) {
    statsPlace(label, left, top, width);
    label.setCaption(QString::fromUtf8(caption));
    label.setAlignment(platform::Label::AlignCenter);
}

}  // namespace

// The frame reads from the top: measuring and valid time with the mask, the mean and extremes
// table, the threshold table and the longest and deepest runs. Its labels keep their places
// when the frame is sized; the decline-bar captions sit on the scale strips they name. The frame
// is painted whole beneath its many labels, which change together.
void OverviewPage::layoutStatistics() {
    for (auto* labels : {&Label44, &Label3, &StatisticsHeads}) {
        for (const auto& [index, label] : *labels) {
            label->setFontSize(9);
            label->setCoversParent(false);
        }
    }

    int top = 300;
    statsPlace(Label44[14], 60, top, 1000);
    Label44[14].setCaption(QStringLiteral("測定時間"));
    statsValue(Label44[15], 1080, top, 1900);
    top += kStatsRow;
    statsPlace(Label44[78], 60, top, 1000);
    Label44[78].setCaption(QStringLiteral("有効時間"));
    statsValue(Label44[79], 1080, top, 1900);
    top += kStatsRow;
    statsPlace(Label44[81], 60, top, 1900);
    Label44[81].setCaption(QStringLiteral("データ前後マスク時間"));
    statsValue(Label44[80], 1980, top, 1000);
    statsPlace(Label44[85], 3060, top, 1900);
    Label44[85].setCaption(QStringLiteral("※ マスク範囲 無効"));
    Label44[85].setVisible(false);
    top += kStatsRow;
    statsHead(StatisticsHeads[0], "１回数 時間幅", 60, top, 1900);
    statsValue(Label44[83], 1980, top, 1000);

    top += kStatsRow + 120;
    const int meanLeft[] = {60, 900, 1740, 2820, 3660};
    const int meanWidth[] = {820, 820, 1060, 820, 1060};
    const char* meanHeads[] = {"SpO2(%)", "時刻", "PR(bpm)", "時刻"};
    for (int c = 1; c <= 4; ++c) {
        statsHead(StatisticsHeads[c], meanHeads[c - 1], meanLeft[c], top, meanWidth[c]);
    }
    const int meanRows[][5] = {{11, 25, -1, 29, -1}, {12, 26, 28, 33, 30}, {13, 27, 31, 34, 32}};
    const char* meanCaptions[] = {"平均値", "最大値", "最小値"};
    for (int r = 0; r < 3; ++r) {
        top += kStatsRow;
        statsPlace(Label44[meanRows[r][0]], meanLeft[0], top, meanWidth[0]);
        Label44[meanRows[r][0]].setCaption(QString::fromUtf8(meanCaptions[r]));
        for (int c = 1; c <= 4; ++c) {
            if (meanRows[r][c] >= 0) {
                statsValue(Label44[meanRows[r][c]], meanLeft[c], top, meanWidth[c]);
            }
        }
    }

    top += kStatsRow + 120;
    const char* thresholdHeads[] = {"合計時間", "時間率", "回数Ⅰ", "回数Ⅱ"};
    for (int c = 1; c <= 4; ++c) {
        statsHead(StatisticsHeads[4 + c], thresholdHeads[c - 1], kStatsColLeft[c], top,
                  kStatsColWidth[c]);
    }
    top += kStatsRow;
    for (int c = 0; c <= 2; ++c) {
        statsValue(Label3[c], kStatsColLeft[c], top + kStatsRow, kStatsColWidth[c]);
        Label3[c].setFontSize(kStatsTableFont);
    }
    Label3[0].setAlignment(platform::Label::AlignLeft);
    const int rows[][5] = {{0, 35, 36, -1, -1}, {5, 50, 51, -1, -1}, {2, 38, 39, 40, 47},
                           {3, 41, 42, 43, 48}, {4, 44, 45, 46, 49}, {7, 53, 54, 55, -1},
                           {8, 56, 57, 58, -1}, {9, 59, 60, 61, -1}};
    // The second SpO2 row sits under the first; the table runs on from there.
    int rowTop = top - kStatsRow;
    for (const auto& row : rows) {
        rowTop += row[0] == 5 ? 2 * kStatsRow : kStatsRow;
        for (int c = 0; c <= 4; ++c) {
            if (row[c] >= 0) {
                statsValue(Label44[row[c]], kStatsColLeft[c], rowTop, kStatsColWidth[c]);
                Label44[row[c]].setFontSize(kStatsTableFont);
            }
        }
        Label44[row[0]].setAlignment(platform::Label::AlignLeft);
    }
    for (const int i : {40, 43}) {
        Label44[i].setToolTip(QStringLiteral(
            "SpO2（%） 回数Ⅰ ： "
            "一晩（7時間）に指定値を超える連続下降が1回数時間幅(秒)以上発生した回数。30回以上発生時"
            "に表示色を変更。"));
    }
    for (const int i : {47, 48}) {
        Label44[i].setToolTip(
            QStringLiteral("SpO2（%） 回数Ⅱ ： 1時間あたりに "
                           "指定値を超える連続下降が1回数時間幅(秒)以上発生した回数。  "
                           "5回以上発生時に表示色を変更。"));
    }
    Label44[46].setToolTip(
        QStringLiteral("有効時間内にApnea対象時間幅以上のApneaが30回以上おこった時に黄色で警告"));
    Label44[49].setToolTip(
        QStringLiteral("睡眠１時間あたりのApnea対象時間幅以上のApneaが５回以上の場合に黄色で警告"));

    top = rowTop + kStatsRow + 120;
    const int maxLeft[] = {60, 1780, 3000, 3780};
    const int maxWidth[] = {1700, 1200, 760, 1180};
    const char* maxHeads[] = {"合計時間", "下降幅", "測定時刻"};
    for (int c = 1; c <= 3; ++c) {
        statsHead(StatisticsHeads[8 + c], maxHeads[c - 1], maxLeft[c], top, maxWidth[c]);
    }
    const int maxRows[][3] = {{21, 6, 22}, {23, 10, 24}, {75, 73, 74}};
    const char* maxCaptions[] = {"Max_連続下降時間", "Max_下降幅", "Max_連続上昇時間"};
    for (int r = 0; r < 3; ++r) {
        top += kStatsRow;
        statsPlace(StatisticsHeads[12 + r], maxLeft[0], top, maxWidth[0]);
        StatisticsHeads[12 + r].setCaption(QString::fromUtf8(maxCaptions[r]));
        for (int c = 0; c < 3; ++c) {
            statsValue(Label44[maxRows[r][c]], maxLeft[c + 1], top, maxWidth[c + 1]);
        }
        if (r == 0) {
            top += kStatsRow;
            statsPlace(Label44[20], maxLeft[1], top, maxWidth[1] + maxWidth[2]);
        }
    }

    // "SpO2 (%)" over "連続下降値" at each strip's top, right of its column of scale figures.
    const int stripCaptions[][3] = {{63, 62, 16}, {66, 72, 1}};
    const char* stripTexts[] = {"SpO2", "(%)", "連続下降値"};
    const int stripLeft[] = {420, 900, 420};
    const int stripTop[] = {15, 15, 255};
    const int stripWidth[] = {480, 420, 900};
    const int strips[] = {13, 14};
    for (int s = 0; s <= 1; ++s) {
        for (int k = 0; k <= 2; ++k) {
            auto* caption = new platform::Label(&VSDraw6[strips[s]]);
            Label44.add(stripCaptions[s][k], caption);
            caption->setBackStyle(platform::Label::Transparent);
            caption->setFontSize(8);
            caption->setCaption(QString::fromUtf8(stripTexts[k]));
            caption->setGeometryTwips(stripLeft[k], stripTop[k], stripWidth[k], 240);
        }
    }
}
