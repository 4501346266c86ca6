// The choice of the formula box that the reference-distance keypad types into.
#include "settings/Form10.h"

void Form10::connectFormulaChoice() {
    Option21.connectEach(&platform::OptionButton::Click, [this](int i) { Option21_Click(i); });
}

void Form10::Option21_Click(int Index) {
    Text3->setEnabled(Index == 0);
    Text2->setEnabled(Index == 1);
}
