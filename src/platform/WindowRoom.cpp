/*
 * Caps a control's height by walking up its parents to the window and keeping the smallest room
 * left below its top edge, never less than zero.
 */
#include "platform/WindowRoom.h"

#include <QWidget>
#include <algorithm>

#include "platform/Twips.h"

namespace platform {

void setHeightTwipsWithinWindow(QWidget& control, int heightTwips) {
    int height = twipsToPixels(heightTwips);
    for (const QWidget* p = control.parentWidget(); p; p = p->parentWidget()) {
        height = std::min(height, p->height() - control.mapTo(p, QPoint(0, 0)).y());
        if (p->isWindow()) {
            break;
        }
    }
    control.resize(control.width(), std::max(height, 0));
}

}  // namespace platform
