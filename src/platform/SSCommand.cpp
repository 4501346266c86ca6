/*
 * Draws a push button and turns mouse and key input into Click. Painting goes through paintShown,
 * which compares the current look with the kept one and calls paintLook when fresh pixels are
 * needed. Setters that change the look call update to bring this about.
 */
#include "platform/SSCommand.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cstdint>

#include "platform/KeptPixels.h"
#include "platform/ThreedPaint.h"

namespace platform {

// Holds the last pixels together with the look they were drawn from. Whatever paintLook reads must
// have a field in Look, or a change to it would leave the old pixels showing.
struct SSCommand::Kept {
    struct Look {
        WidgetLook widget;
        QString caption;
        std::uint32_t fore = 0;
        std::uint32_t back = 0;
        bool focus = false;
        bool down = false;
        int bevelWidth = 0;

        bool operator==(const Look&) const = default;
    };

    KeptPixels<Look> pixels;
};

// The face fills the whole rectangle, so that what lies under the button is not painted first.
SSCommand::SSCommand(QWidget* parent) : ThreedButton(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Every click ends in Click through this connection, including the one acceptKey makes with
    // click().
    connect(this, &QAbstractButton::clicked, this, &ThreedButton::Click);
}

SSCommand::~SSCommand() = default;

void SSCommand::setBevelWidth(int pixels) {
    m_bevelWidth = std::max(0, pixels);
    update();
}

void SSCommand::setHighlight(bool on) {
    if (on != m_highlight) {
        m_highlight = on;
        update();
    }
}

void SSCommand::acceptKey(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A held key clicks once; its repeats are swallowed here and do not reach the base class.
        if (!event->isAutoRepeat()) {
            click();
        }
        return;
    }
    ThreedButton::acceptKey(event);
}

// A button with a caption is laid out and drawn once and then copied while it looks the same, as
// a page shown again repaints the same buttons.
void SSCommand::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintShown(painter);
}

void SSCommand::paintShown(QPainter& painter) {
    if (text().isEmpty()) {
        // Pixels kept from an earlier caption are released, as a button without one is drawn
        // afresh each time.
        m_kept.reset();
        paintLook(painter);
        return;
    }
    if (!m_kept) {
        m_kept = std::make_unique<Kept>();
    }
    // Pressed and highlighted draw alike, so they share one flag and switching between them needs
    // no new drawing.
    const Kept::Look look{WidgetLook(*this), text(),     foreColor(),
                          backColor(),       hasFocus(), isDown() || m_highlight,
                          m_bevelWidth};
    m_kept->pixels.paint(painter, *this, rect(), look, [this](QPainter& p) { paintLook(p); });
}

void SSCommand::paintLook(QPainter& painter) {
    painter.fillRect(rect(), toQColor(backColor()));
    QRect inside = rect();
    if (hasFocus()) {
        painter.setPen(Qt::black);
        // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size.
        // For a button 100 wide, a rectangle of 99 puts the right edge on column 99, the last one.
        painter.drawRect(inside.adjusted(0, 0, -1, -1));
        inside.adjust(1, 1, -1, -1);
    }
    const bool down = isDown() || m_highlight;
    inside = threed::drawBevel(painter, inside, down ? threed::kBevelInset : threed::kBevelRaised,
                               m_bevelWidth);
    if (down) {
        // The caption moves one pixel right and down with the pressed face, and the dotted focus
        // line below moves with it.
        inside.translate(1, 1);
    }
    painter.setFont(font());
    threed::drawCaption(painter, inside, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                        text(), toQColor(foreColor()), isEnabled());
    if (hasFocus()) {
        QPen pen(Qt::black);
        pen.setStyle(Qt::DotLine);
        painter.setPen(pen);
        painter.drawRect(inside.adjusted(2, 2, -3, -3));
    }
}

}  // namespace platform
