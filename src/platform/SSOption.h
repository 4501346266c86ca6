#pragma once

#include "platform/ThreedButton.h"

namespace platform {

// The 3-D option button. The 3-D option buttons with the same parent form one group: at most
// one of them is true. Click is raised when an option becomes true, by the mouse, Space or code,
// and not when it already was.
class SSOption : public ThreedButton {
    Q_OBJECT
public:
    explicit SSOption(QWidget* parent = nullptr);

    bool value() const { return m_value; }
    // True clears the other options of the group first, then raises Click.
    void setValue(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_value = false;
};

}  // namespace platform
