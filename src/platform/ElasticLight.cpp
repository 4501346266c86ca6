#include "platform/ElasticLight.h"

#include <QEvent>
#include <QFont>
#include <QHash>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "platform/Frame.h"
#include "platform/Line.h"
#include "platform/PictureBox.h"
#include "platform/SSTab.h"
#include "platform/ScaleSpace.h"
#include "platform/ThreedControl.h"

namespace platform {

namespace {
// Widgets that hold placed controls. Other widgets lay out their own insides (the editor of a
// text box, the list of a combo box), which are left to them.
bool holdsControls(const QWidget* widget) {
    return qobject_cast<const ThreedControl*>(widget) || qobject_cast<const Frame*>(widget) ||
           qobject_cast<const PictureBox*>(widget);
}

// A line inside a container with a scale of its own follows that scale instead.
std::optional<QLineF> twipsPointsOf(const QWidget* widget) {
    const auto* line = qobject_cast<const Line*>(widget);
    if (!line || dynamic_cast<const ScaleSpace*>(line->parentWidget())) {
        return std::nullopt;
    }
    return QLineF(line->x1(), line->y1(), line->x2(), line->y2());
}
}  // namespace

ElasticLight::ElasticLight(QWidget* window) : QObject(window), m_window(window) {
    window->installEventFilter(this);
}

void ElasticLight::setEnabled(bool on) {
    if (on == m_enabled) {
        return;
    }
    m_enabled = on;
    if (on) {
        capture();
    } else {
        m_design.clear();
    }
}

void ElasticLight::capture() {
    m_design.clear();
    m_designSize = m_window->size();
    captureChildren(m_window);
}

void ElasticLight::captureChildren(QWidget* container) {
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) {
            continue;
        }
        m_design.push_back(
            {child, child->geometry(), child->font().pointSizeF(), twipsPointsOf(child)});
        // The pages of a tab control follow the tab control; the controls on them are placed.
        if (auto* tab = qobject_cast<SSTab*>(child)) {
            for (int i = 0; i < tab->tabs(); ++i) {
                captureChildren(tab->page(i));
            }
        } else if (holdsControls(child)) {
            captureChildren(child);
        }
    }
}

bool ElasticLight::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Resize && m_enabled && !m_rescaling) {
        rescale();
    }
    return QObject::eventFilter(watched, event);
}

void ElasticLight::rescale() {
    if (m_designSize.isEmpty()) {
        return;
    }
    m_rescaling = true;
    const double sx = static_cast<double>(m_window->width()) / m_designSize.width();
    const double sy = static_cast<double>(m_window->height()) / m_designSize.height();
    const double fontScale = std::min(sx, sy);
    // One scaled font for each font and size the controls share.
    QHash<std::pair<QFont, double>, QFont> scaledFonts;
    // The controls before their containers: a container's new font then finds every control in
    // it with its own font already and changes none of them again.
    for (auto it = m_design.crbegin(); it != m_design.crend(); ++it) {
        const Design& design = *it;
        QWidget* widget = design.widget;
        if (!widget) {
            continue;
        }
        if (design.points) {
            const QLineF& p = *design.points;
            static_cast<Line*>(widget)->setPoints(p.x1() * sx, p.y1() * sy, p.x2() * sx,
                                                  p.y2() * sy);
        }
        // A line keeps the place the scale gives its widget, as every other control does.
        const QRect& g = design.geometry;
        const QRect place(qRound(g.x() * sx), qRound(g.y() * sy), qRound(g.width() * sx),
                          qRound(g.height() * sy));
        if (widget->geometry() != place) {
            widget->setGeometry(place);
        }
        if (design.pointSize > 0) {
            const double size = std::max(1.0, design.pointSize * fontScale);
            const std::pair<QFont, double> key(widget->font(), size);
            auto scaled = scaledFonts.find(key);
            if (scaled == scaledFonts.end()) {
                QFont font = key.first;
                font.setPointSizeF(size);
                scaled = scaledFonts.insert(key, font);
            }
            if (!widget->testAttribute(Qt::WA_SetFont) || widget->font() != *scaled) {
                widget->setFont(*scaled);
            }
        }
    }
    m_rescaling = false;
}

}  // namespace platform
