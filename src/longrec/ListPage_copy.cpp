#include <QFileInfo>

#include "common/HistoryGlobals.h"
#include "common/Module2_Folder.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/StoreMessages.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "mainwindow/Module1_TestList.h"
#include "mainwindow/TestPairCopy.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "platform/Form.h"
#include "settings/ParamSave.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TimeText.h"

using longrec::ListPage;

using store::trimBlanks;

namespace {

constexpr std::uint32_t kCopyRed = 0xFF;

QString copyDataFolder() {
    return trimBlanks(g_Start_Dir) + QStringLiteral("/data/");
}

// A folder as the panel shows it: a blank before it and its closing separator, unless it ends
// in one already (a root).
QString copyFolderText(const QString& path) {
    const QString trimmed = trimBlanks(path);
    return trimmed.endsWith(u'/') ? trimmed : u' ' + trimmed + u'/';
}

QString copyBaseName() {
    if (!g_File_Base_Name.isEmpty()) {
        return g_File_Base_Name;
    }
    if (g_File_Key == 0 && trimBlanks(g_File_Patient_Name).isEmpty()) {
        return QString();
    }
    return store::testBaseName(trimBlanks(g_File_Patient_Name), store::fileKeyDigits(g_File_Key));
}

QString copyNotWritable() {
    return QStringLiteral("[      書き込み禁止 OR ドライブが無効です。      ]");
}

}  // namespace

// The panel's buttons: 0 and 3 close it, 1 copies the chosen test, 2 picks the selected folder.
void ListPage::SSCommand25_Click(int Index) {
    Frame9[2].setCaption(QString());
    const QString folder = trimBlanks(g_Data_Folder);
    const QString baseName = copyBaseName();
    const bool kdfExists =
        !baseName.isEmpty() && QFileInfo::exists(store::sampleFilePath(folder, baseName));
    const bool kpfExists =
        !baseName.isEmpty() && QFileInfo::exists(store::recordFilePath(folder, baseName));
    SSCommand25[1].setForeColor(platform::colour::kBlack);
    switch (Index) {
        case 0:
        case 3:
            f.setMousePointer(f.Hourglass);
            fileOpsClosePanel();
            break;
        case 1:
            fileOpsCopy(kdfExists, kpfExists);
            Folder_Option_Guard = 0;
            break;
        case 2:
            f.setMousePointer(f.Hourglass);
            fileOpsFolderDialog();
            break;
        default:
            break;
    }
    f.setMousePointer(f.DefaultPointer);
}

void ListPage::fileOpsRefuse(const QString& message, bool disableButtons) {
    if (disableButtons) {
        SSCommand25[1].setEnabled(false);
        SSCommand1[1].setEnabled(false);
    }
    Frame9[2].setForeColor(kCopyRed);
    Frame9[2].setCaption(message);
    platform::Beep();
}

// The chosen test's pair goes from the listed folder to the other one, after the checks of the
// destination and the operator's consent; a pair already there is replaced only when the
// operator agrees, and a copy that fails is reported as such.
void ListPage::fileOpsCopy(bool kdfExists, bool kpfExists) {
    if (g_File_Key == 0 && trimBlanks(g_File_Patient_Name).isEmpty()) {
        storemessages::notify(QStringLiteral(" コピー実行"),
                              trimBlanks(f.Label33[18].caption()) +
                                  QStringLiteral(" より コピーするファイルを 選択して下さい。"));
        return;
    }
    f.setMousePointer(f.Hourglass);
    const bool intoSelected = g_Selected_Folder_Listed == 0;
    const QString source = trimBlanks(g_Data_Folder);
    const QString destination = intoSelected ? trimBlanks(Label55->caption()) : copyDataFolder();
    const QString baseName = copyBaseName();
    // Without a selected folder the copy would land in the program's own folder.
    if (destination.isEmpty()) {
        fileOpsRefuse(copyNotWritable(), true);
        return;
    }
    switch (mainwindow::copyCheck(mainwindow::copyStorage(), destination,
                                  store::sampleFilePath(source, baseName), kdfExists && kpfExists,
                                  intoSelected)) {
        case mainwindow::CopyRefusal::NotWritable:
            fileOpsRefuse(copyNotWritable(), true);
            return;
        case mainwindow::CopyRefusal::NoRoom:
            fileOpsRefuse(QStringLiteral("[     ドライブの容量不足です。   ]"), true);
            return;
        case mainwindow::CopyRefusal::NotReadable:
            fileOpsRefuse(QStringLiteral("[      読み込み出来ません」。      ]"), false);
            return;
        case mainwindow::CopyRefusal::None:
            break;
    }
    Folder_Option_Guard = SSOption3[0].value() ? 0 : 1;
    if (intoSelected ? destination == source : source == copyDataFolder()) {
        storemessages::notifySameFolder(intoSelected);
        return;
    }
    const int answer =
        storemessages::askCopy(intoSelected, g_Row_Tip_Number_ID, g_Row_Tip_Name_Date);
    if (intoSelected) {
        const int listed = Folder_Option_Guard;
        Folder_Option_Guard = 2;
        g_Data_Folder = listed == 0 ? copyDataFolder() : trimBlanks(Label55->caption());
        SSOption3[listed].setValue(true);
    }
    if (answer != 1) {
        return;
    }
    if (!storemessages::mayOverwrite(mainwindow::pairExistsIn(destination, baseName))) {
        return;
    }
    if (intoSelected) {
        SSCommand25[1].setEnabled(false);
    }
    platform::DoEvents();
    const mainwindow::PairCopyResult copied =
        mainwindow::copyTestPair(source, destination, baseName);
    const bool done = copied.allCopied() && copied.present > 0;
    if (done) {
        Compare_Flg_Chk();
    }
    storemessages::notify(QStringLiteral(" 終了"),
                          done ? QStringLiteral("[   　　終 了　    ]")
                               : QStringLiteral("[   コピー出来ませんでした。   ]"));
}

// The folder dialog: the chosen folder is shown, and listed at once while the selected folder is
// listed; a row must be pressed again before a copy or a deletion.
void ListPage::fileOpsFolderDialog() {
    QString path = Module2::Folder_Select(&f);
    if (const qsizetype nul = path.indexOf(QChar(0)); nul >= 0) {
        path.truncate(nul);
    }
    if (path.isEmpty()) {
        return;
    }
    g_Row_Kdf_Path.clear();
    SSCommand25[1].setEnabled(false);
    SSCommand1[1].setEnabled(false);
    Label55->setCaption(copyFolderText(path));
    SSOption3[1].setEnabled(true);
    if (g_Selected_Folder_Listed == 0) {
        g_Data_Folder = copyDataFolder();
        g_Other_Folder = trimBlanks(Label55->caption());
    } else {
        g_Data_Folder = trimBlanks(Label55->caption());
        SSOption3[0].setEnabled(true);
        g_Other_Folder = copyDataFolder();
        Module1::History_Sort_Reset(*vsFlexGrid2, Label59[2], Label22[3]);
        kensa_File_Show22();
    }
    platform::DoEvents();
    fileOpsFrameRule();
}

// After a folder change: an empty folder leaves the list with its header row alone.
void ListPage::fileOpsFrameRule() {
    if (listPageEnabled()) {
        Frame9[0].setEnabled(true);
        return;
    }
    setListPageEnabled(true);
    Frame9[0].setEnabled(false);
    SSCommand1[1].setEnabled(false);
    vsFlexGrid2->setRows(1);
}

// Closing lists the existing folder again, offers to register a newly chosen folder, and selects
// the row that was open before.
void ListPage::fileOpsClosePanel() {
    const bool selectedListed = g_Selected_Folder_Listed == 1;
    if (SSOption3[1].value()) {
        SSOption3_Click(0);
    }
    Frame9[3].setVisible(false);
    vsFlexGrid2->setHeightTwips(qRound(SSFrame2->heightTwips() * 0.823));
    if (trimBlanks(Label55->caption()) != trimBlanks(g_Selected_Folder) &&
        storemessages::ask(QStringLiteral("  保 存"),
                           QStringLiteral("ダイアログで変更した\r[   ") +
                               trimBlanks(Label55->caption()) +
                               QStringLiteral("   ]  を 選択 ﾌｫﾙﾀﾞ として 登録しますか？"),
                           QString()) == 1) {
        Module1::Settings_File_Put(Module1::FolderLabel::Form22);
    }
    g_Row_Kdf_Path.clear();
    Label55->setCaption(QString());
    g_Data_Folder = copyDataFolder();
    Frame9[0].setEnabled(true);
    for (int i : {1, 3, 5}) {
        SSCommand1[i].setEnabled(true);
    }
    SSOption3[0].setForeColor(platform::syscolor::kButtonText);
    SSOption3[1].setForeColor(platform::syscolor::kButtonText);
    f.Label33[18].setCaption(QStringLiteral("[  検査履歴 リスト  ]"));
    f.Label33[18].setForeColor(platform::colour::kBlack);
    vsFlexGrid2->setBackColor(platform::syscolor::kWindowBackground);
    const bool reselect = vsFlexGrid2->row() != g_List_Saved_Row || selectedListed;
    Module1::History_Sort_Reset(*vsFlexGrid2, Label59[2], Label22[3]);
    kensa_File_Show22();
    if (!reselect) {
        return;
    }
    vsFlexGrid2->setCellBackColor(platform::syscolor::kWindowBackground);
    if (g_List_Saved_Row >= vsFlexGrid2->rows()) {
        g_List_Saved_Row = 1;
    }
    if (g_List_Saved_Row == 0) {
        return;
    }
    fileOpsRowSelect(g_List_Saved_Row);
}
