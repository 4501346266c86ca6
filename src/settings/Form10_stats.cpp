// The long-recording statistics tab: each list sets its parameter; the time width of one
// counted decline is also written into the two sentences of the hypoxia index.
#include "common/SettingsGlobals.h"
#include "settings/Form10.h"
#include "settings/ParamLoadRules.h"
#include "settings/ParamSaveRules.h"

void Form10::Combo8_Click(int Index) {
    const std::optional<qint16> value = settings::integerOf(Combo8[Index].text());
    if (Index == 1) {
        if (Option14[0].value()) {
            if (value) {
                g_Desat_Width_Sec = *value;
            }
            Label13[0].setCaption(settings::numberText(g_Desat_Width_Sec));
            Label13[1].setCaption(settings::numberText(g_Desat_Width_Sec));
        } else {
            Label13[0].setCaption(QStringLiteral("注1"));
            Label13[1].setCaption(QStringLiteral("注1"));
        }
        return;
    }
    int* const variables[15] = {
        &g_Spo2_Drop_1,           nullptr,         &g_Desat_Count1_Limit, &g_Desat_Count2_Limit,
        &g_Desat_Graph_Scale_Max, &g_Spo2_Drop_2,  &g_Spo2_Drop_3,        &g_Pulse_Rise_1,
        &g_Pulse_Rise_2,          &g_Pulse_Rise_3, &g_Spo2_Ref_1,         &g_Pulse_Ref_1,
        &g_Data_Mask_Minutes,     &g_Spo2_Ref_2,   &g_Pulse_Ref_2};
    if (value && Index >= 0 && Index <= 14) {
        *variables[Index] = *value;
    }
}

// The two disabled lists say that they are not in use.
void Form10::statisticsTabChosen() {
    showDesaturationWidth();
    Combo8[8].setText(QStringLiteral("---"));
    Combo8[14].setText(QStringLiteral("---"));
}
