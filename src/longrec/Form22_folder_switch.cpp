/*
 * Switches the recording list between two folders by exchanging g_Data_Folder and g_Other_Folder,
 * and recolours the heading and grid to match. The current file's globals are cleared first, and
 * the list is read again last, once the folders are set.
 */
#include "longrec/Form22.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "shell/Globals.h"
#include "store/Globals.h"
#include "store/TimeText.h"

using store::trimBlanks;

namespace {

// The colours hold blue in the high byte and red in the low one: 0xFF0000 is pure blue, and 0x40C0
// is red C0 with green 40.
constexpr std::uint32_t kSwitchBlue = 0xFF0000;
constexpr std::uint32_t kSwitchOrange = 0x40C0;
constexpr std::uint32_t kSwitchChosenList = 0xC0FFFF;

}  // namespace

// The folder switch of the list: option 0 lists the existing folder, option 1 the selected one.
void Form22::SSOption3_Click(int Index) {
    // A guard of 2 swallows one click with a beep and resets itself, so the next click works.
    if (Folder_Option_Guard == 2) {
        platform::Beep();
        Folder_Option_Guard = 0;
        return;
    }
    setMousePointer(Hourglass);
    g_Row_Kdf_Path.clear();
    Frame9[2].setCaption(QString());
    g_File_Key = 0;
    g_File_Patient_Name.clear();
    g_File_Base_Name.clear();
    SSOption3[0].setForeColor(platform::syscolor::kButtonText);
    SSOption3[1].setForeColor(platform::syscolor::kButtonText);
    if (Index == 0) {
        g_Selected_Folder_Listed = 0;
        g_Data_Folder = trimBlanks(g_Start_Dir) + QStringLiteral("/data/");
        g_Other_Folder = trimBlanks(Label55->caption());
        Label33[18].setCaption(QStringLiteral("[ 　既存 フォルダ   ]"));
        Label33[18].setForeColor(kSwitchBlue);
        vsFlexGrid2->setBackColor(platform::syscolor::kWindowBackground);
    } else {
        g_Selected_Folder_Listed = 1;
        // With no folder in Label55 the switch ends here, before the folders, heading and list are
        // touched.
        if (trimBlanks(Label55->caption()).isEmpty()) {
            SSOption3[0].setEnabled(false);
            setMousePointer(DefaultPointer);
            return;
        }
        g_Data_Folder = trimBlanks(Label55->caption());
        SSOption3[0].setEnabled(true);
        g_Other_Folder = trimBlanks(g_Start_Dir) + QStringLiteral("/data/");
        Label33[18].setCaption(QStringLiteral("[ 　選択 フォルダ   ]"));
        Label33[18].setForeColor(kSwitchOrange);
        vsFlexGrid2->setBackColor(kSwitchChosenList);
    }
    // A disabled SSFrame2 is enabled and Frame9[0] disabled in its place; otherwise Frame9[0] is
    // enabled.
    if (!SSFrame2->enabled()) {
        SSFrame2->setEnabled(true);
        Frame9[0].setEnabled(false);
    } else {
        Frame9[0].setEnabled(true);
    }
    // Setting g_No_List_Refresh to 1 lets the folder change without the list being read again.
    if (g_No_List_Refresh != 1) {
        kensa_File_Show22();
    }
    setMousePointer(DefaultPointer);
}
