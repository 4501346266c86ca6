/*
 * Runs the folder and copy frame under the history list: switching the list between the data
 * folder and a chosen one, picking that folder in a dialog, starting a copy and closing the frame.
 * g_Data_Folder names the folder being listed and g_Other_Folder the opposite one, and a switch
 * exchanges the two before the list is rebuilt. The captions double as state, since Label55 holds
 * the chosen folder's path and is read back from there. The copy itself runs in File_Ops, which
 * calls back into the overrides at the end for the test, its description and the notices.
 */
#include <QDir>
#include <QFileInfo>

#include "common/HistoryGlobals.h"
#include "common/Module2_Folder.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/StoreMessages.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/HistoryFrame.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/Module1_TestList.h"
#include "mainwindow/TestPairCopy.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "settings/ParamSave.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TimeText.h"

using store::trimBlanks;

namespace {

// The values are laid out as blue, green, red from the high byte down: 0xFF0000 is pure blue, 0xFF
// pure red, and 0xC0FFFF full red and green with a little less blue, a pale yellow.
constexpr std::uint32_t kListOpsBlue = 0xFF0000;
constexpr std::uint32_t kListOpsRed = 0xFF;
constexpr std::uint32_t kListOpsOrange = 0x40C0;
constexpr std::uint32_t kListOpsChosenList = 0xC0FFFF;
constexpr std::uint32_t kListOpsWhite = 0xFFFFFF;

QString listOpsDataFolder() {
    return g_Start_Dir + QStringLiteral("/data/");
}

// A folder as the frame shows it: with its closing separator.
QString listOpsFolderText(const QString& path) {
    // "C:/a" becomes " C:/a/" with a leading blank, while "C:/a/" is returned as it is. Code that
    // takes the path back from the caption therefore trims it first.
    const QString trimmed = trimBlanks(path);
    return trimmed.endsWith(u'/') ? trimmed : u' ' + trimmed + u'/';
}

// The two lines that name the chosen test's row in the copy question.
std::array<QString, 2> listOpsRowTips(const platform::VSFlexGrid& grid, int row) {
    // Row 0 is what the lookup gives when nothing is chosen, and it yields two empty lines.
    if (row < 1 || row >= grid.rows()) {
        return {};
    }
    return {QStringLiteral("番号: ") + grid.textMatrix(row, 0) + QStringLiteral("   ID: ") +
                trimBlanks(grid.textMatrix(row, 1)),
            QStringLiteral("名前: ") + trimBlanks(grid.textMatrix(row, 2)) +
                QStringLiteral("   検査日: ") + trimBlanks(grid.textMatrix(row, 6))};
}

}  // namespace

namespace mainwindow {

void HistoryPage::SSOption3_Click(int Index) {
    // While the copy selects an option again, the click it causes is used up here: the guard
    // returns to 0 and neither the folders nor the list change.
    if (Copy_Option_State == 2) {
        platform::Beep();
        Copy_Option_State = 0;
        return;
    }
    f.window().setMousePointer(platform::Form::Hourglass);
    SSOption3[0].setForeColor(platform::syscolor::kButtonText);
    SSOption3[1].setForeColor(platform::syscolor::kButtonText);
    f.Frame9()[2].setCaption(QString());
    // The chosen test belongs to the folder being left. With the base name empty,
    // SSCommand25_Click finds neither of its files until a test is chosen again.
    g_File_Key = 0;
    g_File_Patient_Name.clear();
    g_File_Base_Name.clear();
    if (Index == 0) {
        g_Selected_Folder_Listed = 0;
        g_Data_Folder = listOpsDataFolder();
        g_Other_Folder = trimBlanks(f.Label55()->caption());
        vsFlexGrid2->setBackColor(platform::syscolor::kWindowBackground);
        SSOption3[0].setForeColor(kListOpsBlue);
        f.Label33()[18].setForeColor(kListOpsBlue);
        f.Label33()[18].setCaption(QStringLiteral("[ 　既存 フォルダ   ]"));
        f.Label59()[5].setBackColor(kListOpsWhite);
        f.Label55()->setBackColor(platform::syscolor::kButtonFace);
        platform::DoEvents();
    } else {
        // Set before the check for an empty caption, so that a folder picked in the dialog
        // afterwards is listed at once by listOpsFolderDialog.
        g_Selected_Folder_Listed = 1;
        // With no folder chosen the list stays as it is, and the way back to the data folder
        // stays open.
        if (trimBlanks(f.Label55()->caption()).isEmpty()) {
            f.window().setMousePointer(platform::Form::DefaultPointer);
            return;
        }
        f.Label55()->setBackColor(kListOpsChosenList);
        g_Data_Folder = trimBlanks(f.Label55()->caption());
        SSOption3[0].setEnabled(true);
        g_Other_Folder = listOpsDataFolder();
        SSOption3[1].setForeColor(kListOpsOrange);
        f.Label33()[18].setForeColor(kListOpsOrange);
        f.Label33()[18].setCaption(QStringLiteral("[ 　選択 フォルダ   ]"));
        vsFlexGrid2->setBackColor(kListOpsChosenList);
        f.Label59()[5].setBackColor(platform::syscolor::kButtonFace);
        // When the chosen folder is the same as the data folder shown in Label59(5), the
        // registered folder replaces it, and g_Data_Folder is read again from the new caption.
        if (!trimBlanks(g_Selected_Folder).isEmpty() &&
            trimBlanks(f.Label55()->caption()) == trimBlanks(f.Label59()[5].caption())) {
            f.Label55()->setCaption(listOpsFolderText(g_Selected_Folder));
            g_Data_Folder = trimBlanks(f.Label55()->caption());
        }
        platform::DoEvents();
    }
    // With g_No_List_Refresh at 1 the folders and colours have already changed, but the grid keeps
    // its rows.
    if (g_No_List_Refresh != 1) {
        Module1::History_Sort_Reset(*vsFlexGrid2, f.Label59()[2], f.Label22()[3]);
        Module1::kensa_File_Show();
    }
    File_Ops.folderChangeRule();
    f.window().setMousePointer(platform::Form::DefaultPointer);
}

void HistoryPage::listOpsFolderDialog() {
    QString path = Module2::Folder_Select(&f.window());
    // An empty path means no folder was picked, and everything stays as it was.
    if (path.isEmpty()) {
        return;
    }
    // Anything from an embedded null character on is cut off, so it cannot end up in the caption
    // or in the paths built from it.
    if (const qsizetype nul = path.indexOf(QChar(0)); nul >= 0) {
        path.truncate(nul);
    }
    // Only a red message is removed; text in another colour stays.
    if (f.Frame9()[2].foreColor() == kListOpsRed) {
        f.Frame9()[2].setCaption(QString());
    }
    // Copy and delete stay disabled until rowPressed enables them, because the row chosen before
    // may not belong to the new folder.
    SSCommand25[1].setEnabled(false);
    SSCommand1[1].setEnabled(false);
    f.Label55()->setCaption(listOpsFolderText(path));
    SSOption3[1].setEnabled(true);
    // While the data folder is listed, the new folder only becomes the other side and the grid is
    // untouched. While the chosen folder is listed, the list has to be rebuilt from the new path.
    if (g_Selected_Folder_Listed == 0) {
        g_Data_Folder = listOpsDataFolder();
        g_Other_Folder = trimBlanks(f.Label55()->caption());
    } else {
        g_Data_Folder = trimBlanks(f.Label55()->caption());
        SSOption3[0].setEnabled(true);
        g_Other_Folder = listOpsDataFolder();
        Module1::History_Sort_Reset(*vsFlexGrid2, f.Label59()[2], f.Label22()[3]);
        Module1::kensa_File_Show();
    }
    platform::DoEvents();
    File_Ops.folderChangeRule();
}

void HistoryPage::listOpsCloseFrame() {
    // Going back through the option's own handler restores the folder globals and colours before
    // the frame closes.
    if (SSOption3[1].value()) {
        SSOption3_Click(0);
    }
    f.History_Grid_Fit(false);
    // Asked before Label55 is emptied below, since both the comparison and the question take the
    // path from it.
    if (trimBlanks(f.Label55()->caption()) != trimBlanks(g_Selected_Folder) &&
        storemessages::ask(QStringLiteral("  保 存"),
                           QStringLiteral("ダイアログで変更した\r[   ") +
                               trimBlanks(f.Label55()->caption()) +
                               QStringLiteral("   ]  を 選択 ﾌｫﾙﾀﾞ として 登録しますか？"),
                           QString()) == 1) {
        Module1::Settings_File_Put();
    }
    f.Label55()->setCaption(QString());
    g_Data_Folder = listOpsDataFolder();
    f.Frame9()[0].setEnabled(true);
    for (int i : {1, 3, 5}) {
        SSCommand1[i].setEnabled(true);
    }
    SSOption3[0].setForeColor(platform::syscolor::kButtonText);
    SSOption3[1].setForeColor(platform::syscolor::kButtonText);
    f.Label33()[18].setCaption(QStringLiteral("[  検査履歴 リスト  ]"));
    f.Label33()[18].setForeColor(platform::colour::kBlack);
    vsFlexGrid2->setBackColor(platform::syscolor::kWindowBackground);
    // Worked out before the sort reset and the rebuild, which can move the grid's current row.
    const bool reselect = vsFlexGrid2->row() != g_List_Saved_Row || g_Selected_Folder_Listed == 1;
    Module1::History_Sort_Reset(*vsFlexGrid2, f.Label59()[2], f.Label22()[3]);
    Module1::kensa_File_Show();
    if (reselect) {
        vsFlexGrid2->setCellBackColor(platform::syscolor::kWindowBackground);
        History_Row_Reselect(g_List_Saved_Row);
    }
}

void HistoryPage::SSCommand25_Click(int Index) {
    f.Frame9()[2].setCaption(QString());
    const QString folder = trimBlanks(g_Data_Folder);
    const QString baseName = g_File_Base_Name;
    // Both files are looked up in the listed folder before the switch, because closing the frame
    // or using the dialog can change g_Data_Folder. An empty base name gives false without asking
    // the disk.
    const bool kdfExists =
        !baseName.isEmpty() && QFileInfo::exists(store::sampleFilePath(folder, baseName));
    const bool kpfExists =
        !baseName.isEmpty() && QFileInfo::exists(store::recordFilePath(folder, baseName));
    SSCommand25[1].setForeColor(platform::colour::kBlack);
    switch (Index) {
        case 0:
            f.window().setMousePointer(platform::Form::Hourglass);
            listOpsCloseFrame();
            break;
        case 1:
            File_Ops.copyChosen(kdfExists, kpfExists);
            break;
        case 2:
            listOpsFolderDialog();
            break;
        default:
            break;
    }
    f.window().setMousePointer(platform::Form::DefaultPointer);
}

std::optional<QString> HistoryPage::copyChoice() {
    const int row = Module1::History_Chosen_Row(*vsFlexGrid2, History_Base_Names);
    if (row == 0) {
        return std::nullopt;
    }
    // The names start at 0 while grid row 0 is the header, so grid row 3 is entry 2.
    return History_Base_Names[std::size_t(row - 1)];
}

std::array<QString, 2> HistoryPage::copyTips() {
    return listOpsRowTips(*vsFlexGrid2,
                          Module1::History_Chosen_Row(*vsFlexGrid2, History_Base_Names));
}

// The checks ask the storage of the other folder, which names the listed one until the operator
// switches the folder or uses the dialog.
QString HistoryPage::copyCheckedFolder(const QString& /*destination*/) {
    return trimBlanks(g_Other_Folder);
}

// Handed out by reference so that File_Ops sets the very field that SSOption3_Click tests.
int& HistoryPage::copyOptionGuard() {
    return Copy_Option_State;
}

void HistoryPage::copyFollow(const PairCopyResult& copied) {
    // A copy that is only partly done leaves the comparison panel as it was.
    if (copied.allCopied()) {
        f.compare().Compare_Flg_Chk();
    }
}

// Into the data folder the end is told by the system's message box.
void HistoryPage::copyDoneNotice(bool intoSelected, const QString& text) {
    if (intoSelected) {
        storemessages::notify(QStringLiteral(" 終了"), text);
    } else {
        platform::MsgBox(QStringLiteral("          ") + text + QStringLiteral("            "),
                         platform::vbOKOnly, QStringLiteral(" 終了"));
    }
}

}  // namespace mainwindow
