#include "platform/SSFrame.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include "platform/ShownBack.h"
#include "platform/StraightFill.h"
#include "platform/ThreedPaint.h"

namespace platform {

// The frame paints its whole rectangle, so that what lies under it is not painted first.
SSFrame::SSFrame(QWidget* parent) : ThreedControl(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SSFrame::setCaption(const QString& caption) {
    if (caption != m_caption) {
        m_caption = caption;
        update();
    }
}

void SSFrame::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Rectangle by rectangle of the region the clip holds, each is filled straight.
    const QColor back = toQColor(backColor());
    for (const QRect& part : shownBack(*this, painter, event->region())) {
        fillStraight(painter, part, back);
    }
    paintEdge(painter);
}

void SSFrame::paintLook(QPainter& painter) {
    painter.fillRect(rect(), toQColor(backColor()));
    paintEdge(painter);
}

void SSFrame::paintEdge(QPainter& painter) {
    painter.setFont(font());
    const QFontMetrics metrics(font());
    const QString text = threed::displayText(m_caption);
    const int lineY = m_caption.isEmpty() ? 0 : metrics.height() / 2;
    // Etched edge: an inset line with a raised one beside it.
    const QRect box = rect().adjusted(0, lineY, 0, 0);
    threed::drawBevel(painter, box, threed::kBevelInset, 1);
    threed::drawBevel(painter, box.adjusted(1, 1, -1, -1), threed::kBevelRaised, 1);
    if (m_caption.isEmpty()) {
        return;
    }
    const int margin = metrics.averageCharWidth();
    QRect captionRect(margin, 0, metrics.horizontalAdvance(text) + 4, metrics.height());
    captionRect = captionRect.intersected(rect().adjusted(margin, 0, -margin, 0));
    fillStraight(painter, captionRect, toQColor(backColor()));
    threed::drawCaption(painter, captionRect.adjusted(2, 0, 0, 0),
                        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_caption,
                        toQColor(foreColor()), isEnabled());
}

}  // namespace platform
