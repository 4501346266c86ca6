// The lap tab: standard lap times, standard speeds and what choosing the tab does to its boxes.
#include <initializer_list>

#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "platform/KeyCodes.h"
#include "settings/Form10.h"
#include "settings/LapEntryRules.h"
#include "settings/ParamLoadRules.h"

void Form10::Combo2_Click(int Index) {
    QString& lapTime = Index == 0 ? g_Std_Lap_Time_Male : g_Std_Lap_Time_Female;
    lapTime = settings::trimmed(Combo2[Index].text());
    Combo2[Index].setText(lapTime);
}

// Enter only shapes the box's text; the variable follows at the next save and read-back.
void Form10::Combo2_KeyDown(int Index, int& KeyCode, int /*Shift*/) {
    if (KeyCode != platform::keys::kEnter) {
        return;
    }
    if (const std::optional<QString> text = settings::normalisedLapTime(Combo2[Index].text())) {
        Combo2[Index].setText(*text);
    }
}

// The four standard speeds are independent settings; a choice in any box rewrites them all.
void Form10::Combo10_Click(int /*Index*/) {
    QString* const speeds[4] = {&g_Std_Speed_Kmh_Male, &g_Std_Speed_Mmin_Male,
                                &g_Std_Speed_Kmh_Female, &g_Std_Speed_Mmin_Female};
    for (int i = 0; i <= 3; ++i) {
        const int decimals = i % 2 == 0 ? 2 : 1;
        Combo10[i].setText(settings::fixedDecimals(Combo10[i].text(), decimals));
        *speeds[i] = settings::trimmed(Combo10[i].text());
    }
}

// Each box takes and gives back the focus once so that its colours are set and reset, and the
// boxes end enabled only while lap timing is on.
void Form10::lapTabChosen() {
    std::vector<QWidget*> controls;
    for (int i = 0; i <= 3; ++i) {
        controls.push_back(Combo3.at(i));
        controls.push_back(Combo10.at(i));
    }
    for (QWidget* w : {static_cast<QWidget*>(Combo2.at(0)), static_cast<QWidget*>(Combo2.at(1)),
                       static_cast<QWidget*>(Combo1.at(0)), static_cast<QWidget*>(Check3)}) {
        controls.push_back(w);
    }
    for (QWidget* w : controls) {
        w->setEnabled(true);
    }
    Option4[0].setEnabled(true);
    Option4[1].setEnabled(true);
    for (QWidget* w : controls) {
        w->setFocus();
    }
    const bool on = g_Lap_Timing_Off != 1;
    for (QWidget* w : controls) {
        w->setEnabled(on);
    }
    Option4[0].setEnabled(on);
    Option4[1].setEnabled(on);
}

std::optional<QString> Form10::Lap_Length_Shown() {
    if (!Forms::Form10_Loaded()) {
        return std::nullopt;
    }
    std::optional<QString> length;
    shell::skipOnFailure([&] { length = Forms::Form10().Combo1[0].text(); });
    return length;
}
