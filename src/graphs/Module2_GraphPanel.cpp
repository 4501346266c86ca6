#include "graphs/Module2_GraphPanel.h"

#include "mainwindow/Form2.h"
#include "mainwindow/TestDataCheck.h"

namespace Module2 {

void Graph_Panel_Clear() {
    Form2& form = Forms::Form2();
    form.Label50[45].setCaption(QString());
    form.SSCommand6[0].setEnabled(false);
    form.SSCommand6[4].setEnabled(false);
    for (platform::VSDraw* draw : {form.VSDraw1, form.VSDraw2}) {
        draw->setEnabled(false);
        draw->clear();
    }
    form.VSDraw3->clear();
    form.Label35[0].setVisible(false);
    form.Label35[1].setVisible(false);
    for (int i = 0; i < mainwindow::kBorgSlots; ++i) {
        form.Text10[i].setText(QStringLiteral("0"));
        form.Text14[i].setText(QStringLiteral("0"));
    }
}

}  // namespace Module2
