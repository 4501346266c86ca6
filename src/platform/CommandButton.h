#pragma once

#include <QPushButton>
#include <QString>

#include "platform/Control.h"
#include "platform/ThreedInput.h"

class QShortcut;

namespace platform {

// The command button. Click is raised by a click, by Space or Enter while it has the focus, and
// by click() from code. The standard style keeps the system look; the graphical style shows
// the back colour. The default button is pressed by Enter anywhere in its window (except in a
// multi-line text box), the cancel button by Esc.
class CommandButton : public Control<QPushButton> {
    Q_OBJECT
public:
    enum Style { Standard = 0, Graphical = 1 };

    explicit CommandButton(QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    int style() const { return m_style; }
    void setStyle(int style);
    bool isDefault() const { return m_default != nullptr; }
    void setDefault(bool on);
    bool isCancel() const { return m_cancel != nullptr; }
    void setCancel(bool on);

signals:
    void Click();
    void GotFocus();
    void LostFocus();
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);

protected:
    void applyColours() override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QShortcut* windowKey(const QKeySequence& key);

    int m_style = Standard;
    QShortcut* m_default = nullptr;
    QShortcut* m_defaultEnter = nullptr;
    QShortcut* m_cancel = nullptr;
    threed::FocusEvents m_focusEvents;
};

}  // namespace platform
