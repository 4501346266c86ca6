#pragma once

#include <QCheckBox>
#include <QString>

#include "platform/Control.h"

namespace platform {

// The check box with three states: 0 clear, 1 ticked, 2 greyed. The user's click and Space
// switch between 0 and 1 (a greyed box becomes ticked); code may set any of the three. Click is
// raised whenever the value changes, by the user or by code.
class CheckBox : public Control<QCheckBox> {
    Q_OBJECT
public:
    enum Value { Unchecked = 0, Checked = 1, Grayed = 2 };

    explicit CheckBox(QWidget* parent = nullptr);

    int value() const { return m_value; }
    // False, with nothing changed, for a value outside 0 to 2.
    bool setValue(int value);
    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

signals:
    void Click();

protected:
    void nextCheckState() override;
    // The whole control takes a press, not only its box and caption: a wide control with a short
    // caption answers where the clinician aims, at its middle.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    // A disabled box shows its caption greyed, whatever its fore colour.
    void applyColours() override;

private:
    int m_value = Unchecked;
};

}  // namespace platform
