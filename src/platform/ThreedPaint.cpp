/*
 * Paints the edges and captions of the 3-D look. drawBevel hands back the rectangle left inside
 * the edges, so a caller can go on drawing or nest another bevel there. Both edge functions fill
 * one-pixel strips where the painter allows it and otherwise stroke lines; the two ways have to
 * cover the same pixels and leave the same pen.
 */
#include "platform/ThreedPaint.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include "platform/Colors.h"
#include "platform/StraightFill.h"

namespace platform::threed {

QRect drawBevel(QPainter& painter, const QRect& rect, int style, int width) {
    // Any other style draws nothing, leaves the pen alone and returns the rectangle whole.
    if (style != kBevelInset && style != kBevelRaised) {
        return rect;
    }
    const QPalette palette = QGuiApplication::palette();
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = toQColor(syscolor::kButtonShadow);
    const QColor& topLeft = style == kBevelRaised ? light : dark;
    const QColor& bottomRight = style == kBevelRaised ? dark : light;
    // Untransformed and aliased, each one-pixel edge line covers exactly the strip filled here,
    // which the raster engine fills far faster than it strokes a line.
    const bool strips =
        !painter.testRenderHint(QPainter::Antialiasing) && painter.worldTransform().isIdentity();
    QRect r = rect;
    // Stops early once a side is down to one pixel or less: a 5 by 5 rectangle with width 4
    // shrinks to 3 by 3, then 1 by 1, and that is returned after two rings.
    for (int i = 0; i < width && r.width() > 1 && r.height() > 1; ++i) {
        if (strips) {
            fillStraight(painter, QRect(r.left(), r.top(), r.width(), 1), topLeft);
            fillStraight(painter, QRect(r.left(), r.top(), 1, r.height()), topLeft);
            // Drawn after the top and left edges, so the shared top-right and bottom-left corners
            // take this colour, as they do with the lines below.
            fillStraight(painter, QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
            fillStraight(painter, QRect(r.right(), r.top(), 1, r.height()), bottomRight);
            // The pen the lines leave, for whatever the caller draws next.
            painter.setPen(bottomRight);
        } else {
            painter.setPen(topLeft);
            painter.drawLine(r.topLeft(), r.topRight());
            painter.drawLine(r.topLeft(), r.bottomLeft());
            painter.setPen(bottomRight);
            painter.drawLine(r.bottomLeft(), r.bottomRight());
            painter.drawLine(r.topRight(), r.bottomRight());
        }
        r.adjust(1, 1, -1, -1);
    }
    return r;
}

void drawOutline(QPainter& painter, const QRect& rect, const QColor& colour) {
    painter.setPen(colour);
    // Filled as strips for the reason drawBevel gives.
    if (rect.isEmpty() || painter.testRenderHint(QPainter::Antialiasing) ||
        !painter.worldTransform().isIdentity() || painter.brush().style() != Qt::NoBrush) {
        // A painter with a brush comes here too, because drawRect also fills the inside, which the
        // strips would leave out.
        painter.drawRect(rect);
        return;
    }
    // A rectangle 10 wide at left 0 is outlined on columns 0 to 10, so w is 11 and the right strip
    // lies at 0 + 11 - 1 = 10.
    const int w = rect.width() + 1;
    const int h = rect.height() + 1;
    fillStraight(painter, QRect(rect.left(), rect.top(), w, 1), colour);
    fillStraight(painter, QRect(rect.left(), rect.top() + h - 1, w, 1), colour);
    fillStraight(painter, QRect(rect.left(), rect.top(), 1, h), colour);
    fillStraight(painter, QRect(rect.left() + w - 1, rect.top(), 1, h), colour);
}

QString displayText(const QString& caption) {
    QString text = caption;
    // Pairs go first; otherwise the CR of each CR LF would become a second line break.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void drawCaption(QPainter& painter, const QRect& rect, int flags, const QString& caption,
                 const QColor& colour, bool enabled) {
    const QString text = displayText(caption);
    if (enabled) {
        painter.setPen(colour);
        painter.drawText(rect, flags, text);
        return;
    }
    const QPalette palette = QGuiApplication::palette();
    painter.setPen(palette.color(QPalette::Light));
    // The light copy lies one pixel right and down and is drawn first, so the grey text covers it
    // where they overlap.
    painter.drawText(rect.translated(1, 1), flags, text);
    painter.setPen(toQColor(syscolor::kButtonShadow));
    painter.drawText(rect, flags, text);
}

}  // namespace platform::threed
