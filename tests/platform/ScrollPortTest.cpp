#include <gtest/gtest.h>

#include <QLabel>

#include "platform/ScrollPort.h"
#include "platform/Twips.h"

namespace {

TEST(ScrollPortTest, ScrollsOverTheContentHeightAndClampsThePosition) {
    platform::ScrollPort port;
    port.setGeometryTwips(0, 0, 6000, 3000);
    port.show();
    port.setScrollHeight(12000);
    EXPECT_EQ(port.scrollHeight(), 12000);
    EXPECT_EQ(port.content()->width(), port.viewport()->width());

    auto* child = new QLabel(port.content());
    child->move(0, platform::twipsToPixels(6000));
    port.setScrollTop(6000);
    EXPECT_EQ(port.scrollTop(), 6000);
    EXPECT_EQ(child->mapTo(&port, QPoint(0, 0)).y(), 0);

    port.setScrollTop(100000);
    EXPECT_EQ(port.scrollTop(), 12000 - platform::pixelsToTwips(port.viewport()->height()));
    port.setScrollTop(0);
    EXPECT_EQ(port.scrollTop(), 0);

    port.setScrollHeight(1500);
    EXPECT_EQ(port.scrollTop(), 0);
    port.setScrollTop(600);
    EXPECT_EQ(port.scrollTop(), 0);
}

}  // namespace
