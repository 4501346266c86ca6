#include "platform/SSPanel.h"

#include <QPainter>
#include <algorithm>
#include <cstdint>

#include "platform/KeptPixels.h"
#include "platform/StraightFill.h"

namespace platform {

namespace {
int textFlags(int alignment) {
    int horizontal = Qt::AlignHCenter;
    if (alignment >= SSPanel::LeftTop && alignment <= SSPanel::LeftBottom) {
        horizontal = Qt::AlignLeft;
    } else if (alignment >= SSPanel::RightTop && alignment <= SSPanel::RightBottom) {
        horizontal = Qt::AlignRight;
    }
    int vertical = Qt::AlignVCenter;
    switch (alignment % 3) {
        case 0:
            vertical = Qt::AlignTop;
            break;
        case 2:
            vertical = Qt::AlignBottom;
            break;
        default:
            break;
    }
    return horizontal | vertical | Qt::TextWordWrap;
}
}  // namespace

struct SSPanel::Kept {
    struct Look {
        WidgetLook widget;
        QString caption;
        std::uint32_t fore = 0;
        std::uint32_t back = 0;
        int bevelOuter = 0;
        int bevelInner = 0;
        int bevelWidth = 0;
        int borderWidth = 0;
        int alignment = 0;
        bool highlight = false;

        bool operator==(const Look&) const = default;
    };

    KeptPixels<Look> pixels;
};

// An opaque panel paints its whole rectangle, so that what lies under it is not painted first.
SSPanel::SSPanel(QWidget* parent) : ThreedControl(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

SSPanel::~SSPanel() = default;

void SSPanel::setCaption(const QString& caption) {
    if (caption != m_caption) {
        m_caption = caption;
        update();
    }
}

void SSPanel::setBevelOuter(int bevel) {
    if (bevel != m_bevelOuter) {
        m_bevelOuter = bevel;
        update();
    }
}

void SSPanel::setBevelInner(int bevel) {
    if (bevel != m_bevelInner) {
        m_bevelInner = bevel;
        update();
    }
}

void SSPanel::setBevelWidth(int pixels) {
    m_bevelWidth = std::max(0, pixels);
    update();
}

void SSPanel::setBorderWidth(int pixels) {
    m_borderWidth = std::max(0, pixels);
    update();
}

void SSPanel::setAlignment(int alignment) {
    m_alignment = alignment;
    update();
}

void SSPanel::setHighlight(bool on) {
    if (on != m_highlight) {
        m_highlight = on;
        update();
    }
}

void SSPanel::setBackStyle(int style) {
    if (style != m_backStyle) {
        m_backStyle = style;
        setAttribute(Qt::WA_OpaquePaintEvent, m_backStyle != Transparent);
        update();
    }
}

// An opaque panel with a caption is laid out and drawn once and then copied while it looks the
// same, as a page shown again repaints the same panels.
void SSPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_backStyle == Transparent || m_caption.isEmpty()) {
        m_kept.reset();
        paintLook(painter);
        return;
    }
    if (!m_kept) {
        m_kept = std::make_unique<Kept>();
    }
    const Kept::Look look{WidgetLook(*this), m_caption,    foreColor(),   backColor(), m_bevelOuter,
                          m_bevelInner,      m_bevelWidth, m_borderWidth, m_alignment, m_highlight};
    m_kept->pixels.paint(painter, *this, rect(), look, [this](QPainter& p) { paintLook(p); });
}

void SSPanel::paintLook(QPainter& painter) {
    if (m_backStyle != Transparent) {
        fillStraight(painter, rect(), toQColor(backColor()));
    }
    QRect inside = rect();
    if (m_highlight) {
        painter.setPen(Qt::black);
        painter.drawRect(inside.adjusted(0, 0, -1, -1));
        inside.adjust(1, 1, -1, -1);
    }
    inside = threed::drawBevel(painter, inside, m_bevelOuter, m_bevelWidth);
    if (m_bevelInner != BevelNone) {
        inside.adjust(m_borderWidth, m_borderWidth, -m_borderWidth, -m_borderWidth);
        inside = threed::drawBevel(painter, inside, m_bevelInner, m_bevelWidth);
    }
    painter.setFont(font());
    threed::drawCaption(painter, inside.adjusted(1, 0, -1, 0), textFlags(m_alignment), m_caption,
                        toQColor(foreColor()), isEnabled());
}

}  // namespace platform
