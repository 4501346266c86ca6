#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRect>

#include "platform/Colors.h"
#include "platform/ThreedPaint.h"

namespace {

// The colour a bevel of `width` rings round `rect` leaves at (x, y), worked out ring by ring:
// each ring's bottom row and right column take the bottom-right colour, the rest of its edge
// the top-left one; inside and outside the rings the picture keeps `ground`.
QRgb expectedBevelPixel(const QRect& rect, int width, int x, int y, QRgb topLeft, QRgb bottomRight,
                        QRgb ground) {
    for (int ring = 0; ring < width; ++ring) {
        const QRect r = rect.adjusted(ring, ring, -ring, -ring);
        if (!r.contains(x, y)) {
            return ground;
        }
        if (y == r.bottom() || x == r.right()) {
            return bottomRight;
        }
        if (y == r.top() || x == r.left()) {
            return topLeft;
        }
    }
    return ground;
}

// Painted straight or through a shifted painter (which strokes the edges as lines), a bevel
// colours exactly its rings and hands back the rectangle inside them.
TEST(ThreedPaint, BevelColoursItsRingsAndNothingElse) {
    const QRgb light = QGuiApplication::palette().color(QPalette::Light).rgb();
    const QRgb dark = platform::toQColor(platform::syscolor::kButtonShadow).rgb();
    const QRgb ground = qRgb(1, 2, 3);
    struct Case {
        int style;
        int width;
        bool shifted;
    };
    const Case cases[] = {{platform::threed::kBevelRaised, 1, false},
                          {platform::threed::kBevelInset, 1, false},
                          {platform::threed::kBevelRaised, 3, false},
                          {platform::threed::kBevelInset, 2, true},
                          {platform::threed::kBevelRaised, 3, true}};
    const QRect rect(3, 4, 12, 9);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " width " << c.width
                                        << (c.shifted ? " shifted" : ""));
        QImage image(20, 18, QImage::Format_RGB32);
        image.fill(ground);
        QRect inside;
        {
            QPainter painter(&image);
            const QPoint shift = c.shifted ? QPoint(2, 1) : QPoint();
            painter.translate(shift);
            inside = platform::threed::drawBevel(painter, rect.translated(-shift), c.style, c.width)
                         .translated(shift);
        }
        EXPECT_EQ(inside, rect.adjusted(c.width, c.width, -c.width, -c.width));
        const bool raised = c.style == platform::threed::kBevelRaised;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb want = expectedBevelPixel(rect, c.width, x, y, raised ? light : dark,
                                                     raised ? dark : light, ground);
                ASSERT_EQ(image.pixel(x, y) & 0xFFFFFF, want & 0xFFFFFF) << "at " << x << "," << y;
            }
        }
    }
}

// The outline is the one a one-pixel pen's drawRect strokes, pixel for pixel, whatever the size
// of the rectangle, straight or through a shifted painter.
TEST(ThreedPaint, OutlineIsTheStrokedRectangle) {
    const QRgb ground = qRgb(1, 2, 3);
    const QColor colour(200, 10, 30);
    const QRect rects[] = {{3, 4, 12, 9}, {0, 0, 19, 17}, {5, 5, 1, 1},    {5, 5, 1, 7},
                           {2, 6, 9, 1},  {4, 4, 0, 5},   {-3, -2, 30, 30}};
    for (const QRect& rect : rects) {
        for (const bool shifted : {false, true}) {
            SCOPED_TRACE(testing::Message() << rect.x() << "," << rect.y() << " " << rect.width()
                                            << "x" << rect.height() << (shifted ? " shifted" : ""));
            QImage stroked(20, 18, QImage::Format_RGB32);
            QImage outlined(20, 18, QImage::Format_RGB32);
            stroked.fill(ground);
            outlined.fill(ground);
            const QPoint shift = shifted ? QPoint(2, 1) : QPoint();
            {
                QPainter painter(&stroked);
                painter.translate(shift);
                painter.setPen(colour);
                painter.drawRect(rect);
            }
            {
                QPainter painter(&outlined);
                painter.translate(shift);
                platform::threed::drawOutline(painter, rect, colour);
            }
            EXPECT_EQ(outlined, stroked);
        }
    }
}

}  // namespace
