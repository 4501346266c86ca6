// The modified Borg scale page of the parameter window: the prompt grid that follows the phase
// lengths, its all-on/all-off panel, the chime counts and the editing of the scale wording.
#include "common/SettingsGlobals.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "settings/BorgSettings.h"
#include "settings/Form10.h"
#include "settings/Form10Marks.h"
#include "store/TimeText.h"

namespace {

constexpr std::uint32_t kBorgClosedCellColour = platform::colour::kLightGrey;
constexpr std::uint32_t kBorgEditColour = settings::marks::kCurrent;
const QString kBorgMark = QStringLiteral("○");
const QString kBorgConfirmed = QStringLiteral("*");

}  // namespace

void Form10::connectBorgHandlers() {
    using platform::ComboBox;
    using platform::TextBox;
    connect(Combo107, &ComboBox::Click, this, &Form10::Combo107_Click);
    connect(Combo108, &ComboBox::Click, this, &Form10::Combo108_Click);
    for (ComboBox* chimes : {Combo107, Combo108}) {
        const auto focusColour = [chimes] { chimes->setBackColor(kBorgEditColour); };
        connect(chimes, &ComboBox::DropDown, this, focusColour);
        connect(chimes, &ComboBox::GotFocus, this, focusColour);
        connect(chimes, &ComboBox::LostFocus, this,
                [chimes] { chimes->setBackColor(platform::syscolor::kWindowBackground); });
        connect(chimes, &ComboBox::KeyPress, this, [](int& keyAscii) {
            platform::Beep();
            keyAscii = 0;
        });
    }
    Text10.connectEach(&TextBox::Click, [this](int i) { Text10_Click(i); });
    Text10.connectEach(&TextBox::KeyPress, [this](int i, int& key) { Text10_KeyPress(i, key); });
    connect(SSPanel12, &platform::SSPanel::Click, this, &Form10::SSPanel12_Click);
    connect(SSPanel16, &platform::SSPanel::Click, this, &Form10::SSPanel16_Click);
    Text1.connectEach(&TextBox::GotFocus, [this](int i) { Text1_GotFocus(i); });
    Text1.connectEach(&TextBox::KeyPress, [this](int i, int& key) { Text1_KeyPress(i, key); });
    Text1.connectEach(&TextBox::KeyDown,
                      [this](int i, int& code, int shift) { Text1_KeyDown(i, code, shift); });
    Text1.connectEach(&TextBox::LostFocus, [this](int i) { Text1_LostFocus(i); });
}

// The grid follows the phase lengths chosen on the first page, saved or not; marks outside them
// go. A length that is no number leaves its phase and the later ones closed and the marks alone.
void Form10::Borg_Input_Ichi_Corror() {
    const settings::BorgPromptCells cells =
        settings::borgPromptCells(Combo22->text(), Combo23->text(), Combo24->text());
    for (int i = 0; i <= 74; ++i) {
        Text10[i].setEnabled(cells.open[i]);
        Text10[i].setBackColor(cells.open[i] ? platform::syscolor::kWindowBackground
                                             : kBorgClosedCellColour);
    }
    if (!cells.complete) {
        return;
    }
    for (int i = 0; i <= 74; ++i) {
        if (!cells.open[i] && store::trimBlanks(Text10[i].text()) == kBorgMark) {
            Text10[i].setText(QString());
        }
    }
}

void Form10::Combo107_Click() {
    if (const std::optional<int> count = settings::chimeCount(Combo107->text())) {
        g_Borg_Chest_Chime = *count;
    }
}

void Form10::Combo108_Click() {
    if (const std::optional<int> count = settings::chimeCount(Combo108->text())) {
        g_Borg_Legs_Chime = *count;
    }
}

void Form10::Text10_Click(int Index) {
    platform::TextBox& cell = Text10[Index];
    if (!cell.enabled()) {
        return;
    }
    cell.setText(store::trimBlanks(cell.text()).isEmpty() ? kBorgMark : QString());
}

void Form10::Text10_KeyPress(int, int& KeyAscii) {
    platform::Beep();
    KeyAscii = 0;
}

// The caption names what the next press does.
void Form10::SSPanel12_Click() {
    const QString caption = store::trimBlanks(SSPanel12->caption());
    if (caption == QStringLiteral("ALL_ON")) {
        SSPanel12->setCaption(QStringLiteral("ALL_OFF"));
        for (const auto& cell : Text10) {
            if (cell.second->enabled()) {
                cell.second->setText(kBorgMark);
            }
        }
    } else if (caption == QStringLiteral("ALL_OFF")) {
        SSPanel12->setCaption(QStringLiteral("ALL_ON"));
        for (const auto& cell : Text10) {
            cell.second->setText(QString());
        }
    }
}

void Form10::SSPanel16_Click() {
    const QStringList& words = settings::defaultBorgWording();
    for (int k = 0; k <= 11; ++k) {
        Text1[k].setText(words.at(k));
    }
}

void Form10::Text1_GotFocus(int Index) {
    platform::TextBox& box = Text1[Index];
    Saved_Edit_Text = store::trimBlanks(box.text());
    box.setText(Saved_Edit_Text);
    box.setMaxLength(settings::kBorgWordingBytes);
    box.setBackColor(kBorgEditColour);
}

void Form10::Text1_KeyPress(int Index, int&) {
    Text1[Index].setMaxLength(settings::kBorgWordingBytes);
}

// Enter confirms the wording, cut to what the record holds, and moves on to the next value.
void Form10::Text1_KeyDown(int Index, int& KeyCode, int) {
    if (KeyCode != 13) {
        return;
    }
    platform::TextBox& box = Text1[Index];
    // Other events run between two cuts and see the text of that moment.
    while (!settings::wordingFits(box.text())) {
        platform::DoEvents();
        box.setText(settings::wordingCutByOne(box.text()));
    }
    Saved_Edit_Text = kBorgConfirmed;
    box.setText(store::trimBlanks(box.text()));
    box.setBackColor(platform::syscolor::kWindowBackground);
    Text1[(Index + 1) % 12].setFocus();
}

// Leaving a box any other way than by Enter undoes the edit.
void Form10::Text1_LostFocus(int Index) {
    platform::TextBox& box = Text1[Index];
    if (Saved_Edit_Text != kBorgConfirmed) {
        box.setText(store::trimBlanks(Saved_Edit_Text));
    }
    box.setBackColor(platform::syscolor::kWindowBackground);
}
