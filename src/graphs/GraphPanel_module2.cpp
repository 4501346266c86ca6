/*
 * Puts the graph page back to its empty state by blanking read-outs, graphs and test-data fields
 * and disabling some of its controls.
 */
#include "graphs/GraphFrame.h"
#include "graphs/Module2_GraphPanel.h"

#include "common/TestDataCheck.h"
#include "graphs/GraphPanel.h"
#include "graphs/TestDataFields.h"

void graphs::GraphPanel::Graph_Panel_Clear() {
    for (const int i : {0, 1, 2, 3, 8, 9, 10, 13}) {
        Label19[i].setCaption(QString());
    }
    SSPanel14->setCaption(QString());
    SSPanel13->setCaption(QString());
    f.Label50()[45].setCaption(QString());
    f.SSCommand6()[0].setEnabled(false);
    f.SSCommand6()[4].setEnabled(false);
    // VSDraw3 is cleared below but keeps its enabled state. The two graphs switched off here are
    // switched on again by WT_Make_Graph2 while g_Plot_X_Built is 0.
    for (platform::VSDraw* draw : {VSDraw1, VSDraw2}) {
        draw->setEnabled(false);
    }
    for (platform::VSDraw* draw : {VSDraw1, VSDraw2, VSDraw3}) {
        draw->clear();
    }
    Label35[0].setVisible(false);
    Label35[1].setVisible(false);
    f.SSPanel6()[3].setEnabled(false);
    // These nine labels restart at a visible 0, unlike the blanked captions and ratings around
    // them.
    for (int i = 0; i <= 8; ++i) {
        Label3[i].setCaption(QStringLiteral("0"));
    }
    // Nobody has rated a minute yet: a 0 would be a rating that enters the results.
    for (int i = 0; i < mainwindow::kBorgSlots; ++i) {
        f.testData().Text10()[i].setText(QString());
        f.testData().Text14()[i].setText(QString());
    }
    for (int i = 0; i <= 9; ++i) {
        f.testData().Label38()[i].setCaption(QString());
    }
}
