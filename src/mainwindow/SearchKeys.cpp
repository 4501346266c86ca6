/*
 * Holds the shared key, pointer and row handling of the test-list search; the controls come in as
 * arguments, so no window is named here.
 */
#include "mainwindow/SearchKeys.h"

#include <QtGlobal>

#include "common/HistorySearch.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/KeyCodes.h"

namespace mainwindow {

void searchCriterionKeyPress(int& KeyAscii) {
    // The key code is passed by reference, and setting it to 0 is what drops the key.
    KeyAscii = 0;
    platform::Beep();
}

void searchDigitKeyPress(int& KeyAscii) {
    // Codes below 32 pass, so control keys such as Backspace (8) still work.
    if (KeyAscii >= 32 && (KeyAscii < '0' || KeyAscii > '9')) {
        KeyAscii = 0;
        platform::Beep();
    }
}

void searchDateKeyDown(int KeyCode, platform::ComboBox& date, platform::SSCommand& start) {
    if (KeyCode == platform::keys::kEnter) {
        date.setBackColor(platform::colour::kWhite);
        start.setFocus();
    }
}

void searchValueFit(platform::ComboBox& value) {
    const QString text = fitPickText(value.text());
    // A text that already fits is not written back, which leaves the box untouched.
    if (text != value.text()) {
        value.setText(text);
    }
}

int gridPointerMoved(double Y, platform::Label& sortSwitch) {
    sortSwitch.setBackColor(platform::syscolor::kButtonFace);
    return qRound(Y);
}

void paintListRow(platform::VSFlexGrid& grid, int row, std::uint32_t colour) {
    // Column 0 keeps its own colour.
    for (int c = 11; c >= 1; --c) {
        grid.setCellBackColorAt(row, c, colour);
    }
}

}  // namespace mainwindow
