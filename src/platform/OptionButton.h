#pragma once

#include <QRadioButton>
#include <QString>
#include <memory>

#include "platform/Control.h"
#include "platform/ThreedInput.h"

class QPainter;
class QStyleOptionButton;

namespace platform {

// The option button. The option buttons with the same parent form one group: setting one true
// clears the others. Click is raised when an option becomes true, by the user (a click, Space,
// an arrow key moving through the group) or by code, and not when it becomes false or already
// was true. The graphical style draws it as a button, pressed while true, in its back colour.
class OptionButton : public Control<QRadioButton> {
    Q_OBJECT
public:
    enum Style { Standard = 0, Graphical = 1 };

    explicit OptionButton(QWidget* parent = nullptr);
    ~OptionButton() override;

    bool value() const { return m_value; }
    void setValue(bool on);
    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    int style() const { return m_style; }
    void setStyle(int style);

signals:
    void Click();
    void GotFocus();
    void LostFocus();
    // A handler that sets the code to 0 drops the key.
    void KeyDown(int& keyCode, int shift);
    void KeyPress(int& keyAscii);
    void MouseMove(int button, int shift, double x, double y);

protected:
    void nextCheckState() override;
    // The whole control takes a press, not only its box and caption: a wide control with a short
    // caption answers where the clinician aims, at its middle.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Moves to the next (or previous) option of the group that can take it, and chooses it.
    void moveInGroup(int step);
    void paintLook(QPainter& painter, const QStyleOptionButton& option);

    struct Kept;

    bool m_value = false;
    int m_style = Standard;
    threed::FocusEvents m_focusEvents;
    std::unique_ptr<Kept> m_kept;
};

}  // namespace platform
