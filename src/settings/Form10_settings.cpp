#include "common/ParamWindowSettings.h"
#include "settings/Form10.h"
#include "settings/ParamLoadControls.h"

void Form10::showPickListRows(const QStringList& rows) {
    if (!List3->holdsOnly(rows)) {
        List3->clear();
        List3->addItems(rows);
    }
}

void Form10::showPickListChoice(int list) {
    settings::selectOption(Option2, list);
}

namespace common {

ParamWindowSettings& paramWindow() {
    return Forms::Form10();
}

}  // namespace common
