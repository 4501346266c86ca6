// The stepped value labels of the parameter window: a click on a label chooses it, and the
// up/down panel pair of its group then steps the value's program-wide copy and the caption.
// A step is stored only by the window's save; closing the window reloads the file.
#include <QtGlobal>
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "common/PairingWindowSettings.h"
#include "common/SettingsGlobals.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "settings/Form10.h"
#include "settings/Form10Marks.h"
#include "settings/ParamLoadRules.h"
#include "settings/SpinRules.h"

namespace {

using settings::SpinGroup;

// A chosen label, and a label under the pointer while none is chosen.
constexpr std::uint32_t kChosenValueColour = settings::marks::kCurrent;

// Group and index together form the key, because indices repeat: 0 occurs in Lines and Adapter, 12
// in Scales and Adapter. A pair without a row gives nullptr, and stepValueLabel dereferences the
// result at once, so every index and partner that settings::spinValue can deliver needs a row
// here.
int* valueMirror(SpinGroup group, int index) {
    struct Mirror {
        SpinGroup group;
        int index;
        int* variable;
    };
    // Built once, but it holds addresses, so a lookup always reaches the current value.
    static const Mirror mirrors[] = {
        {SpinGroup::Lines, 0, &g_Spo2_Base_Line},
        {SpinGroup::Lines, 1, &g_Spo2_Upper_Line},
        {SpinGroup::Lines, 2, &g_Spo2_Lower_Line},
        {SpinGroup::Lines, 3, &g_Pulse_Upper_Line},
        {SpinGroup::Lines, 4, &g_Pulse_Lower_Line},
        {SpinGroup::Scales, 12, &g_Std_Scale_Spo2_High},
        {SpinGroup::Scales, 13, &g_Std_Scale_Spo2_Low},
        {SpinGroup::Scales, 14, &g_Std_Scale_Pulse_High},
        {SpinGroup::Scales, 15, &g_Std_Scale_Pulse_Low},
        {SpinGroup::Adapter, 0, &g_Display_Interval_Sec},
        {SpinGroup::Adapter, 5, &g_Alarm_Wait_Sec},
        {SpinGroup::Adapter, 8, &g_Comm_Interval_Sec},
        {SpinGroup::Adapter, 12, &g_Rx_Error_Wait_Sec},
        {SpinGroup::StartMat, 6, &g_Mat_Com_Port},
        {SpinGroup::StartMat, 7, &g_Mat_Stop_Bits},
        {SpinGroup::StartMat, 9, &g_Mat_Data_Bits},
        {SpinGroup::StartMat, 10, &g_Mat_Parity},
    };
    for (const Mirror& m : mirrors) {
        if (m.group == group && m.index == index) {
            return m.variable;
        }
    }
    return nullptr;
}

// The program-wide copies hold 16-bit values as loaded; anything wider is taken at its limit.
qint16 asInt16(int value) {
    // Clamped before the cast: 40000 becomes 32767, where a bare cast would wrap it to -25536.
    return static_cast<qint16>(std::clamp(value, -32768, 32767));
}

// The base line starts from its caption, as the operator sees it.
qint16 captionNumber(const QString& caption) {
    // Text that is empty, not a number or too long for qlonglong leaves ok false and counts as 0.
    // "95" gives 95 and "40000" gives 32767.
    bool ok = false;
    const qlonglong value = settings::trimmed(caption).toLongLong(&ok);
    return ok ? static_cast<qint16>(std::clamp<qlonglong>(value, -32768, 32767)) : 0;
}

void whiten(const platform::ControlArray<platform::Label>& labels,
            std::initializer_list<int> which) {
    for (int i : which) {
        labels[i].setBackColor(platform::colour::kWhite);
    }
}

}  // namespace

// Meant to run once per window: Qt keeps duplicate connections, so after a second run one click on
// SSPanel13 would ask for the pairing window twice.
void Form10::connectValueHandlers() {
    using platform::Label;
    using platform::SSPanel;
    Label4.connectEach(&Label::Click, [this](int i) { Label4_Click(i); });
    Label21.connectEach(&Label::Click, [this](int i) { Label21_Click(i); });
    Label101.connectEach(&Label::Click, [this](int i) { Label101_Click(i); });
    Label4.connectEach(&Label::MouseMove, [this](int i, auto&&...) { Label4_MouseMove(i); });
    Label21.connectEach(&Label::MouseMove, [this](int i, auto&&...) { Label21_MouseMove(i); });
    Label101.connectEach(&Label::MouseMove, [this](int i, auto&&...) { Label101_MouseMove(i); });
    SSPanel10.connectEach(&SSPanel::Click, [this](int i) { SSPanel10_Click(i); });
    SSPanel11.connectEach(&SSPanel::Click, [this](int i) { SSPanel11_Click(i); });
    SSPanel14.connectEach(&SSPanel::Click, [this](int i) { SSPanel14_Click(i); });
    SSPanel15.connectEach(&SSPanel::Click, [this](int i) { SSPanel15_Click(i); });
    for (const auto* pair : {&SSPanel10, &SSPanel11, &SSPanel14, &SSPanel15}) {
        for (const auto& entry : *pair) {
            // The lambdas outlive the loop, so they capture this pointer by value and not the
            // loop's entry.
            SSPanel* panel = entry.second;
            connect(panel, &SSPanel::MouseDown, panel,
                    [panel] { panel->setBevelOuter(SSPanel::Inset); });
            connect(panel, &SSPanel::MouseUp, panel,
                    [panel] { panel->setBevelOuter(SSPanel::Raised); });
            // Crossing a panel releases the lock, so labels colour under the pointer again.
            // Spin_Target and the chosen label's colour stay, so the click that follows still
            // finds its value.
            connect(panel, &SSPanel::MouseMove, this, [this, panel] {
                panel->setBevelOuter(SSPanel::Inset);
                Spin_Target_Locked = 0;
            });
            connect(panel, &SSPanel::MouseLeave, panel,
                    [panel] { panel->setBevelOuter(SSPanel::Raised); });
        }
    }
    connect(SSPanel13, &SSPanel::Click, this, &Form10::SSPanel13_Click);
    connect(SSPanel13, &SSPanel::MouseMove, SSPanel13,
            [this] { SSPanel13->setBevelOuter(SSPanel::Inset); });
    connect(SSPanel13, &SSPanel::MouseLeave, SSPanel13,
            [this] { SSPanel13->setBevelOuter(SSPanel::Raised); });
}

void Form10::Label4_Click(int Index) {
    // The whole group is whitened before the chosen label is coloured; the other way round the
    // choice would be wiped. The colour is more than decoration, as stepValueLabel reads it to
    // learn whether anything is chosen.
    whiten(Label4, {1, 2, 3, 4});
    Label21[0].setBackColor(platform::colour::kWhite);
    Spin_Target_Locked = 1;
    Label4[Index].setBackColor(kChosenValueColour);
    Spin_Target = Index;
    // Clears the scale values too, so that a line index left in Spin_Target is not taken for a
    // chosen scale value.
    whiten(Label21, {12, 13, 14, 15});
    // Comes last because other handlers may run during it; by then colours, lock and target agree.
    platform::DoEvents();
}

// The base line keeps its colour when a scale value is chosen.
void Form10::Label21_Click(int Index) {
    whiten(Label21, {12, 13, 14, 15});
    Spin_Target_Locked = 1;
    Label21[Index].setBackColor(kChosenValueColour);
    // The base line arrives here as Index 0. Spin_Target then becomes 0, which valueLabel turns
    // back into Label21[0] for the Lines group, so SSPanel10 steps it and not SSPanel11.
    Spin_Target = Index;
    whiten(Label4, {1, 2, 3, 4});
    platform::DoEvents();
}

// A click in one group of this tab also clears the other group's colour.
void Form10::Label101_Click(int Index) {
    // Label101 serves two groups with separate indices: 0, 5, 8 and 12 are Adapter values, 6, 7, 9
    // and 10 StartMat values.
    whiten(Label101, {5, 12, 0, 8, 6, 7, 9, 10});
    Label101[Index].setBackColor(kChosenValueColour);
    Spin_Target_Locked = 1;
    Spin_Target = Index;
}

void Form10::Label4_MouseMove(int Index) {
    // While a label is locked in by a click, the pointer must not colour a second one. Hovering
    // leaves Spin_Target as it is.
    if (Spin_Target_Locked != 1) {
        Label4[Index].setBackColor(kChosenValueColour);
    }
}

void Form10::Label21_MouseMove(int Index) {
    if (Spin_Target_Locked != 1) {
        Label21[Index].setBackColor(kChosenValueColour);
    }
}

void Form10::Label101_MouseMove(int Index) {
    // A disabled label stays uncoloured, since the colour would pass for a choice in
    // stepValueLabel.
    if (Spin_Target_Locked != 1 && Label101[Index].isEnabled()) {
        Label101[Index].setBackColor(kChosenValueColour);
    }
}

void Form10::SSPanel10_Click(int Index) {
    // Index is the panel within the pair, not a label; the label to step comes from Spin_Target.
    stepValueLabel(SpinGroup::Lines, Index);
}

void Form10::SSPanel11_Click(int Index) {
    stepValueLabel(SpinGroup::Scales, Index);
}

void Form10::SSPanel14_Click(int Index) {
    stepValueLabel(SpinGroup::Adapter, Index);
}

void Form10::SSPanel15_Click(int Index) {
    stepValueLabel(SpinGroup::StartMat, Index);
}

platform::Label& Form10::valueLabel(SpinGroup group, int index) {
    switch (group) {
        case SpinGroup::Lines:
            return index == 0 ? Label21[0] : Label4[index];
        case SpinGroup::Scales:
            return Label21[index];
        case SpinGroup::Adapter:
        case SpinGroup::StartMat:
            break;
    }
    return Label101[index];
}

void Form10::stepValueLabel(SpinGroup group, int Index) {
    const std::vector<int> labels = settings::spinGroupLabels(group);
    // Tested by colour and not by Spin_Target_Locked, because moving onto the panel has already
    // cleared the lock before the click arrives.
    const bool chosen = std::any_of(labels.begin(), labels.end(), [&](int i) {
        return valueLabel(group, i).backColor() == kChosenValueColour;
    });
    if (!chosen) {
        platform::Beep();
        return;
    }
    const bool slow = group == SpinGroup::Adapter || group == SpinGroup::StartMat;
    if (slow) {
        setMousePointer(Hourglass);
    }
    // A target that has no value in this group yields nothing: copy and caption stay, and only the
    // pointer is restored below.
    if (const auto spin = settings::spinValue(group, Spin_Target)) {
        int& mirror = *valueMirror(group, spin->index);
        platform::Label& label = valueLabel(group, spin->index);
        // A BaseLine value showing "95" starts from 95 even if its copy holds 90; the other rules
        // start from the copy and ignore the caption.
        const qint16 start = spin->rule == settings::SpinRule::BaseLine
                                 ? captionNumber(label.caption())
                                 : asInt16(mirror);
        // The partner is another value of the same group, read from its copy and never changed
        // here. A negative index means that there is none, and 0 is passed.
        const qint16 partner = spin->partner >= 0 ? asInt16(*valueMirror(group, spin->partner)) : 0;
        const settings::SpinStep step = settings::stepSpinValue(*spin, start, Index == 0, partner);
        for (int i = 0; i < step.beeps; ++i) {
            platform::Beep();
        }
        // Copy and caption are set from the same step, so the next step starts from what is shown.
        mirror = step.value;
        label.setCaption(step.caption);
    }
    if (slow) {
        setMousePointer(DefaultPointer);
    }
}

// A fresh pairing window each time; this window waits until it closes.
void Form10::SSPanel13_Click() {
    common::showFreshPairingWindow();
}
