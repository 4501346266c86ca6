#include "graphs/Module1_TrendGraph.h"
#include "graphs/ScreenResetRules.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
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

void Form22::Patient_Header_Reset() {
    headerSearchRefill(*listPage().Combo6);
    headerCaptionsReset(Label11);
    headerValuesEmpty(Label17);
}

void Form2::Patient_Header_Reset() {
    history().reset();
    for (platform::VSDraw* graph : {VSDraw1, VSDraw2, VSDraw3}) {
        graph->setAction(platform::Drawing::BeginDrawing);
    }
    Label42[1].setVisible(false);
    headerCaptionsReset(Label11);
    headerValuesEmpty(Label17);
    VSDraw1->clear();
    VSDraw2->clear();
}

// The window is the one that asks, not the one that happens to be on screen: the long-recording
// window's header is reset even while the main window is shown over it, and the other way round.
void Module1::Patient_Header_Reset(HeaderWindow asking) {
    if (asking == HeaderWindow::LongRecording) {
        Forms::Form22().Patient_Header_Reset();
    } else {
        Forms::Form2().Patient_Header_Reset();
    }
}
