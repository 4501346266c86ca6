/*
 * Answers whether painted pixels can be kept and copied for a given painter and font, and prepares
 * images that match a widget's font resolution.
 */
#include "platform/KeptPixels.h"

#include <QFontInfo>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <QWidget>
#include <cmath>

namespace platform {

std::optional<QImage::Format> wholePixelRasterFormat(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster) {
        return std::nullopt;
    }
    const QPaintDevice* device = engine->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image) {
        return std::nullopt;
    }
    const QTransform t = painter.deviceTransform();
    // A shift of 10 pixels passes; a shift of 10.5, or any scaling or rotation, gives no format.
    if (t.type() > QTransform::TxTranslate || t.dx() != std::round(t.dx()) ||
        t.dy() != std::round(t.dy())) {
        return std::nullopt;
    }
    return static_cast<const QImage*>(device)->format();
}

bool textDrawnAlikeAnywhere(const QFont& font, qreal pixelRatio) {
    // The raster engine's limit for glyphs it keeps as images.
    constexpr int kLargestCachedGlyph = 64;
    // A 40 pixel font passes at ratio 1 but not at ratio 2, where it measures 80; exactly 64 fails
    // too.
    return QFontInfo(font).pixelSize() * pixelRatio < kLargestCachedGlyph;
}

QImage widgetSizedImage(const QWidget& widget, QImage::Format format, qreal pixelRatio) {
    QImage image(widget.size() * pixelRatio, format);
    image.setDevicePixelRatio(pixelRatio);
    // Fonts resolve by the device's dots per inch, which an image keeps per metre.
    constexpr double kMetresPerInch = 0.0254;
    // At 96 dots per inch this is 96 / 0.0254, rounded to 3780 per metre.
    image.setDotsPerMeterX(int(std::lround(widget.logicalDpiX() / kMetresPerInch)));
    image.setDotsPerMeterY(int(std::lround(widget.logicalDpiY() / kMetresPerInch)));
    return image;
}

}  // namespace platform
