// Handlers of the parameter window that the parameter loader raises as it pushes the stored
// values; most of them keep still while g_Loading_Settings is 1.
#include <optional>

#include "analysis/Module1_BorgInput.h"
#include "common/EventFlags.h"
#include "common/ScreenModeState.h"
#include "common/SettingsGlobals.h"
#include "platform/Beep.h"
#include "settings/Form10.h"
#include "settings/ParamLoadRules.h"
#include "store/ParamGlobals.h"

namespace {

// A box's text as a 16-bit number; none when it is not one.
std::optional<int> int16Of(const QString& text) {
    bool ok = false;
    const int value = settings::trimmed(text).toInt(&ok);
    if (!ok || value < -32768 || value > 32767) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

void Form10::Check1_Click() {
    if (g_Loading_Settings == 1) {
        return;
    }
    g_Lap_Dual_Display = Check1->value();
}

void Form10::Check3_Click() {
    if (g_Loading_Settings == 1) {
        return;
    }
    g_Lap_Auto_Start = Check3->value();
}

void Form10::Check5_Click(int Index) {
    if (g_Loading_Settings == 1) {
        return;
    }
    const int state = Check5[Index].value();
    switch (Index) {
        case 0:
            g_Show_Recovery_Ref_Lines = state;
            break;
        case 2:
        case 13: {
            // A greyed box comes only from a stored third code, which stays until a click.
            if (state == 2) {
                break;
            }
            int& display = Index == 2 ? g_Borg_Chest_Display : g_Borg_Leg_Display;
            int& check = Index == 2 ? g_Borg_Chest_Check : g_Borg_Leg_Check;
            display = state == 1 ? 100 : 10;
            check = state;
            if (Index == 13) {
                Module1::Borg_Input_Enable();
            }
            break;
        }
        case 3:
            g_Show_Recovery_Markers = state;
            break;
        case 5:
            checkReferenceDistance();
            break;
        case 6:
            g_Show_Spo2_Base_Line = state;
            break;
        case 7:
            g_Show_Pulse_Lower_Line = state;
            break;
        case 8:
            g_Show_Pulse_Upper_Line = state;
            break;
        case 9:
            g_Show_Spo2_Lower_Line = state;
            break;
        case 10:
            g_Show_Spo2_Upper_Line = state;
            break;
        case 11:
            g_Show_Pretest_Guide = state;
            break;
        case 12:
            g_Show_Comment_Mark = state;
            break;
        default:
            break;
    }
}

void Form10::Combo1_Change(int Index) {
    if (g_Loading_Settings == 1) {
        return;
    }
    platform::ComboBox& box = Combo1[Index];
    const QString length = settings::trimmed(box.text());
    if (length == QStringLiteral("0") || length.size() >= 5) {
        box.setText(QString());
        platform::Beep();
        return;
    }
    g_Lap_Length = length;
    box.setText(length);
}

void Form10::Combo3_Change(int Index) {
    if (g_Loading_Settings == 1) {
        return;
    }
    QString* const variables[4] = {&g_Std_Distance_Upper, &g_Std_Distance_Lower,
                                   &g_Std_Distance_Female_Upper, &g_Std_Distance_Female_Lower};
    platform::ComboBox& box = Combo3[Index];
    *variables[Index] = settings::trimmed(box.text());
    box.setText(*variables[Index]);
}

// The first decline range of the area graph must stay below the second.
void Form10::Combo7_Click(int Index) {
    if (g_Suppress_Events == 1) {
        return;
    }
    int& range = Index == 0 ? g_Area_Drop_Range_1 : g_Area_Drop_Range_2;
    const std::optional<int> first = int16Of(Combo7[0].text());
    const std::optional<int> second = int16Of(Combo7[1].text());
    if (first && second && *first < *second) {
        range = Index == 0 ? *first : *second;
    } else {
        platform::Beep();
    }
    Combo7[Index].setText(settings::numberText(range));
}

void Form10::Option1_Click(int Index) {
    g_Borg_Scale_Max = Index;
}

void Form10::Option3_Click(int Index) {
    g_Report_Monochrome = Index;
}

// The automatic lap start stays what its own check box says.
void Form10::Option4_Click(int Index) {
    if (g_Loading_Settings == 1) {
        return;
    }
    g_Lap_Measure_Form = Index != 0 ? 1 : 0;
    Check3->setEnabled(Index == 0);
}

void Form10::Option7_Click(int Index) {
    if (g_Suppress_Events == 1) {
        return;
    }
    g_Distance_Formula = Index;
}

void Form10::Option8_Click(int Index) {
    if (g_Loading_Settings == 1) {
        return;
    }
    g_Walk_Report_Layout = Index;
}

void Form10::Option9_Click(int Index) {
    g_Baseline_Method = Index;
}

void Form10::Option11_Click(int Index) {
    g_Std_Speed_Unit = Index;
}

void Form10::Option12_Click(int Index) {
    if (g_Loading_Settings == 1) {
        return;
    }
    g_Lap_Display_Mode = Index;
}

void Form10::Option13_Click(int Index) {
    if (g_Loading_Settings == 1) {
        return;
    }
    g_Walk_Stop_Mode = Index;
}

// A fixed time width of one counted decline, or the automatic one.
void Form10::Option14_Click(int Index) {
    Combo8[1].setEnabled(Index == 0);
    g_Desat_Width_Auto = Index == 0 ? 0 : 1;
    showDesaturationWidth();
}

// The sentences of the hypoxia index show the fixed width, or the note mark of the automatic one.
void Form10::showDesaturationWidth() {
    if (Option14[0].value()) {
        if (const std::optional<int> width = int16Of(Combo8[1].text())) {
            g_Desat_Width_Sec = *width;
            Label13[0].setCaption(settings::numberText(g_Desat_Width_Sec));
            Label13[1].setCaption(settings::numberText(g_Desat_Width_Sec));
        }
    } else {
        Label13[0].setCaption(QStringLiteral("(注1)"));
        Label13[1].setCaption(QStringLiteral("(注1)"));
    }
}

void Form10::Option15_Click(int /*Index*/) {
    if (g_Filling_Free_Items == 1) {
        return;
    }
    for (int j = 0; j < 40; ++j) {
        g_Free_Item_Kind[j] = Option15[j].value() ? 1 : 0;
    }
}

// A new size takes effect at the next start: the running windows keep the stored one.
void Form10::Option16_Click(int Index) {
    if (g_Loading_Settings == 1) {
        g_Loading_Settings = 0;
        return;
    }
    g_Screen_Mode = Index;
    g_RT_Screen_Size = Index;
    g_Screen_Mode_Pending = Param_Record.Screen_Mode != Index ? 1 : 0;
    g_Screen_Mode = Param_Record.Screen_Mode;
}

void Form10::Option18_Click(int Index) {
    if (g_Loading_Settings == 1) {
        g_Loading_Settings = 0;
        return;
    }
    g_Menu_Screen_Mode = Index;
    g_Menu_Screen_Mode_Pending = Param_Record.Menu_Screen_Mode != Index ? 1 : 0;
    g_Menu_Screen_Mode = Param_Record.Menu_Screen_Mode;
}

void Form10::Option19_Click(int Index) {
    g_Walk_Data_Import_Mode = Index;
}

void Form10::Option20_Click(int Index) {
    g_Walk_Prompt_Text_Mode = Index;
}
