#include "longrec/DataPage.h"
#include "platform/Colors.h"

using longrec::DataPage;

// The buttons of the test-data sheet light up under the pointer and rest once it moves onto the
// sheet between them.
void DataPage::Command4_MouseMove(int Index) {
    Command4[Index].setBackColor(platform::colour::kLightGrey);
}

void DataPage::SSTab4_MouseMove() {
    for (const int i : {0, 1}) {
        Command4[i].setBackColor(platform::syscolor::kButtonFace);
    }
    for (platform::CommandButton* button : {Command1, Command5, Command11, Command14}) {
        button->setBackColor(platform::syscolor::kButtonFace);
    }
}
