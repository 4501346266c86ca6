#include "mainwindow/Form2DeviceRequests.h"

#include "graphs/GraphPanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/ScreenResets.h"
#include "mainwindow/TestDataPage.h"

namespace mainwindow {

Form2DeviceRequests::Form2DeviceRequests(Form2& form) : f(form) {}

device::LiveReception& Form2DeviceRequests::reception() {
    return f.reception();
}

void Form2DeviceRequests::pointerDefault() {
    f.setMousePointer(platform::Form::DefaultPointer);
}

const platform::Label& Form2DeviceRequests::dataKindLabel() {
    return f.Label23[5];
}

const platform::Label& Form2DeviceRequests::chosenFileLabel() {
    return f.Label59[7];
}

void Form2DeviceRequests::resultLabelsClear() {
    f.resets().Result_Labels_Clear();
}

void Form2DeviceRequests::otherItemsClose() {
    for (const int i : {4, 5, 6}) {
        f.Frame9[i].setVisible(false);
    }
    f.SSPanel2[2].setCaption(QStringLiteral("その他項目"));
}

void Form2DeviceRequests::graphTabShow() {
    f.SSTab3->setTab(1);
}

void Form2DeviceRequests::downloadPanelsEnable() {
    f.testData().SSPanel4->setEnabled(true);
    f.SSPanel7->setEnabled(true);
    f.testData().Frame3[0].setEnabled(true);
    for (int i = 0; i <= 3; ++i) {
        f.testData().Label24[i].setEnabled(true);
    }
    f.testData().Combo2->setEnabled(true);
    f.testData().Combo3->setEnabled(true);
}

void Form2DeviceRequests::testDataPanelDisable() {
    f.testData().SSPanel4->setEnabled(false);
}

void Form2DeviceRequests::savingAfterDownload() {
    if (f.testData().Label24[0].caption() != QStringLiteral("yyyy/mm/dd")) {
        f.graph().Command6->setEnabled(true);
        f.testData().Command4[1].setEnabled(true);
    }
}

void Form2DeviceRequests::savingDisable() {
    f.graph().Command6->setEnabled(false);
    f.testData().Command4[1].setEnabled(false);
}

void Form2DeviceRequests::modelClear() {
    f.testData().Label14->setCaption(QString());
}

void Form2DeviceRequests::pagesReset() {
    f.resets().Pages_Reset();
    f.Label27->setCaption(QString());
}

}  // namespace mainwindow
