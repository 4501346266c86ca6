/*
 * Runs a radio button whose group rule and value are kept here instead of by Qt. Clicks, arrow
 * keys and calls from code all end in setValue, which clears the siblings, updates Qt's checked
 * state silently and raises Click last. Painting goes through kept pixels when the button has an
 * opaque solid back, and straight to the widget otherwise.
 */
#include "platform/OptionButton.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <cstdint>

#include "platform/KeptPixels.h"
#include "platform/KeyEvents.h"
#include "platform/ThreedInput.h"

namespace platform {

// The look is the key of the kept pixels: whatever newly affects the drawing must also become a
// member here, or a change of it would go unnoticed in the comparison.
struct OptionButton::Kept {
    // Everything the style's paint of the button depends on besides the widget-wide look.
    struct Look {
        WidgetLook widget;
        std::uint32_t state = 0;
        QString text;
        qint64 icon = 0;
        QSize iconSize;
        int style = Standard;

        bool operator==(const Look&) const = default;
    };

    KeptPixels<Look> pixels;
};

OptionButton::OptionButton(QWidget* parent) : Control<QRadioButton>(parent) {
    // Qt's own exclusivity would refuse to uncheck the checked option, so setValue(false) would
    // leave m_value and the checked state apart.
    setAutoExclusive(false);
    // Without tracking, moves would arrive only while a mouse button is held.
    setMouseTracking(true);
    applyColours();
}

// Defined here because the unique_ptr needs the complete Kept to delete it.
OptionButton::~OptionButton() = default;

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
        // Siblings are cleared first and raise nothing, so a Click handler finds this option as
        // the only true one. With A true, B.setValue(true) clears A, sets B and raises one Click,
        // from B.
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
        // Holds back Qt's toggled signal; the scope must close before Click, which the blocker
        // would silence too.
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

// Qt calls this on a click in place of toggling, so clicking a true option leaves it true.
void OptionButton::nextCheckState() {
    setValue(true);
}

void OptionButton::moveInGroup(int step) {
    QWidget* group = parentWidget();
    if (!group) {
        return;
    }
    // The order is that of the parent's child list, not of positions on screen.
    const QList<OptionButton*> options =
        group->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly);
    const qsizetype n = options.size();
    const qsizetype at = options.indexOf(this);
    for (qsizetype i = 1; i < n; ++i) {
        // Adding n before the second remainder keeps the index from going negative: at 0 of 3 with
        // step -1 gives -1, then 2, the last option. Since i stops at n - 1, this option itself is
        // never tried.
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
            // Arrows are kept from QRadioButton, which has its own handling of them; Space goes on
            // to it and comes back through nextCheckState.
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

void OptionButton::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    if (m_style == Standard) {
        initStyleOption(&option);
    } else {
        option.initFrom(this);
        option.text = text();
        // isDown shows the button pressed while the mouse holds it, before the value changes.
        option.state |=
            (m_value || isDown()) ? QStyle::State_On | QStyle::State_Sunken : QStyle::State_Raised;
    }
    QPainter painter(this);
    // Only a button on its own solid back colour can be copied: elsewhere its edges blend with
    // what lies beneath.
    const QBrush back = palette().brush(backgroundRole());
    if (!autoFillBackground() || back.style() != Qt::SolidPattern || !back.isOpaque()) {
        m_kept.reset();
        paintLook(painter, option);
        return;
    }
    if (!m_kept) {
        m_kept = std::make_unique<Kept>();
    }
    const Kept::Look look{WidgetLook(*this), std::uint32_t(option.state),
                          option.text,       option.icon.cacheKey(),
                          option.iconSize,   m_style};
    m_kept->pixels.paint(painter, *this, rect(), look, [this, &option, &back](QPainter& p) {
        // Repeats what a painter opened on the widget starts with, its filled back, pen and font,
        // so that the kept picture matches a direct paint.
        p.fillRect(rect(), back);
        p.setPen(QPen(palette().brush(foregroundRole()), 1));
        p.setBackground(back);
        p.setFont(font());
        paintLook(p, option);
    });
}

void OptionButton::paintLook(QPainter& painter, const QStyleOptionButton& option) {
    // Qualified because the class's own style() returns the style number and hides the widget's.
    QWidget::style()->drawControl(
        m_style == Standard ? QStyle::CE_RadioButton : QStyle::CE_PushButton, &option, &painter,
        this);
}

}  // namespace platform
