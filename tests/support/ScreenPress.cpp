#include "ScreenPress.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <QWidget>
#include <utility>

#include "Reachability.h"

namespace testsupport {

namespace {

// The widget the screen shows at the control's point, when that is the control or a part of
// it; otherwise the test fails with what is there instead.
QWidget* aimAt(QWidget& control, QPoint local) {
    QApplication::processEvents();
    if (!control.isVisible()) {
        ADD_FAILURE() << reach::describe(control).toStdString() << " is not shown";
        return nullptr;
    }
    if (control.width() <= 0 || control.height() <= 0 || !control.rect().contains(local)) {
        ADD_FAILURE() << reach::describe(control).toStdString() << " has no room at " << local.x()
                      << "," << local.y();
        return nullptr;
    }
    const QPoint global = control.mapToGlobal(local);
    QWidget* found = QApplication::widgetAt(global);
    for (const QWidget* w = found; w; w = w->parentWidget()) {
        if (w == &control) {
            return found;
        }
    }
    ADD_FAILURE() << reach::describe(control).toStdString() << " is covered by "
                  << (found ? reach::describe(*found).toStdString() : std::string("nothing"));
    return nullptr;
}

QWidget* moveOnto(QWidget& control, QPoint local, QPoint* there) {
    QWidget* found = aimAt(control, local);
    if (found) {
        *there = found->mapFromGlobal(control.mapToGlobal(local));
        QTest::mouseMove(found, *there);
    }
    return found;
}

// Where a held press went down, so that it comes up on the same widget.
QWidget* heldOn = nullptr;
QPoint heldAt;

}  // namespace

bool clickAt(QWidget& control, QPoint local, Qt::MouseButton button) {
    QPoint there;
    QWidget* found = moveOnto(control, local, &there);
    if (!found) {
        return false;
    }
    QTest::mouseClick(found, button, Qt::NoModifier, there);
    return true;
}

bool click(QWidget& control, Qt::MouseButton button) {
    return clickAt(control, control.rect().center(), button);
}

bool doubleClickAt(QWidget& control, QPoint local) {
    QPoint there;
    QWidget* found = moveOnto(control, local, &there);
    if (!found) {
        return false;
    }
    // A double click is a click, then the second press that the system reports as double.
    QTest::mouseClick(found, Qt::LeftButton, Qt::NoModifier, there);
    QTest::mouseDClick(found, Qt::LeftButton, Qt::NoModifier, there);
    return true;
}

bool doubleClick(QWidget& control) {
    return doubleClickAt(control, control.rect().center());
}

bool pressDown(QWidget& control) {
    QPoint there;
    QWidget* found = moveOnto(control, control.rect().center(), &there);
    if (!found) {
        return false;
    }
    QTest::mousePress(found, Qt::LeftButton, Qt::NoModifier, there);
    heldOn = found;
    heldAt = there;
    return true;
}

bool releaseUp(QWidget& control) {
    if (!heldOn) {
        ADD_FAILURE() << reach::describe(control).toStdString() << " was not held";
        return false;
    }
    // Let go first: the release's click may open a window whose show holds a press of its own.
    QTest::mouseRelease(std::exchange(heldOn, nullptr), Qt::LeftButton, Qt::NoModifier, heldAt);
    return true;
}

bool hoverAt(QWidget& control, QPoint local) {
    QPoint there;
    return moveOnto(control, local, &there) != nullptr;
}

bool hover(QWidget& control) {
    return hoverAt(control, control.rect().center());
}

void typeText(const QString& text) {
    QWidget* focused = QApplication::focusWidget();
    if (!focused) {
        ADD_FAILURE() << "no control has the keyboard focus for \"" << text.toStdString() << "\"";
        return;
    }
    QTest::keyClicks(focused, text);
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* focused = QApplication::focusWidget();
    if (!focused) {
        ADD_FAILURE() << "no control has the keyboard focus for key " << key;
        return;
    }
    QTest::keyClick(focused, key, modifiers);
}

bool typeInto(QWidget& control, const QString& text) {
    if (!click(control)) {
        return false;
    }
    typeText(text);
    return true;
}

void typeByInputMethod(QWidget& control, const QString& text) {
    ASSERT_TRUE(click(control));
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(focused, &commit);
}

}  // namespace testsupport
