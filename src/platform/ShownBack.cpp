#include "platform/ShownBack.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

namespace platform {

namespace {

// As Qt counts a widget opaque: it promises to paint every pixel, or its back fills it wholly.
bool paintsEveryPixel(const QWidget& w) {
    if (w.testAttribute(Qt::WA_OpaquePaintEvent)) {
        return true;
    }
    if (!w.autoFillBackground()) {
        return false;
    }
    const QBrush& brush = w.palette().brush(w.backgroundRole());
    return brush.style() != Qt::NoBrush && brush.isOpaque();
}

// A widget painted into the same backing store in the same pass as the one below it.
bool paintsWithItsWindow(const QWidget& w) {
    return !w.isWindow() && w.isVisible() && w.updatesEnabled() && w.internalWinId() == 0 &&
           w.mask().isEmpty() && w.graphicsEffect() == nullptr;
}

// What opaque widgets, `w` or those inside it, paint over of `w`'s rectangle, in its coordinates.
QRegion opaquePart(const QWidget& w) {
    if (paintsEveryPixel(w)) {
        return QRegion(w.rect());
    }
    QRegion part;
    for (const QObject* child : w.children()) {
        const auto* inner = qobject_cast<const QWidget*>(child);
        if (inner != nullptr && paintsWithItsWindow(*inner)) {
            part += opaquePart(*inner).translated(inner->pos());
        }
    }
    return part & w.rect();
}

}  // namespace

bool paintsOnWindow(const QWidget& widget, const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    QBackingStore* store = widget.window()->backingStore();
    return engine != nullptr && store != nullptr && engine->paintDevice() == store->paintDevice();
}

QRegion shownBack(const QWidget& widget, const QPainter& painter, const QRegion& area) {
    const QWidget* parent = widget.parentWidget();
    if (parent == nullptr || widget.isWindow() || !paintsOnWindow(widget, painter)) {
        return area;
    }
    const QObjectList& siblings = parent->children();
    QRegion covered;
    for (qsizetype i = siblings.indexOf(&widget) + 1; i < siblings.size(); ++i) {
        const auto* above = qobject_cast<const QWidget*>(siblings.at(i));
        if (above != nullptr && paintsWithItsWindow(*above)) {
            covered += opaquePart(*above).translated(above->pos() - widget.pos());
        }
    }
    return area - covered;
}

}  // namespace platform
