/*
 * Holds the value in m_value and mirrors it into Qt's check state; a user's click arrives through
 * nextCheckState and takes the same setValue path as code.
 */
#include "platform/CheckBox.h"

#include <QPalette>
#include <QSignalBlocker>

namespace platform {

CheckBox::CheckBox(QWidget* parent) : Control<QCheckBox>(parent) {
    setTristate(true);
    applyColours();
}

bool CheckBox::setValue(int value) {
    if (value < Unchecked || value > Grayed) {
        return false;
    }
    if (value == m_value) {
        return true;
    }
    // Stored before Click is raised, so a handler already reads the new value.
    m_value = value;
    {
        // Qt's own state signals stay silent here; listeners get Click alone.
        const QSignalBlocker blocker(this);
        setCheckState(value == Checked  ? Qt::Checked
                      : value == Grayed ? Qt::PartiallyChecked
                                        : Qt::Unchecked);
    }
    emit Click();
    return true;
}

void CheckBox::applyColours() {
    Control<QCheckBox>::applyColours();
    QPalette p = palette();
    const QColor grey = toQColor(colour::kGrey);
    p.setColor(QPalette::Disabled, QPalette::WindowText, grey);
    p.setColor(QPalette::Disabled, QPalette::Text, grey);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, grey);
    setPalette(p);
}

void CheckBox::nextCheckState() {
    setValue(m_value == Checked ? Unchecked : Checked);
}

}  // namespace platform
