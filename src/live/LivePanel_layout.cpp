#include "graphs/GraphPanel.h"
#include "live/LiveFrame.h"
#include "live/LivePanel.h"
#include "live/LiveReadOutColours.h"
namespace {

using live::kPulseNormal;
using live::kSpo2Normal;

constexpr std::uint32_t kReadOutBack = platform::rgb(0, 0, 0);
constexpr std::uint32_t kStatusGrey = platform::rgb(224, 224, 224);

void layoutReadOut(platform::Label& readOut, int left, std::uint32_t colour) {
    readOut.setGeometryTwips(left, 300, 1820, 960);
    readOut.setFontAll("ＭＳ Ｐゴシック", 36, true);
    readOut.setAlignment(platform::Label::AlignCenter);
    readOut.setBackColor(kReadOutBack);
    readOut.setForeColor(colour);
    readOut.setCaption("---");
}

}  // namespace

namespace live {

// The monitoring panel over the right-hand column of the graph page: the SpO2 and pulse
// read-outs, the limit panels under each, the alarm line; the status line and the lap-mat
// indicator over the graph; the start time of the live series, kept hidden.
void LivePanel::layoutLiveMonitor() {
    f.Frame15()->setGeometryTwips(11100, 0, 4000, 8400);
    f.Frame15()->setCaption(" モニタリング");
    f.Frame15()->setVisible(false);
    layoutReadOut(Label34[0], 120, kSpo2Normal);
    layoutReadOut(Label41[0], 2060, kPulseNormal);
    for (int i = 0; i <= 3; ++i) {
        SSPanel5[i].setParent(f.Frame15());
        SSPanel5[i].setGeometryTwips(120 + i * 940, 1320, 880, 300);
        SSPanel5[i].setVisible(true);
    }
    f.Label50()[1].setParent(f.Frame15());
    f.Label50()[1].setGeometryTwips(120, 1680, 3760, 330);
    f.Label50()[1].setAlignment(platform::Label::AlignCenter);
    f.Label50()[1].setBackStyle(platform::Label::Transparent);
    f.Label50()[1].setVisible(true);

    // The status line shares its row with the waiting and saving captions beside it.
    f.graph().Label19[12].setGeometryTwips(120, 60, 3600, 300);
    f.graph().Label19[12].setCaption("歩行開始 ：");
    f.graph().Label19[12].setBackColor(kStatusGrey);
    f.graph().Label19[12].setVisible(false);
    f.graph().Label19[15].setGeometryTwips(8640, 60, 1400, 300);
    f.graph().Label19[15].setCaption("LapStart");
    f.graph().Label19[15].setAlignment(platform::Label::AlignCenter);
    f.graph().Label19[15].setVisible(false);

    Label30[6].setVisible(false);
}

// The device indicators and the two elapsed-time read-outs in the monitoring panel, under the
// rest and lap frames; the Borg clock read-out above the Borg prompt line. Runs with the frame's
// layout, once every control exists.
void LivePanel::layoutLiveIndicators() {
    f.Label50()[0].setParent(f.Frame15());
    f.Label50()[0].setGeometryTwips(60, 3660, 3880, 420);
    f.Label50()[0].setBorderStyle(platform::Label::FixedSingle);
    f.Label50()[0].setVisible(true);
    const char* indicators[] = {"パルス", "センサ", "バッテリ"};
    for (int i = 2; i <= 4; ++i) {
        platform::Label& label = f.Label50()[i];
        label.setParent(f.Frame15());
        label.setGeometryTwips(120 + (i - 2) * 1280, 3720, 1200, 300);
        label.setCaption(QString::fromUtf8(indicators[i - 2]));
        label.setAlignment(platform::Label::AlignCenter);
        label.setBorderStyle(platform::Label::FixedSingle);
        label.setVisible(true);
    }
    // The elapsed time stands close under the indicators: the band below belongs to the cursor
    // read-out and the step and scale buttons of the graph page, which stay in front.
    const std::pair<int, int> readOuts[] = {{8, 4110}, {10, 7080}};
    for (const auto& [index, top] : readOuts) {
        platform::Label& label = f.Label50()[index];
        label.setParent(f.Frame15());
        label.setGeometryTwips(120, top, 3760, 300);
        label.setAlignment(platform::Label::AlignCenter);
        label.setVisible(true);
    }
    f.Label50()[8].setCaption("経過時間 ：00:00:00");
    // The minute bar runs above the Borg clock read-out, with the length of a Borg step beside it.
    VSDraw4->setParent(f.Frame15());
    VSDraw4->setGeometryTwips(120, 6720, 2880, 300);
    VSDraw4->setVisible(true);
    f.moveInto(Label71[1], f.Frame15());
    Label71[1].setGeometryTwips(3060, 6750, 820, 270);
    f.Label50()[10].setCaption("00:00:00");
    f.Label50()[46].setGeometryTwips(3780, 60, 4740, 300);
    f.Label50()[46].setVisible(false);
    f.graph().Label35[1].setVisible(false);
}

// The step and its display are called by the receive handler and the measurement clock; only
// the panel needs setting up.
void LivePanel::connectLiveSample() {
    layoutLiveMonitor();
}

}  // namespace live
