// The test protocol of the parameter window's first tab: the phase lengths, the restart window
// after the walk start and the RT-capture settings the window keeps without showing them.
#include <QString>
#include <initializer_list>
#include <optional>

#include "analysis/Module1_BorgInput.h"
#include "common/SettingsGlobals.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "settings/Form10.h"
#include "settings/Form10Marks.h"
#include "settings/ParamLoadRules.h"
#include "settings/ParamLoadRules_III_IV.h"
#include "settings/ParamSaveRules.h"

namespace {

// The back colour of a protocol list while it is open or has the focus.
constexpr std::uint32_t kProtocolListFocusColour = settings::marks::kCurrent;

}  // namespace

void Form10::connectProtocolHandlers() {
    using platform::ComboBox;
    connect(Combo22, &ComboBox::Click, this, &Form10::Combo22_Click);
    connect(Combo23, &ComboBox::Click, this, &Form10::Combo23_Click);
    connect(Combo24, &ComboBox::Click, this, &Form10::Combo24_Click);
    connect(Combo102, &ComboBox::Click, this, &Form10::Combo102_Click);
    connect(Combo4, &ComboBox::Click, this, &Form10::Combo4_Click);
    connect(Combo5, &ComboBox::Click, this, &Form10::Combo5_Click);
    // The protocol values are picked from their lists only; typing is refused with a beep.
    for (ComboBox* box : {Combo22, Combo23, Combo24, Combo102, Combo5, Combo13, Combo4}) {
        const auto highlight = [box] { box->setBackColor(kProtocolListFocusColour); };
        connect(box, &ComboBox::DropDown, this, highlight);
        connect(box, &ComboBox::LostFocus, this,
                [box] { box->setBackColor(platform::syscolor::kWindowBackground); });
        connect(box, &ComboBox::KeyPress, this, [](int& keyAscii) {
            platform::Beep();
            keyAscii = 0;
        });
        if (box != Combo13 && box != Combo4) {
            connect(box, &ComboBox::GotFocus, this, highlight);
        }
    }
}

// The main window's Borg boxes follow the lengths in force; the chosen ones reach them on saving.
void Form10::Combo22_Click() {
    Module1::Borg_Input_Enable();
}

void Form10::Combo23_Click() {
    checkReferenceDistance();
}

void Form10::Combo24_Click() {
    Module1::Borg_Input_Enable();
}

void Form10::Combo102_Click() {
    const QString chosen = settings::trimmed(Combo102->text());
    for (int seconds = 10; seconds <= 50; seconds += 10) {
        if (settings::retryWindowText(seconds) == chosen) {
            g_Retry_Window_Sec = seconds;
            return;
        }
    }
}

void Form10::Combo4_Click() {
    g_RT_Clock_Correction = settings::trimmed(Combo4->text());
}

// The entries are a number of seconds followed by " 秒"; the first character is the number.
void Form10::Combo5_Click() {
    if (const std::optional<qint16> seconds =
            settings::integerOf(settings::trimmed(Combo5->text()).left(1))) {
        g_RT_Capture_Interval = *seconds;
    }
}
