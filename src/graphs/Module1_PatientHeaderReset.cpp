#include "graphs/Module1_TrendGraph.h"
#include "graphs/ScreenResetRules.h"
#include "longrec/Form22.h"
#include "mainwindow/Form2.h"
#include "mainwindow/MainPickLists.h"
#include "platform/Drawing.h"

namespace {

using HeaderLabels = platform::ControlArray<platform::Label>;

void headerSearchRefill(platform::ComboBox& searchField) {
    searchField.clear();
    for (const QString& field : mainwindow::historySearchFields()) {
        searchField.addItem(field);
    }
}

// Index 11 (the measuring-time caption) exists on the main window only.
void headerCaptionsReset(const HeaderLabels& header) {
    for (const auto& [index, caption] : graphs::patientHeaderCaptions()) {
        if (platform::Label* label = header.at(index)) {
            label->setCaption(caption);
        }
    }
}

void headerValuesEmpty(const HeaderLabels& values) {
    for (const int i : {6, 23, 24}) {
        values[i].setCaption(QString());
    }
}

}  // namespace

// The window is the one that asks, not the one that happens to be on screen: the long-recording
// window's header is reset even while the main window is shown over it, and the other way round.
void Module1::Patient_Header_Reset(HeaderWindow asking) {
    if (asking == HeaderWindow::LongRecording) {
        Form22& form = Forms::Form22();
        headerSearchRefill(*form.Combo6);
        headerCaptionsReset(form.Label11);
        headerValuesEmpty(form.Label17);
        return;
    }
    Form2& form = Forms::Form2();
    headerSearchRefill(*form.Combo6);
    for (platform::VSDraw* graph : {form.VSDraw1, form.VSDraw2, form.VSDraw3}) {
        graph->setAction(platform::Drawing::BeginDrawing);
    }
    form.Label42[1].setVisible(false);
    headerCaptionsReset(form.Label11);
    headerValuesEmpty(form.Label17);
    form.VSDraw1->clear();
    form.VSDraw2->clear();
}
