#include "platform/ThreedPaint.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include "platform/Colors.h"

namespace platform::threed {

QRect drawBevel(QPainter& painter, const QRect& rect, int style, int width) {
    if (style != kBevelInset && style != kBevelRaised) {
        return rect;
    }
    const QPalette palette = QGuiApplication::palette();
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = toQColor(syscolor::kButtonShadow);
    const QColor& topLeft = style == kBevelRaised ? light : dark;
    const QColor& bottomRight = style == kBevelRaised ? dark : light;
    QRect r = rect;
    for (int i = 0; i < width && r.width() > 1 && r.height() > 1; ++i) {
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        r.adjust(1, 1, -1, -1);
    }
    return r;
}

QString displayText(const QString& caption) {
    QString text = caption;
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
    painter.drawText(rect.translated(1, 1), flags, text);
    painter.setPen(toQColor(syscolor::kButtonShadow));
    painter.drawText(rect, flags, text);
}

}  // namespace platform::threed
