#pragma once

#include <QString>

#include "platform/Controls.h"

namespace common {

// A window makes its control arrays part by part: an element it does not have yet has nothing of
// a previous test to show, so a reset passes over it.
template <class T, class Action>
void eachMade(const platform::ControlArray<T>& array, int first, int last, Action action) {
    for (int i = first; i <= last; ++i) {
        if (T* control = array.at(i)) {
            action(*control);
        }
    }
}

inline void emptyCaptions(const platform::ControlArray<platform::Label>& labels, int first,
                          int last) {
    eachMade(labels, first, last, [](platform::Label& label) { label.setCaption(QString()); });
}

inline void emptyTexts(const platform::ControlArray<platform::TextBox>& boxes, int first,
                       int last) {
    eachMade(boxes, first, last, [](platform::TextBox& box) { box.setText(QString()); });
}

inline void emptyCombos(const platform::ControlArray<platform::ComboBox>& combos, int first,
                        int last) {
    eachMade(combos, first, last, [](platform::ComboBox& combo) { combo.setText(QString()); });
}

}  // namespace common
