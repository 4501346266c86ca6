#include "graphs/EvaluationPages.h"
#include "graphs/GraphFrame.h"
#include "graphs/GraphPanel.h"

// The copy stands right of the past-test list, in the graph panel's order: SpO2 graph, pulse-rate
// graph, strip and time axis, each graph between its value and Borg caption strips.
void graphs::GraphPanel::makeSnapshotPanel() {
    constexpr int kLeft = 7500;
    constexpr int kStrip = 300;
    constexpr int kGraphWidth = 6600;
    constexpr int kGraphHeight = 1500;
    constexpr int kTop = 420;
    constexpr int kCaptionWidth = 900;
    const int tops[2] = {kTop, kTop + kGraphHeight + 60};
    for (int g = 0; g <= 1; ++g) {
        f.Picture2()[2 * g].setGeometryTwips(kLeft, tops[g], kStrip, kGraphHeight);
        f.Picture1()[g + 1].setGeometryTwips(kLeft + kStrip, tops[g], kGraphWidth, kGraphHeight);
        f.Picture2()[2 * g + 1].setGeometryTwips(kLeft + kStrip + kGraphWidth, tops[g], kStrip,
                                                 kGraphHeight);
    }
    const int under = tops[1] + kGraphHeight + 60;
    f.Picture1()[0].setGeometryTwips(kLeft + kStrip, under, kGraphWidth, 150);
    for (int k = 0; k <= 8; ++k) {
        const int centre = kLeft + kStrip + kGraphWidth * k / 8;
        f.Label28()[k].setGeometryTwips(centre - kCaptionWidth / 2, under + 180, kCaptionWidth,
                                        240);
        f.Label28()[k].setAlignment(platform::Label::AlignCenter);
    }
    f.Label29()[15].setGeometryTwips(kLeft + kStrip, under + 480, kGraphWidth, 240);
    for (const int k : f.Picture2().indices()) {
        f.Picture2()[k].setBorderStyle(platform::PictureBox::NoBorder);
    }
    // The axis strips of the minute chart and the test-number chart; hidden until their charts
    // stand beside them.
    for (const int k : {2, 5}) {
        auto* strip = new platform::VSDraw(f.SSTab2()->page(1));
        strip->setVisible(false);
        f.VSDraw7().add(k, strip);
    }
}
