#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWidget>

#include "ShownPixels.h"
#include "platform/Colors.h"
#include "platform/Label.h"
#include "platform/SSFrame.h"
#include "platform/SSPanel.h"

namespace {

using platform::Label;

// A frame under a panel without a back of its own leaves to the panel's opaque controls only
// what they paint: the window shows what a fresh paint of the whole window shows, after the
// frame's colour changed under a panel holding opaque, transparent, hidden and partly outside
// controls, and under a second frame over it all.
TEST(ShownBackTest, FrameUnderControlsShowsAsAFreshPaintOfTheWindow) {
    QWidget window;
    window.resize(320, 220);
    auto* frame = new platform::SSFrame(&window);
    frame->setGeometry(0, 0, 320, 220);
    frame->setCaption(QStringLiteral("Frame"));
    auto* panel = new platform::SSPanel(&window);
    panel->setBackStyle(platform::SSPanel::Transparent);
    panel->setGeometry(20, 30, 200, 150);
    const auto label = [panel](const QRect& at, int backStyle) {
        auto* made = new Label(panel);
        made->setGeometry(at);
        made->setCaption(QStringLiteral("SpO2"));
        made->setBackColor(platform::rgb(255, 255, 192));
        made->setBackStyle(backStyle);
        return made;
    };
    label({10, 10, 80, 40}, Label::Opaque);
    label({150, 100, 100, 80}, Label::Opaque);
    label({10, 90, 80, 40}, Label::Transparent);
    label({100, 10, 60, 60}, Label::Opaque)->hide();
    auto* over = new platform::SSFrame(&window);
    over->setGeometry(230, 120, 80, 90);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const std::uint32_t back : {platform::rgb(255, 0, 0), platform::rgb(0, 0, 255)}) {
        frame->setBackColor(back);
        EXPECT_TRUE(shownOnScreen(window) ==
                    window.grab().toImage().convertToFormat(QImage::Format_RGB32))
            << back;
    }
}

}  // namespace
