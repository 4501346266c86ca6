/*
 * Takes the operator's Borg pick, from the value row or from the scale window behind the star
 * label, and writes it to the chest or legs box at g_Borg_Input_Pos. The caption of Label50()[9]
 * is shared state: borgPickMode reads it to tell which entry a click belongs to, and
 * Borg_Pick_Write changes it to ask for the second value or to close the entry. The hover handlers
 * colour the same labels and read the same caption, so a change to the prompt text reaches them
 * too.
 */
#include "common/LiveGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/SoundTable.h"
#include "device/BorgPickMode.h"
#include "device/MarkClick.h"
#include "live/Form17.h"
#include "live/LiveFrame.h"
#include "live/LivePanel.h"
#include "live/TestDataFields.h"
#include "settings/Form10.h"
namespace {

// Colours are written blue, green, red: 0xC0E0FF is red 255, green 224, blue 192, a pale orange;
// 0x000080 is a dark red and 0xC00000 a blue.
constexpr std::uint32_t kHighlight = 0xC0E0FF;
constexpr std::uint32_t kChestColour = 0x000080;
constexpr std::uint32_t kLegsColour = 0xC00000;
constexpr std::uint32_t kDoneGrey = 0x808080;
constexpr int kStarLabel = 10;
constexpr int kWindowClosePanel = 26;
constexpr int kWindowTitlePanel = 25;
const QString kScaleCaption = QStringLiteral("修正ボルグ スケール");

// Index 10 is the star and 11 belongs to neither run, so both are left out of picks and of the
// recolouring of the row.
bool isValueLabel(int index) {
    return (index >= 0 && index <= 9) || (index >= 12 && index <= 23);
}

template <class F>
void eachValueLabel(const platform::ControlArray<platform::Label>& labels, F step) {
    for (const auto& [index, label] : labels) {
        if (isValueLabel(index)) {
            step(*label);
        }
    }
}

}  // namespace

namespace live {

// A value label picks that value for the minute's Borg box; "★" first asks the Borg scale
// window, whose pick then counts as a click on its label.
void LivePanel::Label70_Click(int Index) {
    if (Index == kStarLabel) {
        if (!Borg_Scale_Window()) {
            return;
        }
        // A true result means the pick lies in 12 to 23, so it passes the test below like a direct
        // click.
        Index = g_Borg_Pick;
    }
    if (isValueLabel(Index)) {
        Borg_Pick_Write(Index);
    }
}

bool LivePanel::Borg_Scale_Window() {
    // A successful pick returns without unloading the window, so one from an earlier prompt can
    // still be loaded here.
    if (Forms::Form17_Loaded()) {
        Forms::Form17().unload();
    }
    Form17& scale = Forms::Form17();
    shell::skipOnFailure([&] {
        scale.SSPanel13[kWindowClosePanel].setEnabled(false);
        scale.Timer20->setEnabled(true);
    });
    // Each k fills two buttons: k + 12 gets the scale text, k the colour and enabled state of its
    // value label. For k = 3 these are buttons 15 and 3.
    for (int k = 0; k <= 11; ++k) {
        shell::skipOnFailure(
            [&] { scale.SSPanel13[k + 12].setCaption(Forms::Form10().Text1[k].text().trimmed()); });
        shell::skipOnFailure([&] {
            const platform::Label& label = Label70[device::borgWindowButtonToLabel(k)];
            scale.SSPanel13[k].setForeColor(label.foreColor());
            scale.SSPanel13[k].setEnabled(label.enabled());
        });
    }
    shell::skipOnFailure([&] {
        if (!scale.SSPanel13[0].enabled()) {
            scale.SSPanel13[kWindowTitlePanel].setCaption(kScaleCaption);
        }
    });
    // A window closed through its frame leaves no pick, not the pick of an earlier prompt.
    g_Borg_Pick = kWindowClosePanel;
    scale.showForm(true);
    // The preset 26 lies outside 12 to 23, so a window closed without a pick ends as a refusal and
    // is unloaded.
    if (g_Borg_Pick >= 12 && g_Borg_Pick <= 23) {
        return true;
    }
    if (Forms::Form17_Loaded()) {
        Forms::Form17().unload();
    }
    return false;
}

void LivePanel::Borg_Pick_Write(int Index) {
    g_Borg_Label_Clicked = Index;
    shell::skipOnFailure([&] {
        Timer14->setEnabled(true);
        Label70[Index].setBackColor(kHighlight);
    });
    if (Borg_Clock_Entry != 1 && g_Sound_Off[8] == 0) {
        shell::skipOnFailure([] { device::playMarkClick(); });
    }
    // The mode must be read before the switch, because entryDone and the ChestFirst case replace
    // the caption it depends on.
    const device::BorgPickMode mode =
        device::borgPickMode(g_Borg_Chest_Mode, g_Borg_Legs_Mode, f.Label50()[9].caption());
    const QString value = Label70[Index].caption();
    // Closes the entry: the row is greyed out and disabled in the given text colour. The star
    // needs its own line because eachValueLabel passes it over.
    const auto entryDone = [this](std::uint32_t colour) {
        f.Label50()[9].setCaption(kScaleCaption);
        f.Label50()[9].setForeColor(kDoneGrey);
        eachValueLabel(Label70, [colour](platform::Label& label) {
            label.setForeColor(colour);
            label.setBackColor(platform::syscolor::kButtonFace);
            label.setEnabled(false);
        });
        Label70[kStarLabel].setEnabled(false);
        Timer12->setEnabled(false);
    };
    switch (mode) {
        // Here the picked value is written to no box; only the prompt is reset and the row's frame
        // disabled.
        case device::BorgPickMode::NoTable:
            shell::skipOnFailure([&] {
                f.Label50()[9].setCaption(kScaleCaption);
                f.Label50()[9].setForeColor(kDoneGrey);
                f.testData().Frame49()[1].setEnabled(false);
            });
            break;
        case device::BorgPickMode::ChestOnly:
            shell::skipOnFailure([&] { entryDone(kChestColour); });
            shell::skipOnFailure([&] { f.testData().Text10()[g_Borg_Input_Pos].setText(value); });
            break;
        case device::BorgPickMode::LegsOnly:
            shell::skipOnFailure([&] { entryDone(kLegsColour); });
            shell::skipOnFailure([&] { f.testData().Text14()[g_Borg_Input_Pos].setText(value); });
            break;
        // The chest value is stored, then the row stays enabled in the legs colour under the legs
        // prompt. The early return skips the closing steps, since a second click is still due.
        case device::BorgPickMode::ChestFirst:
            shell::skipOnFailure([&] { f.testData().Text10()[g_Borg_Input_Pos].setText(value); });
            shell::skipOnFailure([&] {
                f.Label50()[9].setCaption(device::kBorgLegsPrompt);
                f.Label50()[9].setForeColor(kLegsColour);
                eachValueLabel(Label70, [](platform::Label& label) {
                    label.setForeColor(kLegsColour);
                    label.setEnabled(true);
                });
                Timer12->setEnabled(true);
            });
            return;
        case device::BorgPickMode::LegsSecond:
            shell::skipOnFailure([&] { f.testData().Text14()[g_Borg_Input_Pos].setText(value); });
            // The labels go back to the chest colour, undoing the legs colour that ChestFirst gave
            // them.
            shell::skipOnFailure([&] { entryDone(kChestColour); });
            break;
    }
    shell::skipOnFailure([&] {
        // entryDone has just set every value label to the button face, so the picked one is
        // highlighted again here.
        Label70[Index].setBackColor(kHighlight);
        VSDraw4->clear();
    });
}

void LivePanel::Label70_MouseMove(int Index) {
    if (!device::borgHoverAllowed(f.Label50()[9].caption())) {
        return;
    }
    // The whole row is reset before one label is highlighted, so no earlier highlight stays
    // behind.
    eachValueLabel(Label70, [](platform::Label& label) {
        label.setEnabled(true);
        label.setBackColor(platform::syscolor::kWindowBackground);
    });
    // The star takes no highlight and leaves g_Borg_Hover_Index alone, so that index keeps naming
    // the last value label.
    if (Index == kStarLabel) {
        Label70[kStarLabel].setEnabled(true);
        Label70[kStarLabel].setBackColor(platform::syscolor::kButtonFace);
    } else {
        Label70[Index].setBackColor(kHighlight);
        g_Borg_Hover_Index = Index;
    }
}

// The Borg row's frame gives back the colour of the label last under the pointer.
void LivePanel::Frame49_MouseMove(int Index) {
    // Label 23 stands for the whole row: a button-face background there is what entryDone leaves,
    // and then nothing is recoloured.
    if (Index != 1 || Label70[23].backColor() == platform::syscolor::kButtonFace) {
        return;
    }
    if (f.Label50()[9].caption().trimmed().isEmpty()) {
        shell::skipOnFailure([this] {
            Label70[g_Borg_Hover_Index].setBackColor(platform::syscolor::kWindowBackground);
        });
    }
    f.Label22()[4].setBackColor(platform::syscolor::kButtonFace);
}

// The seconds the port's reopening took stay unreadable until a click shows them.
void LivePanel::Label31_Click() {
    platform::DoEvents();
    // Text in the button-face colour blends into its background; each click switches between that
    // and black, so a second click hides it again.
    Label31->setForeColor(Label31->foreColor() == platform::syscolor::kButtonFace
                              ? 0
                              : platform::syscolor::kButtonFace);
}

}  // namespace live
