/*
 * Puts both area graphs back on their standard scales by resetting the source buttons, their flags
 * and the axis captions; drawing again is left to the caller.
 */
#include "common/CompareGlobals.h"
#include "common/SettingsGlobals.h"
#include "graphs/EvaluationPages.h"
#include "graphs/Module1_AreaPage.h"

void graphs::EvaluationPages::Area_HR_Scale_Reset() {
    Command17[18].setCaption(QStringLiteral("AUTO"));
    g_Area_Spo2_Axis_Max = 0;
    for (int i = 0; i <= 10; ++i) {
        // A standard top of 100 fills labels 30 to 40 with 100, 98 and so on down to 80.
        Label74[30 + i].setCaption(QString::number(g_Std_Scale_Spo2_High - 2 * i));
    }
    Command17[19].setCaption(QStringLiteral("AUTO"));
    g_Area_Pulse_Axis_Max = 0;
    for (int i = 0; i <= 10; ++i) {
        Label74[64 - i].setCaption(QString::number(g_Std_Scale_Pulse_High - 10 * i));
    }
}
