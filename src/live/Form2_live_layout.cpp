#include "mainwindow/Form2.h"

namespace {

constexpr std::uint32_t kReadOutBack = platform::rgb(0, 0, 0);
constexpr std::uint32_t kSpo2Normal = platform::rgb(192, 192, 255);
constexpr std::uint32_t kPulseNormal = platform::rgb(128, 255, 128);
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

// The monitoring panel over the right-hand column of the graph page: the SpO2 and pulse
// read-outs, the limit panels under each, the alarm line; the status line and the lap-mat
// indicator over the graph; the start time of the live series, kept hidden.
void Form2::layoutLiveMonitor() {
    Frame15->setGeometryTwips(11100, 0, 4000, 8400);
    Frame15->setCaption(" モニタリング");
    Frame15->setVisible(false);
    layoutReadOut(Label34[0], 120, kSpo2Normal);
    layoutReadOut(Label41[0], 2060, kPulseNormal);
    for (int i = 0; i <= 3; ++i) {
        SSPanel5[i].setParent(Frame15);
        SSPanel5[i].setGeometryTwips(120 + i * 940, 1320, 880, 300);
        SSPanel5[i].setVisible(true);
    }
    Label50[1].setParent(Frame15);
    Label50[1].setGeometryTwips(120, 1680, 3760, 330);
    Label50[1].setAlignment(platform::Label::AlignCenter);
    Label50[1].setBackStyle(platform::Label::Transparent);
    Label50[1].setVisible(true);

    Label19[12].setGeometryTwips(120, 60, 8400, 300);
    Label19[12].setCaption("歩行開始 ：");
    Label19[12].setBackColor(kStatusGrey);
    Label19[12].setVisible(false);
    Label19[15].setGeometryTwips(8640, 60, 1400, 300);
    Label19[15].setCaption("LapStart");
    Label19[15].setAlignment(platform::Label::AlignCenter);
    Label19[15].setVisible(false);

    Label30[6].setVisible(false);
}

// The step and its display are called by the receive handler and the measurement clock; only
// the panel needs setting up.
bool Form2::connectLiveSample() {
    layoutLiveMonitor();
    return true;
}
