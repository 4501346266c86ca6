/*
 * Empties the window of the previous test once an import has succeeded. It runs after the record's
 * fields have been shown and the file renamed, and resets both the controls and the globals behind
 * them. The Borg boxes are the exception to plain clearing: the protocol's step counts decide
 * which of them open for entry.
 */
#include "common/BorgEntryRules.h"
#include "common/FieldColours.h"
#include "common/MainWindowGlobals.h"
#include "common/ProtocolGlobals.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "live/RtImportFrame.h"
#include "live/RtImportPanel.h"
#include "live/TestDataFields.h"
#include "platform/Colors.h"
#include "store/ShownSeries.h"

namespace {

void importClearCaption(platform::ControlArray<platform::Label>& labels, int index) {
    // The pointer is tested because an index in the caller's range may have no label.
    if (platform::Label* label = labels.at(index)) {
        label->setCaption(QString());
    }
}

}  // namespace

namespace live {

// The imported patient has no measured data yet: its Borg boxes are open for the protocol's
// minutes with 0, and the rests, laps, speeds and graphs of an earlier test are gone.
void RtImportPanel::Import_Clear_Shown() {
    // The blocks come from the protocol globals, so these must already hold the coming test's
    // steps.
    const borg::Blocks blocks{g_Pre_Rest_Steps, g_Walk_Steps, g_Post_Rest_Steps};
    for (int i = 0; i <= 74; ++i) {
        g_Borg_Chest_Values[std::size_t(i)] = 0;
        g_Borg_Leg_Values[std::size_t(i)] = 0;
        const bool open = borg::inBlock(i, blocks);
        // Chest and leg boxes share the index i, so both open or close together.
        for (platform::TextBox* box : {&f.testData().Text10()[i], &f.testData().Text14()[i]}) {
            if (open) {
                box->setText(QStringLiteral("0"));
                box->setEnabled(true);
                box->setBackColor(platform::syscolor::kWindowBackground);
                box->setForeColor(platform::colour::kBlack);
            } else {
                // Text and background get the same grey, so a closed box looks blank.
                box->setBackColor(mainwindow::kNoValueGrey);
                box->setForeColor(mainwindow::kNoValueGrey);
                box->setText(QString());
                box->setEnabled(false);
            }
        }
    }
    f.Label65()[0].setEnabled(false);
    for (int i = 0; i <= 7; ++i) {
        f.testData().Label38()[i].setCaption(QString());
    }
    for (int i = 0; i <= 29; ++i) {
        f.testData().Combo13()[i].setText(QString());
        // The saved copy is emptied with its box, so the two still agree when they are compared
        // for changes.
        g_Saved_Test_Fields.Combo13[std::size_t(i)].clear();
    }
    for (int i = 15; i <= 132; ++i) {
        if (i != 82) {
            importClearCaption(f.Label25(), i);
        }
    }
    for (int i = 0; i <= 5; ++i) {
        if (platform::VSDraw* graph = f.evaluation().VSDraw6.at(i)) {
            graph->clear();
        }
    }
    // Row_Open_Import asks for confirmation only when this count is not 0, so a second import
    // straight after this one goes ahead unasked. It reads the count before the import, so this
    // reset doesn't affect its later tab step.
    g_Window_Samples = 0;
    g_Window_First = 0;
    f.VSDraw1()->clear();
    f.VSDraw2()->clear();
    f.VSDraw3()->clear();
    f.testData().Text2()[0].setFocus();
}

}  // namespace live
