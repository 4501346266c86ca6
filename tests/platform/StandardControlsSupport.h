#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>

// A shown, active window to put the standard controls on, so that focus and keys behave as
// they do for the user.
class StandardControls : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        window->resize(600, 400);
    }
    void showWindow() {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // Keys go where the user's keys go: to the widget that has the focus.
    static void typeInto(QWidget* control, const QString& text) {
        control->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
    static void pressKey(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        control->setFocus();
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // A pointer move with no button held, straight to the widget (and on to its container when
    // it does not take it), whatever the pointer did in earlier tests.
    static void moveMouse(QWidget* widget, const QPoint& at) {
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }

    std::unique_ptr<QWidget> window;
};

// The events of a control as short words, in the order they came.
class EventLog {
public:
    void add(const QString& entry) { m_entries.append(entry); }
    int count(const QString& entry) const { return static_cast<int>(m_entries.count(entry)); }
    void clear() { m_entries.clear(); }
    std::string str() const { return m_entries.join(", ").toStdString(); }

private:
    QStringList m_entries;
};
