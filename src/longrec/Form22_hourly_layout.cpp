/*
 * Builds the hourly tab's column of panels, each with three drawing strips and their labels, all
 * in twips. layoutHourPanels creates the controls and hourPanelLayout places them, so a panel's
 * controls must exist in the arrays before it is laid out. Index i picks the same panel in every
 * array.
 */
#include "longrec/Form22.h"
#include "longrec/LongRecHourly.h"
#include "platform/Twips.h"

namespace {

constexpr int kHourPanelWidth = 14340;
constexpr int kHourPanelHeight = 2700;
constexpr int kHourStripLeft = 1800;
constexpr int kHourStripWidth = 11100;
constexpr int kHourSpo2Top = 300;
constexpr int kHourPulseTop = 1380;
constexpr int kHourStripHeight = 1000;

void hourLabelPlace(platform::Label& label, int left, int top, int width, const QString& caption,
                    int alignment) {
    // The fixed height of 240 is what the callers subtract to set a label flush with the bottom of
    // a strip.
    label.setGeometryTwips(left, top, width, 240);
    label.setCaption(caption);
    label.setAlignment(alignment);
    label.setFontSize(8);
}

}  // namespace

// The column of hour panels: each panel stacked under the one before in the scrolling port that
// fills the hourly tab, all hidden until the strips are drawn.
void Form22::layoutHourPanels() {
    // The port copies the size of SSFrame3, which therefore has to be sized before this runs.
    VSViewPort1->setGeometry(0, 0, SSFrame3->width(), SSFrame3->height());
    // The last index is included, so there are kHourPanelLast + 1 panels.
    for (int i = 0; i <= longrec::kHourPanelLast; ++i) {
        auto* panel = new platform::SSPanel(VSViewPort1->content());
        SSPanel12.add(i, panel);
        // The step equals the panel height, so panels touch: panel 0 starts at 100, panel 1 at
        // 2800, panel 2 at 5500.
        panel->setGeometryTwips(60, 100 + i * kHourPanelHeight, kHourPanelWidth, kHourPanelHeight);
        panel->setVisible(false);
        // Strips and labels are children of the panel, so they are hidden, shown and destroyed
        // with it.
        VSDraw10.add(i, new platform::VSDraw(panel));
        VSDraw11.add(i, new platform::VSDraw(panel));
        VSDraw12.add(i, new platform::VSDraw(panel));
        for (platform::ControlArray<platform::Label>* labels :
             {&Label26, &Label27, &Label28, &Label29, &Label31, &Label34, &Label35, &Label60,
              &Label61, &Label62, &Label63, &Label64, &Label65, &Label66, &Label70, &Label71,
              &Label72, &Label73, &Label74, &Label75, &Label76, &Label77}) {
            labels->add(i, new platform::Label(panel));
        }
        hourPanelLayout(i);
    }
    VSViewPort1->setScrollHeight(kHourPanelHeight + kHourPanelHeight / 2);
}

void Form22::hourPanelLayout(int i) {
    VSDraw10[i].setGeometryTwips(kHourStripLeft, 60, kHourStripWidth, 180);
    VSDraw11[i].setGeometryTwips(kHourStripLeft, kHourSpo2Top, kHourStripWidth, kHourStripHeight);
    VSDraw12[i].setGeometryTwips(kHourStripLeft, kHourPulseTop, kHourStripWidth, kHourStripHeight);
    for (platform::VSDraw* strip : {&VSDraw10[i], &VSDraw11[i], &VSDraw12[i]}) {
        strip->setBorderStyle(platform::VSDraw::FixedSingle);
    }
    constexpr int kLeft = platform::Label::AlignLeft;
    constexpr int kRight = platform::Label::AlignRight;
    constexpr int kCentre = platform::Label::AlignCenter;
    // Panels count from 0 but are numbered from 1. The bold setting follows the helper, which sets
    // only the size of the font.
    hourLabelPlace(Label31[i], 60, 40, 500, QString::number(i + 1), kLeft);
    Label31[i].setFontBold(true);
    hourLabelPlace(Label34[i], 60, kHourSpo2Top + 380, 1100, QString(), kLeft);
    hourLabelPlace(Label35[i], 60, kHourPulseTop + 380, 1100, QString(), kLeft);
    // These labels start at 1280 and are 500 wide, so their right-aligned text ends 20 short of
    // the strip at 1800.
    const int boundLeft = kHourStripLeft - 520;
    hourLabelPlace(Label26[i], boundLeft, kHourSpo2Top, 500, QString(), kRight);
    hourLabelPlace(Label27[i], boundLeft, kHourSpo2Top + kHourStripHeight - 240, 500, QString(),
                   kRight);
    hourLabelPlace(Label28[i], boundLeft, kHourPulseTop, 500, QString(), kRight);
    hourLabelPlace(Label29[i], boundLeft, kHourPulseTop + kHourStripHeight - 240, 500, QString(),
                   kRight);
    platform::ControlArray<platform::Label>* marks[] = {&Label60, &Label61, &Label62, &Label63,
                                                        &Label64, &Label65, &Label66};
    const int markTop = kHourPulseTop + kHourStripHeight + 20;
    for (int m = 0; m <= 6; ++m) {
        // Seven marks divide the strip into six steps of 1850. Taking off 300, half the label
        // width, centres each on its position: mark 0 on 1800, the strip's left edge, and mark 6
        // on 12900, its right edge.
        hourLabelPlace((*marks[m])[i], kHourStripLeft + m * kHourStripWidth / 6 - 300, markTop, 600,
                       QString(), kCentre);
    }
    // The right-hand column starts at 12940 and its labels end at 14140, inside the panel width of
    // 14340.
    const int dropLeft = kHourStripLeft + kHourStripWidth + 40;
    const struct {
        platform::ControlArray<platform::Label>* label;
        int top;
        const char* caption;
    } drops[] = {
        {&Label70, kHourSpo2Top, "120"},
        {&Label71, kHourSpo2Top + kHourStripHeight - 240, "10"},
        {&Label72, kHourSpo2Top + 300, "連続下降値 (秒)"},
        {&Label73, kHourPulseTop, "120"},
        {&Label74, kHourPulseTop + kHourStripHeight - 240, "10"},
        {&Label75, kHourPulseTop + 300, "連続下降値 (秒)"},
        {&Label76, kHourSpo2Top + 540, "SpO2"},
        {&Label77, kHourPulseTop + 540, "SpO2"},
    };
    for (const auto& drop : drops) {
        hourLabelPlace((*drop.label)[i], dropLeft, drop.top, 1200, QString::fromUtf8(drop.caption),
                       kLeft);
    }
}
