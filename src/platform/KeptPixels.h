#pragma once

#include <QImage>
#include <optional>

class QPainter;
class QWidget;

namespace platform {

// The pixel format of the raster image that `painter` paints on, when it paints there unscaled at
// whole pixels; none for any other target (a printer, a picture, a scaled painter), which is
// drawn on as ever.
std::optional<QImage::Format> wholePixelRasterFormat(const QPainter& painter);

// An image on which `widget` paints its rectangle as it would on its window: the window's pixel
// format, its pixel ratio and its screen's font resolution.
QImage widgetSizedImage(const QWidget& widget, QImage::Format format, qreal pixelRatio);

}  // namespace platform
