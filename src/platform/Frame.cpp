#include "platform/Frame.h"

#include <QGuiApplication>
#include <QPainter>
#include <cstdint>
#include <optional>

#include "platform/KeptPixels.h"
#include "platform/StraightFill.h"
#include "platform/ThreedPaint.h"

namespace platform {

struct Frame::Kept {
    struct Look {
        WidgetLook widget;
        QString caption;
        int borderStyle = 0;
        std::uint32_t fore = 0;
        std::uint32_t back = 0;

        bool operator==(const Look&) const = default;
    };

    // Where the caption's pixels reach, measured for the look it was measured for.
    std::optional<Look> measured;
    QRect area;
    KeptPixels<Look> pixels;
};

Frame::Frame(QWidget* parent) : StaticControl(parent) {
    applyColours();
}

Frame::~Frame() = default;

void Frame::setCaption(const QString& caption) {
    if (caption == m_caption) {
        return;
    }
    m_caption = caption;
    update();
}

void Frame::setBorderStyle(int style) {
    m_borderStyle = style;
    update();
}

// The frame paints its whole rectangle in one pass, so that neither Qt's background fill nor
// its parent paints there first.
void Frame::applyColours() {
    applyPalette();
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// A frame with a caption paints its ground and border and copies the caption's part of its
// last paint while it looks the same, as a page shown again repaints the same frames: a copy of
// the whole frame costs more than its ground and border.
void Frame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintShown(painter);
}

void Frame::paintShown(QPainter& painter) {
    if (m_caption.isEmpty()) {
        m_kept.reset();
        paintParts(painter, false);
        return;
    }
    if (!m_kept) {
        m_kept = std::make_unique<Kept>();
    }
    const Kept::Look look{WidgetLook(*this), m_caption, m_borderStyle, foreColor(), backColor()};
    if (m_kept->measured != look) {
        m_kept->area = captionArea();
        m_kept->measured = look;
    }
    paintParts(painter, false);
    m_kept->pixels.paint(painter, *this, m_kept->area, look,
                         [this](QPainter& p) { paintParts(p, true); });
}

QRect Frame::captionRect() const {
    const QFontMetrics metrics(font());
    const int indent = metrics.averageCharWidth();
    return {indent, 0, metrics.horizontalAdvance(m_caption) + indent, metrics.height()};
}

// The caption's strip and its glyphs' ink, which may reach beyond the strip, with a pixel's
// margin for the centring's fraction.
QRect Frame::captionArea() const {
    const QFontMetrics metrics(font());
    const QRect strip = captionRect();
    const int left = strip.left() + (strip.width() - metrics.horizontalAdvance(m_caption)) / 2;
    const QRect ink =
        metrics.boundingRect(m_caption).translated(left, metrics.ascent()).adjusted(-1, -1, 1, 1);
    return strip.united(ink) & rect();
}

// The border is an etched line (dark, with a light line inside it) at half the caption's
// height; the caption interrupts it on the left. It is drawn here rather than by the style,
// whose group-box frame leaves a title's height above the line as well.
void Frame::paintParts(QPainter& painter, bool withCaption) {
    fillStraight(painter, rect(), toQColor(backColor()));
    const QFontMetrics metrics(font());
    const int top = metrics.height() / 2;
    if (m_borderStyle == FixedSingle) {
        const QRect outer = rect().adjusted(0, top, -2, -2);
        threed::drawOutline(painter, outer, QGuiApplication::palette().color(QPalette::Dark));
        threed::drawOutline(painter, outer.translated(1, 1),
                            QGuiApplication::palette().color(QPalette::Light));
    }
    if (m_caption.isEmpty() || !withCaption) {
        return;
    }
    const QRect strip = captionRect();
    fillStraight(painter, strip, toQColor(backColor()));
    painter.setFont(font());
    painter.setPen(
        isEnabled() ? toQColor(foreColor())
                    : QGuiApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
    painter.drawText(strip, Qt::AlignCenter, m_caption);
}

void Frame::paintLook(QPainter& painter) {
    paintParts(painter, true);
}

}  // namespace platform
