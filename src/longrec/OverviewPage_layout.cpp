#include "longrec/Form22.h"
#include "longrec/OverviewPage.h"
#include "platform/Twips.h"

using longrec::OverviewPage;

namespace {

// The graph column's horizontal places: the limit spinners, the scale captions, the graphs and
// the drop-value scales beside the range graphs. The trend graphs share the range graphs' span.
constexpr int kGraphSpinLeft = 120;
constexpr int kGraphSpinWidth = 240;
constexpr int kGraphSpinHeight = 420;
constexpr int kGraphCaptionLeft = 390;
constexpr int kGraphCaptionWidth = 480;
constexpr int kGraphLeft = 900;
constexpr int kGraphWidth = 7440;
constexpr int kGraphDropLeft = kGraphLeft + kGraphWidth + 30;
constexpr int kGraphDropWidth = 1350;
constexpr int kGraphColumnRight = kGraphDropLeft + kGraphDropWidth;

constexpr int kGraphTrendHeight = 1560;
constexpr int kGraphRangeTop = 3480;
constexpr int kGraphRangeHeight = 2280;
constexpr int kGraphEventHeight = 150;
constexpr int kGraphClockHeight = 180;

}  // namespace

// From the top: the whole-recording trends of SpO2 and pulse rate, then the range graphs of SpO2
// and pulse rate, each with its scale captions and spinners on the left and its drop-value
// scale on the right, the event strip, the two rows of clock captions and the cursor buttons;
// the statistics frame down the rest of the page.
void OverviewPage::layoutGraphColumn(int pageWidth, int pageHeight) {
    VSDraw1[0].setGeometryTwips(kGraphLeft, 120, kGraphWidth, kGraphTrendHeight);
    VSDraw1[1].setGeometryTwips(kGraphLeft, 180 + kGraphTrendHeight, kGraphWidth,
                                kGraphTrendHeight);
    const int graphs[] = {8, 7};
    const int captions[] = {11, 12};
    const int drops[] = {13, 14};
    for (int g = 0; g <= 1; ++g) {
        const int top = kGraphRangeTop + g * (kGraphRangeHeight + 60);
        VSDraw6[graphs[g]].setGeometryTwips(kGraphLeft, top, kGraphWidth, kGraphRangeHeight);
        VSDraw6[captions[g]].setGeometryTwips(kGraphCaptionLeft, top, kGraphCaptionWidth,
                                              kGraphRangeHeight);
        VSDraw6[drops[g]].setGeometryTwips(kGraphDropLeft, top, kGraphDropWidth, kGraphRangeHeight);
        CSSpin3[2 * g].setGeometryTwips(kGraphSpinLeft, top, kGraphSpinWidth, kGraphSpinHeight);
        CSSpin3[2 * g + 1].setGeometryTwips(kGraphSpinLeft,
                                            top + kGraphRangeHeight - kGraphSpinHeight,
                                            kGraphSpinWidth, kGraphSpinHeight);
    }

    const int eventTop = kGraphRangeTop + 2 * kGraphRangeHeight + 90;
    VSDraw6[10].setGeometryTwips(kGraphLeft, eventTop, kGraphWidth, kGraphEventHeight);
    // Nine clock marks at the eighths of the range, elapsed time above and clock time below,
    // each as wide as the room between two marks; they change together, so the page is painted
    // whole beneath them.
    const int clockTop = eventTop + kGraphEventHeight + 30;
    const int clockWidth = kGraphWidth / 8 - 30;
    for (int k = 0; k <= 17; ++k) {
        const int mark = k % 9;
        f.Label33[k].setGeometryTwips(kGraphLeft + mark * kGraphWidth / 8 - clockWidth / 2,
                                      clockTop + (k / 9) * kGraphClockHeight, clockWidth,
                                      kGraphClockHeight);
        f.Label33[k].setCoversParent(false);
    }

    const char* steps[] = {"◀", "▶"};
    const int buttonTop = clockTop + 2 * kGraphClockHeight + 90;
    for (int i = 0; i <= 1; ++i) {
        Command3[i].setGeometryTwips(kGraphLeft + i * 660, buttonTop, 600, 360);
        Command3[i].setCaption(QString::fromUtf8(steps[i]));
    }
    StatisticsFrame->setGeometryTwips(kGraphColumnRight + 120, 60,
                                      pageWidth - kGraphColumnRight - 300, pageHeight - 180);
    StatisticsFrame->setCaption(QStringLiteral("その他項目"));
}
