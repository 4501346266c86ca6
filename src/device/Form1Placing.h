#pragma once

#include <QStringList>
#include <QWidget>

#include "platform/ComboBox.h"

// How the registry window's pages put their controls in place.
namespace device {

// Reparenting hides a widget: a control moved onto its page or frame is shown again there.
inline void placeShown(QWidget& control, QWidget* parent) {
    control.setParent(parent);
    control.show();
}

// The items of a fixed list, in order.
inline void addListItems(platform::ComboBox& combo, const QStringList& items) {
    for (const QString& item : items) {
        combo.addItem(item);
    }
}

}  // namespace device
