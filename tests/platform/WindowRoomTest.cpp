#include <gtest/gtest.h>

#include <QWidget>

#include "platform/Twips.h"
#include "platform/WindowRoom.h"

// A control on a page inside a window is cut where the page or the window ends first, and keeps
// the asked height where it fits.
TEST(WindowRoom, HeightIsCutWhereThePageOrTheWindowEnds) {
    const struct {
        int pageHeight;
        int askedPixels;
        int height;
    } cases[] = {
        {150, 40, 40},   // fits on the page
        {150, 200, 50},  // the page's foot at 150, the control's top at 100 on it
        {400, 200, 90},  // a page running on below the window: its foot 90 below the top
        {80, 40, 0},     // the control starts below the page's foot
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pageHeight * 1000 + c.askedPixels);
        QWidget window;
        window.resize(300, 210);
        QWidget page(&window);
        page.setGeometry(10, 20, 280, c.pageHeight);
        QWidget control(&page);
        control.setGeometry(30, 100, 60, 10);
        platform::setHeightTwipsWithinWindow(control, platform::pixelsToTwips(c.askedPixels));
        EXPECT_EQ(control.height(), c.height);
        EXPECT_EQ(control.width(), 60);
        EXPECT_EQ(control.pos(), QPoint(30, 100));
    }
}
