#pragma once

#include <QRegion>

class QPainter;
class QWidget;

namespace platform {

// The part of `area` (in the widget's coordinates) that the widget's own paint shows on its
// window: without what opaque controls stacked over it paint, found also inside controls over it
// that are not opaque themselves. Qt leaves out only the opaque ones of its children and siblings;
// a panel without a back of its own holding graphs would have the area under the graphs filled
// first. A paint on anything but the window's backing store (a grab of the widget alone, a
// picture) shows the whole area.
QRegion shownBack(const QWidget& widget, const QPainter& painter, const QRegion& area);

// Whether `painter` paints on the backing store of `widget`'s window.
bool paintsOnWindow(const QWidget& widget, const QPainter& painter);

}  // namespace platform
