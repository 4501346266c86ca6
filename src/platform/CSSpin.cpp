/*
 * Draws a pair of arrow buttons and turns their clicks into the SpinUp and SpinDown signals. An
 * arrow's paint event collects what its look depends on and hands it to m_kept together with a
 * routine that paints the arrow afresh; over a back that is not solid and opaque it paints
 * directly instead. resizeEvent places both arrows.
 */
#include "platform/CSSpin.h"

#include <QPainter>
#include <QStyleOptionToolButton>
#include <QToolButton>

#include "platform/KeptPixels.h"

namespace platform {

namespace {

// An arrow over the spin button's own back. While it looks the same it copies its last paint,
// made over that back as the spin button fills it beneath.
class ArrowButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QStyleOptionToolButton option;
        initStyleOption(&option);
        QPainter painter(this);
        const QWidget& spin = *parentWidget();
        const QBrush back = spin.palette().brush(spin.backgroundRole());
        // A kept picture has the back baked into it, which holds only for a plain opaque colour
        // that the spin button fills itself. For any other back the picture is dropped and the
        // arrow drawn live.
        if (!spin.autoFillBackground() || back.style() != Qt::SolidPattern || !back.isOpaque()) {
            m_kept.reset();
            paintLook(painter, option);
            return;
        }
        const Look look{WidgetLook(*this),
                        std::uint32_t(option.state),
                        std::uint32_t(option.subControls),
                        std::uint32_t(option.activeSubControls),
                        std::uint32_t(option.features),
                        option.arrowType,
                        option.toolButtonStyle,
                        option.text,
                        option.icon.cacheKey(),
                        option.iconSize,
                        back.color().rgba64()};
        m_kept.paint(painter, *this, rect(), look, [this, &option, &back](QPainter& p) {
            p.fillRect(rect(), back);
            // A painter opened on a widget starts with that widget's pen, background and font.
            // Here they are set by hand so that both paths draw alike.
            p.setPen(QPen(palette().brush(foregroundRole()), 1));
            p.setBackground(palette().brush(backgroundRole()));
            p.setFont(font());
            paintLook(p, option);
        });
    }

private:
    // Everything the style's paint of the arrow depends on besides the widget-wide look.
    struct Look {
        WidgetLook widget;
        std::uint32_t state = 0;
        std::uint32_t subControls = 0;
        std::uint32_t activeSubControls = 0;
        std::uint32_t features = 0;
        Qt::ArrowType arrowType = Qt::NoArrow;
        Qt::ToolButtonStyle toolButtonStyle = Qt::ToolButtonIconOnly;
        QString text;
        qint64 icon = 0;
        QSize iconSize;
        QRgba64 back;

        // Every member takes part in the comparison, so a style input missing from Look would let
        // an outdated picture pass as current.
        bool operator==(const Look&) const = default;
    };

    void paintLook(QPainter& painter, const QStyleOptionToolButton& option) {
        style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, this);
    }

    KeptPixels<Look> m_kept;
};

QToolButton* makeArrow(QWidget* parent, Qt::ArrowType arrow) {
    auto* button = new ArrowButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // Without a focus policy, a press leaves the keyboard focus in the field being edited.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

CSSpin::CSSpin(QWidget* parent)
    : Control<QWidget>(parent),
      m_up(makeArrow(this, Qt::UpArrow)),
      m_down(makeArrow(this, Qt::DownArrow)) {
    connect(m_up, &QToolButton::clicked, this, &CSSpin::SpinUp);
    connect(m_down, &QToolButton::clicked, this, &CSSpin::SpinDown);
}

// The arrows share the height; the upper one takes the odd pixel.
void CSSpin::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A height of 21 gives 11 above and 10 below.
    const int upper = (height() + 1) / 2;
    m_up->setGeometry(0, 0, width(), upper);
    m_down->setGeometry(0, upper, width(), height() - upper);
}

}  // namespace platform
