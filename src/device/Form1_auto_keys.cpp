#include "device/DeviceTableFocus.h"
#include "device/DeviceTableRules.h"
#include "device/Form1.h"
#include "store/TimeText.h"

namespace {

constexpr int kAutoKeyEnter = 13;

}  // namespace

void Form1::Option12_KeyDown(int r, int& keyCode) {
    if (keyCode == kAutoKeyEnter) {
        Combo14[r].setFocus();
    }
}

// Enter confirms the maker's settings without refilling the model list.
void Form1::Combo14_KeyDown(int r, int& keyCode) {
    if (keyCode != kAutoKeyEnter) {
        return;
    }
    Combo15[r].setFocus();
    if (const auto settings = device::tables::makerDefaults(Combo14[r].text())) {
        takeAutoSettings(r, *settings);
    }
}

// Enter confirms the model's settings but leaves the interval alone.
void Form1::Combo15_KeyDown(int r, int& keyCode) {
    if (keyCode != kAutoKeyEnter) {
        return;
    }
    Combo11[r].setFocus();
    if (const auto settings = device::tables::modelDefaults(Combo15[r].text())) {
        takeAutoSettings(r, *settings);
    }
}

void Form1::Combo15_GotFocus(int r) {
    if (store::trimBlanks(Combo15[r].text()).isEmpty()) {
        Combo15[r].clear();
    }
    device::tables::markCurrent(Combo15, r);
}

void Form1::Combo11_KeyDown(int r, int& keyCode) {
    if (keyCode == kAutoKeyEnter) {
        Text14[r].setFocus();
    }
}

void Form1::Combo16_KeyDown(int k, int& keyCode) {
    if (keyCode == kAutoKeyEnter) {
        Combo16[(k + 1) % 4].setFocus();
    }
}

// The memo is kept as typed here; the next row is chosen.
void Form1::Text14_KeyDown(int r, int& keyCode) {
    if (keyCode != kAutoKeyEnter) {
        return;
    }
    const int next = device::tables::nextRow(r);
    Option12_Click(next);
    Combo14[next].setFocus();
}
