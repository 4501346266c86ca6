/*
 * Builds the column of hour panels on the hourly tab and keeps it in proportion to the port it
 * scrolls in. Layout creates the controls and gives them their fixed looks once, while a separate
 * fit step sets position, size and font and runs again each time the port is resized. Both steps
 * work from design measurements in twips, scaled by the port's present size over the size recorded
 * at layout. Controls must therefore exist, and the design size be recorded, before the first fit.
 * Each fit and each scroll ends by asking for the strips in view to be drawn.
 */
#include <QEvent>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "longrec/Form22.h"
#include "longrec/HourlyPage.h"
#include "longrec/LongRecHourly.h"
#include "platform/Twips.h"

using longrec::HourlyPage;

namespace {

constexpr int kHourPanelLeft = 60;
constexpr int kHourPanelTop = 100;
constexpr int kHourPanelWidth = 14340;
// Must hold the lowest row: the clock marks start at 1380 + 1000 + 20 = 2400 and are 240 tall, so
// they end at 2640 and leave 60 twips.
constexpr int kHourPanelHeight = 2700;
constexpr int kHourStripLeft = 1800;
constexpr int kHourStripWidth = 11100;
constexpr int kHourSpo2Top = 300;
constexpr int kHourPulseTop = 1380;
constexpr int kHourStripHeight = 1000;
constexpr double kHourLabelFont = 8;

// The hourly tab's port follows the window as the elastic resizer scales it; the column of hour
// panels inside the port follows the port, so in the scaled screen mode the panels take the room
// the window gives them.
class HourColumnFit : public QObject {
public:
    // The port becomes the parent, so Qt deletes this filter together with it and no pointer needs
    // keeping.
    HourColumnFit(QWidget* port, std::function<void()> fit) : QObject(port), m_fit(std::move(fit)) {
        port->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            m_fit();
        }
        // The event is passed on, so the port still handles its own resize.
        return false;
    }

private:
    std::function<void()> m_fit;
};

// Design twips of the hour panels, scaled by the port's size against its design size.
struct HourScale {
    double x = 1;
    double y = 1;
    int left(int twips) const { return static_cast<int>(std::lround(twips * x)); }
    int top(int twips) const { return static_cast<int>(std::lround(twips * y)); }
    // The smaller factor rules, so text fits in both directions: at x = 1.5 and y = 1.2 the font
    // is 8 * 1.2 = 9.6.
    double font() const { return kHourLabelFont * std::min(x, y); }
    void place(QWidget& control, int left, int top, int width, int height) const {
        control.setGeometry(
            platform::twipsToPixels(this->left(left)), platform::twipsToPixels(this->top(top)),
            platform::twipsToPixels(this->left(width)), platform::twipsToPixels(this->top(height)));
    }
};

// An hour panel is painted whole beneath its labels: Qt would otherwise carve each label out of
// the panel's area on every showing of the page.
void hourLabelLook(platform::Label& label, const QString& caption, int alignment) {
    label.setCoversParent(false);
    label.setCaption(caption);
    label.setAlignment(alignment);
}

void hourLabelPlace(platform::Label& label, const HourScale& scale, int left, int top, int width) {
    scale.place(label, left, top, width, 240);
    label.setFontSize(scale.font());
}

}  // namespace

// The column of hour panels: each panel stacked under the one before in the scrolling port that
// fills the hourly tab, all hidden until the strips are drawn.
void HourlyPage::layoutHourPanels() {
    VSViewPort1->setGeometry(0, 0, Frame.width(), Frame.height());
    // Recorded straight after the port is sized; this is the size at which both scale factors are
    // 1.
    Hour_Port_Design = VSViewPort1->size();
    for (int i = 0; i <= longrec::kHourPanelLast; ++i) {
        auto* panel = new platform::SSPanel(VSViewPort1->content());
        SSPanel12.add(i, panel);
        panel->setVisible(false);
        for (platform::ControlArray<platform::VSDraw>* strips : {&VSDraw10, &VSDraw11, &VSDraw12}) {
            auto* strip = new platform::VSDraw(panel);
            strips->add(i, strip);
            strip->installEventFilter(this);
        }
        for (platform::ControlArray<platform::Label>* labels :
             {&Label26, &Label27, &Label28, &Label29, &Label31, &Label34, &Label35, &Label60,
              &Label61, &Label62, &Label63, &Label64, &Label65, &Label66, &Label70, &Label71,
              &Label72, &Label73, &Label74, &Label75, &Label76, &Label77}) {
            labels->add(i, new platform::Label(panel));
        }
        // Indexes the control arrays at i, so it has to follow the adds above.
        hourPanelLayout(i);
    }
    Hour_Panels_Fit();
    // Set after the fit, which may itself rescale the scroll height from the panel's size before
    // it was placed. The value is one row and a half, 2700 + 1350 = 4050 twips, until Time_3600_GF
    // sets it for the rows it shows.
    VSViewPort1->setScrollHeight(kHourPanelHeight + kHourPanelHeight / 2);
    // Installed only once all panels exist, because the fit touches every index up to
    // kHourPanelLast.
    new HourColumnFit(VSViewPort1, [this] { Hour_Panels_Fit(); });
    connect(VSViewPort1->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { drawStripsInView(); });
}

void HourlyPage::hourPanelLayout(int i) {
    for (platform::VSDraw* strip : {&VSDraw10[i], &VSDraw11[i], &VSDraw12[i]}) {
        strip->setBorderStyle(platform::VSDraw::FixedSingle);
    }
    constexpr int kLeft = platform::Label::AlignLeft;
    constexpr int kRight = platform::Label::AlignRight;
    constexpr int kCentre = platform::Label::AlignCenter;
    // More than a caption: Time_3600_GF reads the last panel's number back as the count of panels
    // to show, so "5" on panel 4 shows panels 0 to 4.
    hourLabelLook(Label31[i], QString::number(i + 1), kLeft);
    Label31[i].setFontBold(true);
    for (platform::ControlArray<platform::Label>* caption : {&Label34, &Label35}) {
        hourLabelLook((*caption)[i], QString(), kLeft);
    }
    for (platform::ControlArray<platform::Label>* bound :
         {&Label26, &Label27, &Label28, &Label29}) {
        hourLabelLook((*bound)[i], QString(), kRight);
    }
    for (platform::ControlArray<platform::Label>* mark :
         {&Label60, &Label61, &Label62, &Label63, &Label64, &Label65, &Label66}) {
        hourLabelLook((*mark)[i], QString(), kCentre);
    }
    // These captions stay fixed; hourPanelSetUp later sets only their colour and whether they are
    // visible.
    const std::pair<platform::ControlArray<platform::Label>*, const char*> drops[] = {
        {&Label70, "120"},  {&Label71, "10"},   {&Label72, "連続下降値 (秒)"},
        {&Label73, "120"},  {&Label74, "10"},   {&Label75, "連続下降値 (秒)"},
        {&Label76, "SpO2"}, {&Label77, "SpO2"},
    };
    for (const auto& [drop, caption] : drops) {
        hourLabelLook((*drop)[i], QString::fromUtf8(caption), kLeft);
    }
}

// Every panel and its strips and labels at the port's scale; panels already stacked by the
// strips keep their rows, and the scrollable height keeps its count of rows.
void HourlyPage::Hour_Panels_Fit() {
    // Before layout there are no panels to place, and an empty design size would make the
    // divisions below divide by zero.
    if (Hour_Port_Design.isEmpty()) {
        return;
    }
    const HourScale scale{double(VSViewPort1->width()) / Hour_Port_Design.width(),
                          double(VSViewPort1->height()) / Hour_Port_Design.height()};
    // Read before the loop, whose first turn already resizes panel 0.
    const int oldHeight = SSPanel12[0].height();
    for (int i = 0; i <= longrec::kHourPanelLast; ++i) {
        scale.place(SSPanel12[i], kHourPanelLeft, 0, kHourPanelWidth, kHourPanelHeight);
        // Rows are spaced by panel 0's real pixel height, not by scaled twips, so rounding cannot
        // add up to gaps or overlaps down the column. Panel 0 is placed first, so its height is
        // already the new one. hourPanelSetUp uses the same formula, and the two must agree.
        SSPanel12[i].move(SSPanel12[i].x(),
                          platform::twipsToPixels(
                              kHourPanelTop + i * platform::pixelsToTwips(SSPanel12[0].height())));
        hourPanelPlace(i, scale.x, scale.y);
    }
    if (oldHeight > 0 && oldHeight != SSPanel12[0].height()) {
        // Scaling by the height ratio keeps the row count: panels growing from 180 to 270 pixels
        // turn 4050 into 6075.
        VSViewPort1->setScrollHeight(static_cast<int>(
            std::lround(double(VSViewPort1->scrollHeight()) * SSPanel12[0].height() / oldHeight)));
    }
    // A taller port shows panels that were out of its view.
    drawStripsInView();
}

// Takes two plain factors because HourScale is local to this source and the class declaration
// cannot name it.
void HourlyPage::hourPanelPlace(int i, double scaleX, double scaleY) {
    const HourScale scale{scaleX, scaleY};
    scale.place(VSDraw10[i], kHourStripLeft, 60, kHourStripWidth, 180);
    scale.place(VSDraw11[i], kHourStripLeft, kHourSpo2Top, kHourStripWidth, kHourStripHeight);
    scale.place(VSDraw12[i], kHourStripLeft, kHourPulseTop, kHourStripWidth, kHourStripHeight);
    hourLabelPlace(Label31[i], scale, 60, 40, 500);
    hourLabelPlace(Label34[i], scale, 60, kHourSpo2Top + 380, 1100);
    hourLabelPlace(Label35[i], scale, 60, kHourPulseTop + 380, 1100);
    const int boundLeft = kHourStripLeft - 520;
    // Puts a label's bottom edge on the strip's bottom edge; the 240 is the label height set in
    // hourLabelPlace, so change both together.
    const int lowTop = kHourStripHeight - 240;
    hourLabelPlace(Label26[i], scale, boundLeft, kHourSpo2Top, 500);
    hourLabelPlace(Label27[i], scale, boundLeft, kHourSpo2Top + lowTop, 500);
    hourLabelPlace(Label28[i], scale, boundLeft, kHourPulseTop, 500);
    hourLabelPlace(Label29[i], scale, boundLeft, kHourPulseTop + lowTop, 500);
    platform::ControlArray<platform::Label>* marks[] = {&Label60, &Label61, &Label62, &Label63,
                                                        &Label64, &Label65, &Label66};
    const int markTop = kHourPulseTop + kHourStripHeight + 20;
    for (int m = 0; m <= 6; ++m) {
        // Seven marks bound six ten-minute parts of 11100 / 6 = 1850 twips. Taking off 300, half
        // the label width, centres each on its line: mark 1 spans 3350 to 3950 around 3650.
        hourLabelPlace((*marks[m])[i], scale, kHourStripLeft + m * kHourStripWidth / 6 - 300,
                       markTop, 600);
    }
    const int dropLeft = kHourStripLeft + kHourStripWidth + 40;
    const std::pair<platform::ControlArray<platform::Label>*, int> drops[] = {
        {&Label70, kHourSpo2Top},           {&Label71, kHourSpo2Top + lowTop},
        {&Label72, kHourSpo2Top + 300},     {&Label73, kHourPulseTop},
        {&Label74, kHourPulseTop + lowTop}, {&Label75, kHourPulseTop + 300},
        {&Label76, kHourSpo2Top + 540},     {&Label77, kHourPulseTop + 540},
    };
    for (const auto& [drop, top] : drops) {
        hourLabelPlace((*drop)[i], scale, dropLeft, top, 1200);
    }
}
