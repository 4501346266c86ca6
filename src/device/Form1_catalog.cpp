/*
 * Runs the editing of the maker and model catalogue. Command3 opens and closes the boxes, Enter
 * copies confirmed names to the working lists Maker_List and Model_List, and Command5 writes those
 * lists to the registry file. The maker box last entered, kept in Catalogue_Maker, decides whose
 * models the Text2 boxes show and change. Edit_Undo_Text serves both box arrays and holds the text
 * of the focused box from before the edit, or the mark that Enter confirmed it.
 */
#include <cstdint>

#include "common/ProgramFolders.h"
#include "common/SkipOnFailure.h"
#include "device/CatalogueRules.h"
#include "device/Form1.h"
#include "platform/Colors.h"
#include "platform/KeyCodes.h"
#include "store/DeviceRecord.h"
#include "store/FileStart.h"
#include "store/TimeText.h"

namespace {

constexpr std::uint32_t kCatalogueCurrentColour = 0xC0E0FF;
constexpr std::uint32_t kCatalogueNormalColour = platform::syscolor::kWindowBackground;
// What marks the edit of the focused box as confirmed by Enter.
const QString kCatalogueConfirmed = QStringLiteral("*");

// Opening creates a missing registry; an existing one that cannot be read must not be replaced
// by a record read as zeros.
bool catalogueRegistryOpens(const QString& path) {
    QByteArray none;
    return store::readFileStart(path, 0, none) != store::FileStartRead::Unreadable;
}

// Passing -1 matches no box and so returns all of them to the normal colour.
void catalogueMarkCurrent(platform::ControlArray<platform::TextBox>& boxes, int current) {
    for (const auto& [j, box] : boxes) {
        box->setBackColor(j == current ? kCatalogueCurrentColour : kCatalogueNormalColour);
    }
}

void catalogueMaxLength(platform::ControlArray<platform::TextBox>& boxes) {
    for (const auto& [j, box] : boxes) {
        box->setMaxLength(device::kCatalogueNameBytes);
    }
}

}  // namespace

void Form1::catalogueEditing(bool on) {
    for (int j = 0; j < device::kCatalogueSlots; ++j) {
        Text3[j].setEnabled(on);
        Text2[j].setEnabled(on);
    }
    Command5->setEnabled(on);
    // The caption doubles as the editing state: Command3_Click opens editing only while it reads
    // "設定". A change of wording must be made in both places and in layoutCatalogue.
    Command3->setCaption(on ? QStringLiteral("変更") : QStringLiteral("設定"));
}

void Form1::Command3_Click() {
    Command3->setBackColor(platform::colour::kLightGrey);
    catalogueEditing(Command3->caption() == QStringLiteral("設定"));
}

void Form1::Command5_Click() {
    Command5->setBackColor(platform::colour::kLightGrey);
    const QString path = g_Program_Folder + QStringLiteral("Pulse_Model.FIL");
    // If the file cannot be read, nothing is written, but editing still closes and Para_get2 still
    // runs.
    if (catalogueRegistryOpens(path)) {
        // The stored record is read first and only then receives the working lists. Reading it
        // after that step would lose the names about to be saved.
        store::readDeviceRecord(path);
        device::catalogueFromWorkingCopy(Device_Record, Maker_List, Model_List);
        store::writeDeviceRecord(path);
    }
    catalogueEditing(false);
    shell::skipOnFailure([this] { Para_get2(); });
}

void Form1::Command3_MouseMove() {
    Command3->setBackColor(platform::colour::kLightGrey);
}

void Form1::Command5_MouseMove() {
    Command5->setBackColor(platform::colour::kLightGrey);
}

void Form1::Text3_Click(int Index) {
    catalogueMaxLength(Text3);
    catalogueMarkCurrent(Text3, Index);
}

void Form1::Text3_GotFocus(int Index) {
    Edit_Undo_Text = store::trimBlanks(Text3[Index].text());
    // Set on focus, so that the model boxes filled below and a later Enter in Text2_KeyDown refer
    // to the same maker.
    Catalogue_Maker = qint16(Index);
    catalogueMaxLength(Text3);
    for (int j = 0; j < device::kCatalogueSlots; ++j) {
        Text2[j].setText(store::trimBlanks(Model_List[Index][j]));
    }
    catalogueMarkCurrent(Text2, -1);
    catalogueMarkCurrent(Text3, Index);
}

void Form1::Text3_KeyDown(int Index, int& KeyCode, int /*Shift*/) {
    if (KeyCode == platform::keys::kEnter) {
        Text3[Index].setText(device::catalogueName(Text3[Index].text()));
        // Must come before setFocus: moving on makes catalogueBoxLeft run for this box, and
        // without the mark it would put the old name back.
        Edit_Undo_Text = kCatalogueConfirmed;
        Catalogue_Maker = qint16(Index);
        // Copies all boxes, not just the confirmed one. The other boxes hold confirmed or restored
        // text, because leaving a box undoes an unconfirmed edit.
        for (int j = 0; j < device::kCatalogueSlots; ++j) {
            Maker_List[j] = store::trimBlanks(Text3[j].text());
        }
        Text3[Index].setBackColor(kCatalogueNormalColour);
        Text3[device::catalogueNextBox(Index)].setFocus();
    } else if (KeyCode == platform::keys::kUp) {
        // The arrows move without confirming, so an edit in the box being left is undone.
        Text3[device::cataloguePreviousBox(Index)].setFocus();
    } else if (KeyCode == platform::keys::kDown) {
        Text3[device::catalogueNextBox(Index)].setFocus();
    }
}

void Form1::Text3_LostFocus(int Index) {
    catalogueBoxLeft(Text3[Index]);
}

void Form1::Text2_Click(int Index) {
    catalogueMaxLength(Text2);
    catalogueMarkCurrent(Text2, Index);
}

void Form1::Text2_GotFocus(int Index) {
    // Trimmed, so an undo brings the name back without the blanks around it.
    Edit_Undo_Text = store::trimBlanks(Text2[Index].text());
    Text2_Click(Index);
}

void Form1::Text2_KeyDown(int Index, int& KeyCode, int /*Shift*/) {
    if (KeyCode == platform::keys::kEnter) {
        Text2[Index].setText(device::catalogueName(Text2[Index].text()));
        Edit_Undo_Text = kCatalogueConfirmed;
        for (int j = 0; j < device::kCatalogueSlots; ++j) {
            // Writes the whole model list of the maker chosen last in Text3. at() checks that
            // index, which plain indexing would not.
            Model_List.at(Catalogue_Maker)[j] = store::trimBlanks(Text2[j].text());
        }
        Text2[Index].setBackColor(kCatalogueNormalColour);
        Text2[device::catalogueNextBox(Index)].setFocus();
    } else if (KeyCode == platform::keys::kUp) {
        Text2[device::cataloguePreviousBox(Index)].setFocus();
    } else if (KeyCode == platform::keys::kDown) {
        Text2[device::catalogueNextBox(Index)].setFocus();
    }
}

void Form1::Text2_LostFocus(int Index) {
    catalogueBoxLeft(Text2[Index]);
}

// An edit that Enter did not confirm is undone when the focus leaves the box.
void Form1::catalogueBoxLeft(platform::TextBox& box) {
    // The name goes through catalogueName even without Enter; if the edit was not confirmed, the
    // result is then replaced by the saved text.
    box.setText(device::catalogueName(box.text()));
    if (Edit_Undo_Text != kCatalogueConfirmed) {
        box.setText(Edit_Undo_Text);
    }
    box.setBackColor(kCatalogueNormalColour);
}
