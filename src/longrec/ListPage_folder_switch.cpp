#include "common/HistoryGlobals.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/StartupFolders.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "mainwindow/Module1_TestList.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

using longrec::ListPage;

using store::trimBlanks;

namespace {

constexpr std::uint32_t kFolderSwitchBlue = 0xFF0000;
constexpr std::uint32_t kFolderSwitchOrange = 0x40C0;
constexpr std::uint32_t kFolderSwitchYellow = 0xC0FFFF;

QString folderSwitchDataFolder() {
    return shell::startup::pathsFor(g_Start_Dir).dataFolder;
}

}  // namespace

// The folder switch: the list shows the program's data folder (0) or the registered selected
// folder (1), which the copy also takes as its source. The copy's own selection of an option
// passes over it.
void ListPage::SSOption3_Click(int Index) {
    if (Folder_Option_Guard == 2) {
        platform::Beep();
        Folder_Option_Guard = 0;
        return;
    }
    f.setMousePointer(f.Hourglass);
    g_Row_Kdf_Path.clear();
    g_File_Patient_Name.clear();
    g_File_Base_Name.clear();
    g_File_Key = 0;
    SSOption3[0].setForeColor(platform::syscolor::kButtonText);
    SSOption3[1].setForeColor(platform::syscolor::kButtonText);
    Frame9[2].setCaption(QString());
    if (Index == 0) {
        g_Selected_Folder_Listed = 0;
        g_Data_Folder = folderSwitchDataFolder();
        g_Other_Folder = trimBlanks(Label55->caption());
        Label55->setCaption(g_Other_Folder);
        SSOption3[0].setForeColor(kFolderSwitchBlue);
        f.Label33[18].setCaption(QStringLiteral("[ 　既存 フォルダ   ]"));
        f.Label33[18].setForeColor(kFolderSwitchBlue);
        vsFlexGrid2->setBackColor(platform::syscolor::kWindowBackground);
        Label59[5].setBackColor(platform::colour::kWhite);
        Label55->setBackColor(platform::syscolor::kButtonFace);
        platform::DoEvents();
    } else {
        g_Selected_Folder_Listed = 1;
        // With no folder chosen the list stays as it is, and the way back to the data folder
        // stays open.
        if (trimBlanks(Label55->caption()).isEmpty()) {
            f.setMousePointer(f.DefaultPointer);
            return;
        }
        SSOption3[0].setEnabled(true);
        g_Data_Folder = trimBlanks(Label55->caption());
        g_Other_Folder = folderSwitchDataFolder();
        SSOption3[1].setForeColor(kFolderSwitchOrange);
        f.Label33[18].setCaption(QStringLiteral("[ 　選択 フォルダ   ]"));
        f.Label33[18].setForeColor(kFolderSwitchOrange);
        vsFlexGrid2->setBackColor(kFolderSwitchYellow);
        Label59[5].setBackColor(platform::syscolor::kButtonFace);
        Label55->setBackColor(kFolderSwitchYellow);
        // A label that shows the program's own data folder shows the registered folder again.
        const QString registered = trimBlanks(g_Selected_Folder);
        if (!registered.isEmpty() && trimBlanks(Label55->caption()) == g_Other_Folder) {
            Label55->setCaption(registered.endsWith(u'/') ? u' ' + registered
                                                          : u' ' + registered + u'/');
            g_Data_Folder = trimBlanks(Label55->caption());
        }
        platform::DoEvents();
    }
    if (g_No_List_Refresh != 1) {
        Module1::History_Sort_Reset(*vsFlexGrid2, Label59[2], Label22[3]);
        kensa_File_Show22();
    }
    File_Ops.folderChangeRule();
    f.setMousePointer(f.DefaultPointer);
}
