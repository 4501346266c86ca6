/*
 * Exercises platform::ScrollPort, a scroll area whose page and position are set in twips. The
 * tests size the page through the port, scroll it, and read the result back from the port, from
 * its content widget or from a child placed on that widget. A last test counts the Click signals
 * that presses on the page raise.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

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

    // At 15 twips to the pixel the child sits 400 pixels down the page, so a scroll top of 6000
    // brings it to the port's upper edge.
    auto* child = new QLabel(port.content());
    child->move(0, platform::twipsToPixels(6000));
    port.setScrollTop(6000);
    EXPECT_EQ(port.scrollTop(), 6000);
    EXPECT_EQ(child->mapTo(&port, QPoint(0, 0)).y(), 0);

    // The position ends where the page's last part fills the viewport: with a viewport 200 pixels
    // high that is 12000 - 3000 = 9000.
    port.setScrollTop(100000);
    EXPECT_EQ(port.scrollTop(), 12000 - platform::pixelsToTwips(port.viewport()->height()));
    port.setScrollTop(0);
    EXPECT_EQ(port.scrollTop(), 0);

    // A page of 1500 in a port 3000 high leaves nothing to scroll, so 600 is clamped to 0 as well.
    port.setScrollHeight(1500);
    EXPECT_EQ(port.scrollTop(), 0);
    port.setScrollTop(600);
    EXPECT_EQ(port.scrollTop(), 0);
}

TEST(ScrollPortTest, AScrollWidthScrollsSidewaysAndZeroSpansThePortAgain) {
    platform::ScrollPort port;
    port.setGeometryTwips(0, 0, 6000, 3000);
    port.show();
    port.setScrollHeight(1500);
    // 9000 twips are 600 pixels against a port of 400, which gives the horizontal bar a range.
    port.setScrollWidth(9000);
    EXPECT_EQ(port.content()->width(), platform::twipsToPixels(9000));
    EXPECT_EQ(port.scrollHeight(), 1500) << "the width leaves the height";
    EXPECT_GT(port.horizontalScrollBar()->maximum(), 0);

    port.setScrollWidth(0);
    EXPECT_EQ(port.content()->width(), port.viewport()->width());
    port.setGeometryTwips(0, 0, 4500, 3000);
    EXPECT_EQ(port.content()->width(), port.viewport()->width()) << "follows the port";
}

// A press on a control put into the page after the port was made counts as well as one between
// the controls; the control still gets its press.
TEST(ScrollPortTest, APressAnywhereInThePageNotifies) {
    platform::ScrollPort port;
    port.setGeometryTwips(0, 0, 6000, 3000);
    port.setScrollHeight(6000);
    port.show();
    auto* line = new QLabel(QStringLiteral("line"), port.content());
    line->setGeometry(0, 0, 100, 20);
    line->show();
    QSignalSpy clicks(&port, &platform::ScrollPort::Click);
    QTest::mouseClick(line, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    clicks.clear();
    QTest::mouseClick(port.content(), Qt::LeftButton, {}, QPoint(200, 100));
    EXPECT_EQ(clicks.count(), 1);
}

}  // namespace
