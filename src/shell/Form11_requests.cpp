#include "shell/Form11.h"

#include "common/LauncherRequests.h"

void Form11::Result_Labels_Hide() {
    for (platform::Label* label : {Label15.at(10), Label17.at(46)}) {
        if (label) {
            label->setVisible(false);
        }
    }
}

void Form11::Result_Labels_Dash() {
    for (const int i : {40, 85, 86, 22}) {
        if (platform::Label* label = Label17.at(i)) {
            label->setCaption(QStringLiteral("---"));
        }
    }
}

namespace launcher {

bool Loaded() {
    return Forms::Form11_Loaded();
}

platform::ControlArray<platform::Label>& Label15() {
    return Forms::Form11().Label15;
}

platform::ControlArray<platform::Label>& Label17() {
    return Forms::Form11().Label17;
}

void Result_Labels_Hide() {
    Forms::Form11().Result_Labels_Hide();
}

void Result_Labels_Dash() {
    Forms::Form11().Result_Labels_Dash();
}

void Adapter_Reset_Start() {
    Forms::Form11().Timer6->setEnabled(true);
}

}  // namespace launcher
