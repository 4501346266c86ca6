#include "platform/CSSpin.h"

#include <QToolButton>

namespace platform {

namespace {

QToolButton* makeArrow(QWidget* parent, Qt::ArrowType arrow) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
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
    const int upper = (height() + 1) / 2;
    m_up->setGeometry(0, 0, width(), upper);
    m_down->setGeometry(0, upper, width(), height() - upper);
}

}  // namespace platform
