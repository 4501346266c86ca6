/*
 * Resets the history page first, then gives all three graphs BeginDrawing, hides Label42[1],
 * empties the patient header's captions and values, and last clears VSDraw1 and VSDraw2.
 */
#include "graphs/GraphPanel.h"
#include "graphs/PatientHeaderLabels.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "platform/Drawing.h"

void Form2::Patient_Header_Reset() {
    history().reset();
    for (platform::VSDraw* graph : {graph().VSDraw1, graph().VSDraw2, graph().VSDraw3}) {
        graph->setAction(platform::Drawing::BeginDrawing);
    }
    Label42[1].setVisible(false);
    graphs::patientHeaderCaptionsReset(Label11);
    graphs::patientHeaderValuesEmpty(Label17);
    graph().VSDraw1->clear();
    graph().VSDraw2->clear();
}
