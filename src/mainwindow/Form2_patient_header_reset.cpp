#include "graphs/PatientHeaderLabels.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "platform/Drawing.h"

void Form2::Patient_Header_Reset() {
    history().reset();
    for (platform::VSDraw* graph : {VSDraw1, VSDraw2, VSDraw3}) {
        graph->setAction(platform::Drawing::BeginDrawing);
    }
    Label42[1].setVisible(false);
    graphs::patientHeaderCaptionsReset(Label11);
    graphs::patientHeaderValuesEmpty(Label17);
    VSDraw1->clear();
    VSDraw2->clear();
}
