#include "platform/StraightFill.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

namespace platform {

void fillStraight(QPainter& painter, const QRect& rect, const QColor& colour) {
    const QPaintEngine* engine = painter.paintEngine();
    // Other engines record or print the fill as it is given, where a clip more is only more.
    if (engine == nullptr || engine->type() != QPaintEngine::Raster ||
        engine->systemClip().rectCount() < 2) {
        painter.fillRect(rect, colour);
        return;
    }
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.fillRect(rect, colour);
    painter.restore();
}

}  // namespace platform
