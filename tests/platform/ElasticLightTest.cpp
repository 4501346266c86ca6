/*
 * Checks how ElasticLight rescales a window's children when the client area changes size. Each
 * test lays controls out at 6000 by 3000 twips, shows the window, switches the scaling on or off,
 * sets a new client size and reads the geometry back. Positions and sizes follow the ratio of the
 * new client size to the 6000 by 3000 layout, separately across and down. Label fonts, controls on
 * tab pages and line end points are covered too.
 */
#include <gtest/gtest.h>

#include "platform/ElasticLight.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Line.h"
#include "platform/SSFrame.h"
#include "platform/SSTab.h"

namespace {
// The members are created before the constructor body runs, in the order they are declared, so the
// label can take the frame as its parent. Its position is therefore relative to the frame, not to
// the window.
class ElasticWindow : public platform::Form {
public:
    ElasticWindow() {
        setClientSize(6000, 3000);
        frame->setGeometryTwips(300, 300, 3000, 1500);
        label->setGeometryTwips(150, 150, 1500, 300);
        label->setFontSize(12);
    }
    platform::SSFrame* frame = new platform::SSFrame(this);
    platform::Label* label = new platform::Label(frame);
    platform::ElasticLight* elastic = new platform::ElasticLight(this);
};
}  // namespace

TEST(ElasticLight, ScalesPositionsSizesAndFontsWhileOn) {
    ElasticWindow window;
    window.show();
    window.elastic->setEnabled(true);
    // The width doubles (12000 / 6000) and the height grows by 1.5 (4500 / 3000). The frame's left
    // of 300 becomes 600 and its top of 300 becomes 450.
    window.setClientSize(12000, 4500);
    EXPECT_EQ(window.frame->leftTwips(), 600);
    EXPECT_EQ(window.frame->topTwips(), 450);
    EXPECT_EQ(window.frame->widthTwips(), 6000);
    EXPECT_EQ(window.frame->heightTwips(), 2250);
    EXPECT_EQ(window.label->leftTwips(), 300);
    EXPECT_EQ(window.label->widthTwips(), 3000);
    // The font takes a single factor: 12 * 1.5 = 18, the smaller of the two ratios, not 24.
    EXPECT_DOUBLE_EQ(window.label->fontSize(), 18);

    // Back to the design size gives the design layout again.
    window.setClientSize(6000, 3000);
    EXPECT_EQ(window.frame->widthTwips(), 3000);
    EXPECT_DOUBLE_EQ(window.label->fontSize(), 12);
}

TEST(ElasticLight, OffLeavesTheControlsWhereTheyAre) {
    ElasticWindow window;
    window.show();
    window.setClientSize(12000, 6000);
    EXPECT_EQ(window.frame->widthTwips(), 3000);
    // Switching on and off again at this size must leave no scaling behind, so the later shrink to
    // 3000 by 1500 changes neither the frame nor the font.
    window.elastic->setEnabled(true);
    window.elastic->setEnabled(false);
    window.setClientSize(3000, 1500);
    EXPECT_EQ(window.frame->widthTwips(), 3000);
    EXPECT_DOUBLE_EQ(window.label->fontSize(), 12);
}

TEST(ElasticLight, ControlsOnTabPagesScaleWithTheWindow) {
    platform::Form window;
    window.setClientSize(6000, 3000);
    auto* tab = new platform::SSTab(&window);
    tab->setGeometryTwips(0, 0, 6000, 3000);
    auto* onPage = new platform::Label(tab->page(0));
    onPage->setGeometryTwips(300, 300, 1200, 300);
    // Created after the tab and its label, unlike in ElasticWindow, but before the window is
    // shown.
    auto* elastic = new platform::ElasticLight(&window);
    window.show();
    elastic->setEnabled(true);
    window.setClientSize(12000, 6000);
    EXPECT_EQ(tab->widthTwips(), 12000);
    EXPECT_EQ(onPage->leftTwips(), 600);
    EXPECT_EQ(onPage->widthTwips(), 2400);
}

// Code reads a line's end points as a guide of the window's layout: they follow the scale.
TEST(ElasticLight, LineEndPointsScaleWithTheWindow) {
    ElasticWindow window;
    auto* guide = new platform::Line(&window);
    guide->setPoints(600, 300, 600, 2100);
    // A hidden line must still be scaled, since its coordinates are read even when it isn't drawn.
    guide->setVisible(false);
    window.show();
    window.elastic->setEnabled(true);
    window.setClientSize(12000, 4500);
    EXPECT_DOUBLE_EQ(guide->x1(), 1200);
    EXPECT_DOUBLE_EQ(guide->y1(), 450);
    EXPECT_DOUBLE_EQ(guide->x2(), 1200);
    // 2100 * 1.5 = 3150, while both x values double from 600 to 1200.
    EXPECT_DOUBLE_EQ(guide->y2(), 3150);

    window.setClientSize(6000, 3000);
    EXPECT_DOUBLE_EQ(guide->y1(), 300);
    EXPECT_DOUBLE_EQ(guide->y2(), 2100);
}
