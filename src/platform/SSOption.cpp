#include "platform/SSOption.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include "platform/ThreedPaint.h"

namespace platform {

SSOption::SSOption(QWidget* parent) : ThreedButton(parent) {
    connect(this, &QAbstractButton::clicked, this, [this] { setValue(true); });
}

void SSOption::setValue(bool on) {
    if (on == m_value) {
        return;
    }
    m_value = on;
    update();
    if (!on) {
        return;
    }
    if (QWidget* group = parentWidget()) {
        for (SSOption* other : group->findChildren<SSOption*>(Qt::FindDirectChildrenOnly)) {
            if (other != this) {
                other->setValue(false);
            }
        }
    }
    emit Click();
}

void SSOption::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(backColor()));

    QStyleOptionButton indicator;
    indicator.initFrom(this);
    indicator.state |= m_value ? QStyle::State_On : QStyle::State_Off;
    if (isDown()) {
        indicator.state |= QStyle::State_Sunken;
    }
    const int size = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &indicator, this);
    indicator.rect = QRect(1, (height() - size) / 2, size, size);
    style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &indicator, &painter, this);

    const QRect textRect = rect().adjusted(size + 5, 0, 0, 0);
    painter.setFont(font());
    threed::drawCaption(painter, textRect,
                        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                        text(), toQColor(foreColor()), isEnabled());
    if (hasFocus()) {
        QPen pen(Qt::black);
        pen.setStyle(Qt::DotLine);
        painter.setPen(pen);
        painter.drawRect(textRect.adjusted(-2, 1, -1, -2));
    }
}

}  // namespace platform
