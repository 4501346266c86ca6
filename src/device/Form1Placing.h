#pragma once

#include <QStringList>
#include <QWidget>

#include "platform/ComboBox.h"
#include "platform/Label.h"

// How the registry window's pages put their controls in place.
namespace device {

// Reparenting hides a widget: a control moved onto its page or frame is shown again there.
inline void placeShown(QWidget& control, QWidget* parent) {
    control.setParent(parent);
    control.show();
}

// A one-line caption of the page, such as a column heading; it grows to its text rather than
// wrap.
inline platform::Label* placeLabel(QWidget* parent, const QString& caption, int left, int top,
                                   int width) {
    auto* label = new platform::Label(parent);
    label->setCaption(caption);
    label->setGeometryTwips(left, top, width, 255);
    label->setAutoSize(true);
    return label;
}

}  // namespace device
