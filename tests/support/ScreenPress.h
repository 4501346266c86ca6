#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

// A clinician's hand on the screen: every press lands on the widget that the screen shows at
// the aimed point (QApplication::widgetAt), after the pointer has moved there. A control that
// is hidden, has no size, lies outside its window or is covered by another control fails the
// test and receives nothing.
namespace testsupport {

// Press and release at the control's centre, or at a point of it (a grid cell, a graph).
bool click(QWidget& control, Qt::MouseButton button = Qt::LeftButton);
bool clickAt(QWidget& control, QPoint local, Qt::MouseButton button = Qt::LeftButton);
bool doubleClick(QWidget& control);
bool doubleClickAt(QWidget& control, QPoint local);
// A held press: down at the control's centre, later up where it went down.
bool pressDown(QWidget& control);
bool releaseUp(QWidget& control);
// The pointer comes onto the control (hover looks, read-outs).
bool hover(QWidget& control);
bool hoverAt(QWidget& control, QPoint local);

// Keys go to the control that has the keyboard focus, as typed.
void typeText(const QString& text);
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Clicks the control to give it the focus, then types.
bool typeInto(QWidget& control, const QString& text);
// Clicks the control, then the input method commits the text, as Japanese comes into a field.
void typeByInputMethod(QWidget& control, const QString& text);

}  // namespace testsupport
