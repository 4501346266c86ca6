#include "platform/Label.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <cstdint>

#include "platform/KeptPixels.h"

namespace platform {

struct Label::Kept {
    // Everything the pixels of an opaque label depend on besides the widget-wide look.
    struct Look {
        WidgetLook widget;
        QString caption;
        int flags = 0;
        std::uint32_t fore = 0;
        std::uint32_t back = 0;
        int frameStyle = 0;
        int lineWidth = 0;
        int midLineWidth = 0;
        QRect contents;

        bool operator==(const Look&) const = default;
    };

    KeptPixels<Look> pixels;
};

Label::Label(QWidget* parent) : StaticControl(parent) {
    applyColours();
}

Label::~Label() = default;

void Label::setCaption(const QString& caption) {
    // The caption held has no NUL, so one equal to it is shown as it is: no copy, no search.
    if (caption == m_caption) {
        return;
    }
    const qsizetype nul = caption.indexOf(QChar(0));
    const QString shown = nul < 0 ? caption : caption.left(nul);
    if (shown == m_caption) {
        return;
    }
    m_caption = shown;
    fitToCaption();
    update();
}

void Label::setBackStyle(int style) {
    m_backStyle = style == Transparent ? Transparent : Opaque;
    applyColours();
    update();
}

void Label::setBorderStyle(int style) {
    m_borderStyle = style == FixedSingle ? FixedSingle : NoBorder;
    setFrameStyle(m_borderStyle == FixedSingle ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    setLineWidth(1);
    fitToCaption();
    update();
}

void Label::setAlignment(int alignment) {
    m_alignment = alignment;
    update();
}

void Label::setWordWrap(bool on) {
    m_wordWrap = on;
    fitToCaption();
    update();
}

void Label::setAutoSize(bool on) {
    m_autoSize = on;
    fitToCaption();
}

// An opaque label paints its whole rectangle in one pass, so that neither Qt's background fill
// nor its parent paints there first.
void Label::applyColours() {
    applyPalette();
    setAttribute(Qt::WA_OpaquePaintEvent, m_backStyle == Opaque && m_coversParent);
}

void Label::setCoversParent(bool on) {
    m_coversParent = on;
    applyColours();
}

// Captions wrap at the label's width as long as the label does not size itself on one line.
int Label::textFlags() const {
    int flags = Qt::AlignTop;
    switch (m_alignment) {
        case AlignRight:
            flags |= Qt::AlignRight;
            break;
        case AlignCenter:
            flags |= Qt::AlignHCenter;
            break;
        default:
            flags |= Qt::AlignLeft;
            break;
    }
    if (!m_autoSize || m_wordWrap) {
        flags |= Qt::TextWordWrap;
    }
    return flags;
}

void Label::fitToCaption() {
    if (!m_autoSize) {
        return;
    }
    const int frame = 2 * frameWidth();
    const QFontMetrics metrics(font());
    if (m_wordWrap) {
        const QRect needed = metrics.boundingRect(QRect(0, 0, qMax(1, width() - frame), 100000),
                                                  textFlags(), m_caption);
        resize(width(), needed.height() + frame);
    } else {
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, 100000, 100000), textFlags(), m_caption);
        resize(needed.width() + frame, needed.height() + frame);
    }
}

void Label::changeEvent(QEvent* event) {
    StaticControl::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitToCaption();
    }
}

// An opaque label with a caption or a border is laid out and drawn once and then copied while it
// looks the same, as a page shown again mostly repaints the same captions.
void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintShown(painter);
}

void Label::paintShown(QPainter& painter) {
    if (m_backStyle != Opaque || (m_caption.isEmpty() && frameShape() == NoFrame)) {
        m_kept.reset();
        paintLook(painter);
        return;
    }
    if (!m_kept) {
        m_kept = std::make_unique<Kept>();
    }
    const Kept::Look look{WidgetLook(*this), m_caption,      textFlags(),
                          foreColor(),       backColor(),    frameStyle(),
                          lineWidth(),       midLineWidth(), contentsRect()};
    m_kept->pixels.paint(painter, *this, rect(), look, [this](QPainter& p) { paintLook(p); });
}

void Label::paintLook(QPainter& painter) {
    paintLookWith(painter, m_caption);
}

void Label::paintLookWith(QPainter& painter, const QString& caption) {
    if (m_backStyle == Opaque) {
        painter.fillRect(rect(), toQColor(backColor()));
    }
    if (frameShape() != QFrame::NoFrame) {
        painter.save();
        drawFrame(&painter);
        painter.restore();
    }
    painter.setFont(font());
    // A caption drawn in its own background colour is hidden on purpose; greying it when its
    // frame is disabled would reveal it.
    const bool hidden = foreColor() == backColor();
    if (hidden && backStyle() == Opaque) {
        return;
    }
    painter.setPen(isEnabled() || hidden ? toQColor(foreColor())
                                         : QGuiApplication::palette().color(QPalette::Disabled,
                                                                            QPalette::WindowText));
    painter.drawText(contentsRect(), textFlags(), caption);
}

}  // namespace platform
