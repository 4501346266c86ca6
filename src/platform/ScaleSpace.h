#pragma once

#include <QPointF>

namespace platform {

// A container with a coordinate system of its own (a picture box given a scale width, for
// instance): the line shapes inside it are placed in its units instead of twips.
class ScaleSpace {
public:
    virtual QPointF scaleToPixels(const QPointF& point) const = 0;
    virtual QPointF pixelsToScale(const QPointF& pixels) const = 0;

protected:
    ~ScaleSpace() = default;
};

}  // namespace platform
