/*
 * Empties the main window's graph panel in one pass: read-out captions, graphs, axis captions and
 * Borg boxes, and locks the controls that work on a graph.
 */
#include "graphs/Module2_GraphPanel.h"

#include "mainwindow/Form2.h"
#include "mainwindow/TestDataCheck.h"

namespace Module2 {

void Graph_Panel_Clear() {
    Form2& form = Forms::Form2();
    for (const int i : {0, 1, 2, 3, 8, 9, 10, 13}) {
        form.Label19[i].setCaption(QString());
    }
    form.SSPanel14->setCaption(QString());
    form.SSPanel13->setCaption(QString());
    form.Label50[45].setCaption(QString());
    form.SSCommand6[0].setEnabled(false);
    form.SSCommand6[4].setEnabled(false);
    // Only the first two graphs are disabled; VSDraw3 is cleared below but keeps its enabled
    // state.
    for (platform::VSDraw* draw : {form.VSDraw1, form.VSDraw2}) {
        draw->setEnabled(false);
    }
    for (platform::VSDraw* draw : {form.VSDraw1, form.VSDraw2, form.VSDraw3}) {
        draw->clear();
    }
    form.Label35[0].setVisible(false);
    form.Label35[1].setVisible(false);
    form.SSPanel6[3].setEnabled(false);
    // The nine axis captions go to "0", not to an empty text.
    for (int i = 0; i <= 8; ++i) {
        form.Label3[i].setCaption(QStringLiteral("0"));
    }
    // Both Borg tables get "0" here, whereas Form2::Borg_Tables_Clear leaves them empty.
    for (int i = 0; i < mainwindow::kBorgSlots; ++i) {
        form.Text10[i].setText(QStringLiteral("0"));
        form.Text14[i].setText(QStringLiteral("0"));
    }
    for (int i = 0; i <= 9; ++i) {
        form.Label38[i].setCaption(QString());
    }
}

}  // namespace Module2
