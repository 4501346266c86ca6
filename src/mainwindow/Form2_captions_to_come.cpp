#include "common/ListFileCaption.h"
#include "graphs/ScreenResetRules.h"
#include "mainwindow/Form2.h"
#include "store/TestSave.h"

// Every opening of a test writes the patient header's captions, which the window's first
// showing leaves empty; an opening from the history list writes the kind of the shown test and
// the row and name it was opened from, of which the row's head is the same for every one.
std::vector<std::pair<platform::Label*, QString>> Form2::captionsToCome() {
    std::vector<std::pair<platform::Label*, QString>> captions;
    for (const auto& [index, caption] : graphs::patientHeaderCaptions()) {
        if (platform::Label* label = Label11.at(index)) {
            captions.emplace_back(label, caption);
        }
    }
    if (platform::Label* kind = Label23.at(5)) {
        captions.emplace_back(kind, store::shownKindCaption(store::ShownKind::Stored));
    }
    for (const int i : {7, 8}) {
        if (platform::Label* opened = Label59.at(i)) {
            captions.emplace_back(opened, mainwindow::listFileCaption(1, QString()));
        }
    }
    return captions;
}
