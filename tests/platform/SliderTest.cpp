/*
 * Checks which signals platform::Slider raises when its value is set from code, by a key or by
 * dragging. Each test sets the slider up first and calls listen afterwards, so the counts in
 * Raised start after the setup.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "platform/Slider.h"

using platform::Slider;

namespace {

struct Raised {
    int changes = 0;
    int scrolls = 0;
};

// The lambdas hold a reference to raised, so it must live as long as signals can arrive.
void listen(Slider& slider, Raised& raised) {
    QObject::connect(&slider, &Slider::Change, [&raised] { ++raised.changes; });
    QObject::connect(&slider, &Slider::Scroll, [&raised] { ++raised.scrolls; });
}

}  // namespace

TEST(Slider, ChangeOnlyWhenTheValueReallyChangesAndWithinItsBounds) {
    Slider slider;
    slider.setMin(0);
    slider.setMax(65535);
    slider.setTickFrequency(6553);
    Raised raised;
    listen(slider, raised);
    slider.setValue(30000);
    slider.setValue(30000);
    EXPECT_EQ(raised.changes, 1);
    EXPECT_EQ(raised.scrolls, 0);
    // 70000 is clamped to 65535, the second change; lowering the maximum then pulls the value to
    // 1000, the third.
    slider.setValue(70000);
    EXPECT_EQ(slider.value(), 65535);
    slider.setMax(1000);
    EXPECT_EQ(slider.value(), 1000);
    EXPECT_EQ(raised.changes, 3);
    EXPECT_EQ(slider.tickFrequency(), 6553);
}

TEST(Slider, DraggingTheThumbScrollsAndChanges) {
    Slider slider;
    slider.setMin(0);
    slider.setMax(100);
    slider.resize(200, 30);
    slider.show();
    Raised raised;
    listen(slider, raised);
    slider.setFocus();
    QTest::keyClick(&slider, Qt::Key_Right);
    EXPECT_EQ(slider.value(), 1);
    EXPECT_EQ(raised.changes, 1);
    // Moving the thumb while it is down raises both signals. The totals also show that the key
    // press raised no Scroll and the release no further Change.
    slider.setSliderDown(true);
    slider.setSliderPosition(40);
    slider.setSliderDown(false);
    EXPECT_EQ(slider.value(), 40);
    EXPECT_EQ(raised.scrolls, 1);
    EXPECT_EQ(raised.changes, 2);
}
