#include "graphs/Module1_TrendGraph.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "mainwindow/Form2.h"
#include "mainwindow/MainPickLists.h"
#include "mainwindow/ScreenResets.h"

void Form22::Patient_Header_Reset() {
    platform::ComboBox& searchField = *listPage().Combo6;
    searchField.clear();
    for (const QString& field : mainwindow::historySearchFields()) {
        searchField.addItem(field);
    }
    dataPage().Header_Reset();
}

// The window is the one that asks, not the one that happens to be on screen: the long-recording
// window's header is reset even while the main window is shown over it, and the other way round.
void Module1::Patient_Header_Reset(HeaderWindow asking) {
    if (asking == HeaderWindow::LongRecording) {
        Forms::Form22().Patient_Header_Reset();
    } else {
        Forms::Form2().resets().Patient_Header_Reset();
    }
}
