#include "longrec/Form22.h"
#include "platform/Twips.h"

// The graph page: the SpO2 and pulse-rate trends one above the other, each with its drop-value
// graph and time-axis strip under it, the two range graphs below, the cursor step buttons under
// them and the statistics frame down the right-hand side. The hourly strips' tab holds the column
// of hour panels.
void Form22::layoutGraphPage() {
    QWidget* page = SSTab1->page(1);
    const int width = platform::pixelsToTwips(page->width());
    const int height = platform::pixelsToTwips(page->height());
    SSTab2->setGeometryTwips(0, 0, width, height);
    SSTab2->setTabs(2);
    SSTab2->setTabHeight(0);
    SSTab2->setTabCaption(0, QStringLiteral(" "));
    SSTab2->setTabCaption(1, QStringLiteral(" "));
    SSTab2->setTabHeight(SSTab2->tabHeight());
    const QSize inner = SSTab2->page(0)->size();
    for (platform::SSFrame* frame : {SSFrame1, SSFrame3}) {
        frame->setGeometry(0, 0, inner.width(), inner.height());
    }

    constexpr int kGraphLeft = 120;
    constexpr int kGraphWidth = 9600;
    constexpr int kTrendHeight = 2280;
    constexpr int kDropHeight = 780;
    constexpr int kAxisHeight = 300;
    constexpr int kBlock = kTrendHeight + kAxisHeight + kDropHeight + 120;
    const int trends[] = {0, 1};
    const int axes[] = {11, 12};
    const int drops[] = {13, 14};
    for (int g = 0; g <= 1; ++g) {
        const int top = 120 + g * kBlock;
        VSDraw1[trends[g]].setGeometryTwips(kGraphLeft, top, kGraphWidth, kTrendHeight);
        VSDraw6[axes[g]].setGeometryTwips(kGraphLeft, top + kTrendHeight, kGraphWidth, kAxisHeight);
        VSDraw6[drops[g]].setGeometryTwips(kGraphLeft, top + kTrendHeight + kAxisHeight + 60,
                                           kGraphWidth, kDropHeight);
    }
    const int ranges = 120 + 2 * kBlock;
    const int rangeHeight = 1800;
    VSDraw6[7].setGeometryTwips(kGraphLeft, ranges, kGraphWidth / 2 - 60, rangeHeight);
    VSDraw6[8].setGeometryTwips(kGraphLeft + kGraphWidth / 2 + 60, ranges, kGraphWidth / 2 - 60,
                                rangeHeight);
    const char* steps[] = {"◀", "▶"};
    for (int i = 0; i <= 1; ++i) {
        Command3[i].setGeometryTwips(kGraphLeft + i * 660, ranges + rangeHeight + 120, 600, 360);
        Command3[i].setCaption(QString::fromUtf8(steps[i]));
    }

    StatisticsFrame->setGeometryTwips(kGraphLeft + kGraphWidth + 120, 60,
                                      width - kGraphWidth - kGraphLeft - 300, height - 180);
    StatisticsFrame->setCaption(QStringLiteral("その他項目"));
    layoutHourPanels();
}
