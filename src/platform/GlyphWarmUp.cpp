#include "platform/GlyphWarmUp.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "platform/KeptPixels.h"
#include "platform/VSDraw.h"

namespace platform {

QString figureCharacters() {
    return QStringLiteral("0123456789 .,:;/%-+()_年月日時間分秒");
}

std::vector<QFont> fontsWrittenIn(const QWidget& window) {
    std::vector<QFont> fonts;
    const auto add = [&fonts](const QFont& font) {
        if (std::find(fonts.begin(), fonts.end(), font) == fonts.end()) {
            fonts.push_back(font);
        }
    };
    for (const QWidget* control : window.findChildren<const QWidget*>()) {
        add(control->font());
        if (const auto* drawing = qobject_cast<const VSDraw*>(control)) {
            add(drawing->textFont(drawing->drawingArea().height()));
        }
    }
    return fonts;
}

void drawAtEveryQuarterPixel(QPainter& painter, const QFont& font, const QString& characters) {
    // Larger text is filled as outlines, which no cache keeps.
    if (!textDrawnAlikeAnywhere(font, painter.device()->devicePixelRatio())) {
        return;
    }
    constexpr int kQuarters = 4;
    painter.setFont(font);
    const qreal baseline = QFontMetricsF(font, painter.device()).ascent();
    for (int quarter = 0; quarter < kQuarters; ++quarter) {
        painter.drawText(QPointF(qreal(quarter) / kQuarters, baseline), characters);
    }
}

}  // namespace platform
