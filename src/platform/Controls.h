#pragma once

// Everything a window class places on itself.
#include "platform/CSSpin.h"
#include "platform/CheckBox.h"
#include "platform/ComboBox.h"
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/Frame.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Line.h"
#include "platform/ListBox.h"
#include "platform/OptionButton.h"
#include "platform/PDQComm.h"
#include "platform/PictureBox.h"
#include "platform/SSCommand.h"
#include "platform/SSFrame.h"
#include "platform/SSOption.h"
#include "platform/SSPanel.h"
#include "platform/SSTab.h"
#include "platform/Slider.h"
#include "platform/TextBox.h"
#include "platform/Timer.h"
#include "platform/VSDraw.h"
#include "platform/VSFlexGrid.h"

namespace platform {

// A control array of new controls on parent, one for each index from first to last.
template <class T>
ControlArray<T> makeControls(QWidget* parent, int first, int last) {
    ControlArray<T> array;
    for (int i = first; i <= last; ++i) {
        array.add(i, new T(parent));
    }
    return array;
}

// A control array of new controls on parent at the given indices (arrays with gaps).
template <class T>
ControlArray<T> makeControls(QWidget* parent, std::initializer_list<int> indices) {
    ControlArray<T> array;
    for (int i : indices) {
        array.add(i, new T(parent));
    }
    return array;
}

}  // namespace platform
