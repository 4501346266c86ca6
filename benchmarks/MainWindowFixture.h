#pragma once

#include <QString>

#include "common/EventFlags.h"
#include "graphs/GraphPanel.h"
#include "mainwindow/Form2.h"

namespace benchsupport {

// The main window made without the parameter loading of its first touch, which is the
// program's start and not what is measured.
inline Form2& quietMainWindow() {
    g_Loading_Settings = 1;
    Form2& form = Forms::Form2();
    g_Loading_Settings = 0;
    return form;
}

// The axis limits the trend graphs read from their captions.
inline void setAxisLimits(Form2& form, int spo2Top, int spo2Bottom, int pulseTop, int pulseBottom) {
    form.graph().Label2->setCaption(QString::number(spo2Top));
    form.graph().Label1->setCaption(QString::number(spo2Bottom));
    form.graph().Label9->setCaption(QString::number(pulseTop));
    form.graph().Label10->setCaption(QString::number(pulseBottom));
}

}  // namespace benchsupport
