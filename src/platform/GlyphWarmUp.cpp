/*
 * Gathers the distinct fonts of the caption-showing controls under a window and draws given
 * characters in such a font at shifted positions, so that their glyphs are rasterised before they
 * are needed. The painter's device decides both the text size limit and the font metrics.
 */
#include "platform/GlyphWarmUp.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "platform/KeptPixels.h"
#include "platform/LookPainting.h"

namespace platform {

QString figureCharacters() {
    return QStringLiteral("0123456789 .,:;/%-+()_年月日時間分秒");
}

std::vector<QFont> fontsWrittenIn(const QWidget& window) {
    std::vector<QFont> fonts;
    for (const QWidget* control : window.findChildren<const QWidget*>()) {
        const auto* look = dynamic_cast<const LookPainting*>(control);
        if (look != nullptr && look->showsCaption() &&
            std::find(fonts.begin(), fonts.end(), control->font()) == fonts.end()) {
            fonts.push_back(control->font());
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
        // Steps through x = 0, 0.25, 0.5 and 0.75; the baseline lies one ascent down, so the text
        // starts at the device's top edge.
        painter.drawText(QPointF(qreal(quarter) / kQuarters, baseline), characters);
    }
}

}  // namespace platform
