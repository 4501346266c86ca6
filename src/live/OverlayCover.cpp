/*
 * Hides window parts while a shown view overlaps them. The constructor only registers the widgets
 * and filters the views' events; a later show, hide, move or resize of a view, or a direct call,
 * runs the update over all parts.
 */
#include "live/OverlayCover.h"

#include <QEvent>
#include <QWidget>

namespace live {

OverlayCover::OverlayCover(std::vector<QWidget*> parts, std::vector<QWidget*> views,
                           QObject* parent)
    : QObject(parent) {
    for (QWidget* part : parts) {
        m_parts.emplace_back(part);
    }
    for (QWidget* view : views) {
        m_views.emplace_back(view);
        view->installEventFilter(this);
    }
}

void OverlayCover::update() {
    for (const QPointer<QWidget>& part : m_parts) {
        if (!part) {
            continue;
        }
        bool covered = false;
        for (const QPointer<QWidget>& view : m_views) {
            // Geometry is relative to the parent, so parts and views need a common one.
            covered = covered ||
                      (view && !view->isHidden() && view->geometry().intersects(part->geometry()));
        }
        if (part->isHidden() != covered) {
            part->setVisible(!covered);
        }
    }
}

bool OverlayCover::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::Move:
        case QEvent::Resize:
            update();
            break;
        default:
            break;
    }
    // The event is passed on, so the view still handles it.
    return QObject::eventFilter(watched, event);
}

}  // namespace live
