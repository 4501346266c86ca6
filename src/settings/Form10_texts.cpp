// The report headers, the facility name and the free test items' names: an edit counts only
// when Enter confirms it.
#include "platform/Colors.h"
#include "platform/KeyCodes.h"
#include "settings/Form10.h"
#include "settings/Form10Marks.h"
#include "settings/ParamLoadRules.h"
#include "settings/ReportTextRules.h"

namespace {

constexpr std::uint32_t kEditingColour = settings::marks::kCurrent;
const QString kConfirmed = QStringLiteral("*");

}  // namespace

void Form10::Text14_Click(int Index) {
    Text14[Index].setMaxLength(settings::reportTextLimit(Index));
}

void Form10::Text14_KeyPress(int Index, int& /*KeyAscii*/) {
    Text14[Index].setMaxLength(settings::reportTextLimit(Index));
}

void Form10::Text14_GotFocus(int Index) {
    platform::TextBox& box = Text14[Index];
    Saved_Edit_Text = settings::trimmed(box.text());
    box.setText(Saved_Edit_Text);
    box.setBackColor(kEditingColour);
}

// The text is cut to its field's width in bytes before anything can store it.
void Form10::Text14_KeyDown(int Index, int& KeyCode, int /*Shift*/) {
    if (KeyCode != platform::keys::kEnter) {
        return;
    }
    platform::TextBox& box = Text14[Index];
    Saved_Edit_Text = kConfirmed;
    box.setText(settings::confirmedReportText(Index, box.text()));
    box.setBackColor(platform::syscolor::kWindowBackground);
    const int next = settings::reportTextNext(Index);
    if (next != Index) {
        Text14[next].setFocus();
    }
}

void Form10::Text14_LostFocus(int Index) {
    platform::TextBox& box = Text14[Index];
    if (Saved_Edit_Text != kConfirmed) {
        box.setText(Saved_Edit_Text);
    }
    box.setBackColor(platform::syscolor::kWindowBackground);
}
