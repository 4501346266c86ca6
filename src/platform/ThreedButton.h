#pragma once

#include <QAbstractButton>
#include <QString>

#include "platform/Control.h"
#include "platform/ThreedInput.h"

namespace platform {

// The event side shared by the 3-D command and option buttons: mouse, hover and leave, focus
// and key events. Each button decides itself when it raises Click.
class ThreedButton : public Control<QAbstractButton> {
    Q_OBJECT
public:
    explicit ThreedButton(QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

signals:
    void Click();
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void MouseEnter();
    void MouseLeave();
    void GotFocus();
    void LostFocus();
    // A handler that sets the code to 0 drops the key.
    void KeyDown(int& keyCode, int shift);
    void KeyPress(int& keyAscii);

protected:
    void applyColours() override { update(); }
    // A key that the KeyDown and KeyPress handlers let through.
    virtual void acceptKey(QKeyEvent* event);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_hovered = false;
    threed::FocusEvents m_focusEvents;
};

}  // namespace platform
