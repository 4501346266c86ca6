#include "platform/OptionButton.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/KeyEvents.h"
#include "platform/ThreedInput.h"

namespace platform {

OptionButton::OptionButton(QWidget* parent) : Control<QRadioButton>(parent) {
    setAutoExclusive(false);
    setMouseTracking(true);
    applyColours();
}

void OptionButton::mouseMoveEvent(QMouseEvent* event) {
    emit MouseMove(threed::mouseButtonCode(event->buttons()), threed::shiftCode(event->modifiers()),
                   threed::twipsX(event), threed::twipsY(event));
    QRadioButton::mouseMoveEvent(event);
    // The move is the button's own: the frame beneath never hears it.
    event->accept();
}

void OptionButton::setValue(bool on) {
    if (on == m_value) {
        return;
    }
    if (on) {
        if (QWidget* group = parentWidget()) {
            for (OptionButton* other :
                 group->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly)) {
                if (other != this) {
                    other->setValue(false);
                }
            }
        }
    }
    m_value = on;
    {
        const QSignalBlocker blocker(this);
        setChecked(on);
    }
    update();
    if (on) {
        emit Click();
    }
}

void OptionButton::setStyle(int style) {
    m_style = style == Graphical ? Graphical : Standard;
    update();
}

void OptionButton::nextCheckState() {
    setValue(true);
}

void OptionButton::moveInGroup(int step) {
    QWidget* group = parentWidget();
    if (!group) {
        return;
    }
    const QList<OptionButton*> options =
        group->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly);
    const qsizetype n = options.size();
    const qsizetype at = options.indexOf(this);
    for (qsizetype i = 1; i < n; ++i) {
        OptionButton* next = options.at(((at + step * i) % n + n) % n);
        if (next->isVisible() && next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            next->setValue(true);
            return;
        }
    }
}

void OptionButton::keyPressEvent(QKeyEvent* event) {
    keys::route(
        this, event, [this](int& code, int shift) { emit KeyDown(code, shift); },
        [this](int& ascii) { emit KeyPress(ascii); },
        [this](QKeyEvent* key) {
            switch (key->key()) {
                case Qt::Key_Down:
                case Qt::Key_Right:
                    moveInGroup(1);
                    break;
                case Qt::Key_Up:
                case Qt::Key_Left:
                    moveInGroup(-1);
                    break;
                default:
                    QRadioButton::keyPressEvent(key);
                    break;
            }
        });
}

void OptionButton::focusInEvent(QFocusEvent* event) {
    QRadioButton::focusInEvent(event);
    if (m_focusEvents.raises(event)) {
        emit GotFocus();
    }
}

void OptionButton::focusOutEvent(QFocusEvent* event) {
    QRadioButton::focusOutEvent(event);
    if (m_focusEvents.raises(event)) {
        emit LostFocus();
    }
}

void OptionButton::paintEvent(QPaintEvent* event) {
    if (m_style == Standard) {
        QRadioButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.text = text();
    option.state |=
        (m_value || isDown()) ? QStyle::State_On | QStyle::State_Sunken : QStyle::State_Raised;
    painter.drawControl(QStyle::CE_PushButton, option);
}

}  // namespace platform
