/*
 * Empties the patient header after the history page, returning the header captions to their reset
 * state and emptying the values beside them.
 */
#include "graphs/GraphPanel.h"
#include "graphs/PatientHeaderLabels.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/ScreenResets.h"
#include "platform/Drawing.h"

namespace mainwindow {

void ScreenResets::Patient_Header_Reset() {
    f.history().reset();
    for (platform::VSDraw* graph : {f.graph().VSDraw1, f.graph().VSDraw2, f.graph().VSDraw3}) {
        graph->setAction(platform::Drawing::BeginDrawing);
    }
    f.Label42[1].setVisible(false);
    graphs::patientHeaderCaptionsReset(f.Label11);
    graphs::patientHeaderValuesEmpty(f.Label17);
    // Only two of the three drawings are cleared here; Analysis_Displays_Reset clears all three.
    f.graph().VSDraw1->clear();
    f.graph().VSDraw2->clear();
}

}  // namespace mainwindow
