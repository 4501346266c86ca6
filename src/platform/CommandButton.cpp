/*
 * Adds to a push button the events and properties the windows use. Mouse and focus handlers turn
 * Qt events into signals, with positions in twips, while Click follows Qt's own clicked signal.
 * The default and cancel properties are window-wide shortcuts that call click(), so a key press
 * takes the same path as a mouse click.
 */
#include "platform/CommandButton.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QShortcut>

#include "platform/ThreedInput.h"

namespace platform {

namespace {
double twips(double pixels) {
    return pixels * kTwipsPerPixel;
}
}  // namespace

CommandButton::CommandButton(QWidget* parent) : Control<QPushButton>(parent) {
    setAutoDefault(true);  // Enter presses the button that has the focus
    // Without tracking, Qt sends moves only while a button is held, and MouseMove would miss the
    // rest.
    setMouseTracking(true);
    connect(this, &QAbstractButton::clicked, this, &CommandButton::Click);
}

void CommandButton::setStyle(int style) {
    // A number other than Graphical counts as Standard.
    m_style = style == Graphical ? Graphical : Standard;
    applyColours();
}

// The base class keeps the colours before it calls this, so those set under the standard style are
// not lost: setStyle(Graphical) shows them later.
void CommandButton::applyColours() {
    if (m_style == Graphical) {
        Control<QPushButton>::applyColours();
        return;
    }
    setPalette(QPalette());
    setAutoFillBackground(false);
}

// The button is the shortcut's parent, so the shortcut goes with it. click() does nothing on a
// disabled button.
QShortcut* CommandButton::windowKey(const QKeySequence& key) {
    auto* shortcut = new QShortcut(key, this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &QAbstractButton::click);
    return shortcut;
}

void CommandButton::setDefault(bool on) {
    // The shortcuts themselves are the state. A second one for the same key would make it
    // ambiguous, and Qt would then activate neither.
    if (on == isDefault()) {
        return;
    }
    if (on) {
        // Qt tells the main Enter key (Key_Return) from the keypad's (Key_Enter), so each needs a
        // shortcut.
        m_default = windowKey(QKeySequence(Qt::Key_Return));
        m_defaultEnter = windowKey(QKeySequence(Qt::Key_Enter));
        return;
    }
    delete m_default;
    delete m_defaultEnter;
    // isDefault() tests this pointer, so it must be cleared after the delete.
    m_default = nullptr;
    m_defaultEnter = nullptr;
}

void CommandButton::setCancel(bool on) {
    if (on == isCancel()) {
        return;
    }
    if (on) {
        m_cancel = windowKey(QKeySequence(Qt::Key_Escape));
        return;
    }
    delete m_cancel;
    m_cancel = nullptr;
}

void CommandButton::focusInEvent(QFocusEvent* event) {
    QPushButton::focusInEvent(event);
    if (m_focusEvents.raises(event)) {
        emit GotFocus();
    }
}

void CommandButton::focusOutEvent(QFocusEvent* event) {
    QPushButton::focusOutEvent(event);
    if (m_focusEvents.raises(event)) {
        emit LostFocus();
    }
}

void CommandButton::mousePressEvent(QMouseEvent* event) {
    emit MouseDown(threed::mouseButtonCode(event->button()), threed::shiftCode(event->modifiers()),
                   twips(event->position().x()), twips(event->position().y()));
    QPushButton::mousePressEvent(event);
}

void CommandButton::mouseMoveEvent(QMouseEvent* event) {
    // A move event's button() is always none; the held buttons are in buttons().
    emit MouseMove(threed::mouseButtonCode(event->buttons()), threed::shiftCode(event->modifiers()),
                   twips(event->position().x()), twips(event->position().y()));
    QPushButton::mouseMoveEvent(event);
    // The move is the button's own: the frame beneath never hears it.
    event->accept();
}

// MouseUp comes before the Click of the release.
void CommandButton::mouseReleaseEvent(QMouseEvent* event) {
    emit MouseUp(threed::mouseButtonCode(event->button()), threed::shiftCode(event->modifiers()),
                 twips(event->position().x()), twips(event->position().y()));
    QPushButton::mouseReleaseEvent(event);
}

}  // namespace platform
