#include "device/DeviceTableFocus.h"
#include "device/DeviceTableRules.h"
#include "device/Form1.h"
#include "platform/Colors.h"
#include "store/TimeText.h"

namespace {

constexpr int kByHandEnter = 13;

}  // namespace

// Enter walks a row from left to right and from its memo on to the next row.
void Form1::Option2_KeyDown(int i, int& keyCode) {
    if (keyCode == kByHandEnter) {
        Combo3[i].setFocus();
    }
}

void Form1::Combo3_KeyDown(int i, int& keyCode) {
    if (keyCode == kByHandEnter) {
        Combo3_Click(i);
        Combo4[i].setFocus();
    }
}

// Enter confirms the maker's settings but keeps the model list and the live link's format.
void Form1::Combo4_KeyDown(int i, int& keyCode) {
    if (keyCode != kByHandEnter) {
        return;
    }
    Combo5[i].setFocus();
    if (const auto settings = device::tables::makerDefaults(Combo4[i].text())) {
        takeByHandSettings(i, *settings);
    }
}

// Enter confirms the model's settings but leaves the interval alone.
void Form1::Combo5_KeyDown(int i, int& keyCode) {
    if (keyCode != kByHandEnter) {
        return;
    }
    Combo1[i].setFocus();
    if (const auto settings = device::tables::modelDefaults(Combo5[i].text())) {
        takeByHandSettings(i, *settings);
    }
}

// A row without a model offers none until a maker is chosen.
void Form1::Combo5_GotFocus(int i) {
    if (store::trimBlanks(Combo5[i].text()).isEmpty()) {
        Combo5[i].clear();
    }
    device::tables::markCurrent(Combo5, i);
}

void Form1::Combo1_KeyDown(int i, int& keyCode) {
    if (keyCode == kByHandEnter) {
        Text4[i].setFocus();
    }
}

void Form1::Combo6_KeyDown(int k, int& keyCode) {
    if (keyCode == kByHandEnter) {
        Combo6[(k + 1) % 4].setFocus();
    }
}

void Form1::Text4_GotFocus(int i) {
    for (const auto& [k, memo] : Text4) {
        memo->setMaxLength(device::tables::kMemoBytes);
    }
    device::tables::markCurrent(Text4, i);
}

// The memo must fit the 30 bytes it is stored in.
void Form1::Text4_KeyDown(int i, int& keyCode) {
    if (keyCode != kByHandEnter) {
        return;
    }
    Text4[i].setText(device::tables::cutMemo(Text4[i].text()));
    const int next = device::tables::nextRow(i);
    Option2_Click(next);
    Combo3[next].setFocus();
}

void Form1::Text4_LostFocus(int i) {
    Text4[i].setText(device::tables::cutMemo(Text4[i].text()));
    device::tables::markLeft(Text4[i], Option2[i]);
}
