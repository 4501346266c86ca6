#include "common/EventFlags.h"
#include "common/GraphCreateGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "common/SkipOnFailure.h"
#include "common/StoreMessages.h"
#include "common/WindowRequests.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_ResultLabels.h"
#include "live/RtImportFile.h"
#include "live/RtImportFrame.h"
#include "live/RtImportPanel.h"
#include "patients/PatientFileChange.h"
#include "platform/Beep.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestFileKind.h"
#include "store/TestFileNames.h"
#include "store/TimeText.h"

using shell::skipOnFailure;
using store::trimBlanks;

namespace {

const QString kImportOpenWarning =
    QStringLiteral("グラフ上 の 患者情報 と 測定データ は消去されます。");

// The file the current row names must be of the kind its press found: the arrow keys move the
// row without a press, and a measured test is never renamed as a patient file.
bool importOpenKindAgrees(const QString& baseName) {
    const std::optional<store::Test_Record> r = live::readImportFile(g_Data_Folder, baseName);
    if (!r) {
        return true;
    }
    const store::TestFileKind kind = store::testFileKind(r->Test_Date);
    return g_File_Is_Pretest == 1 ? kind == store::TestFileKind::PreRegistered
                                  : kind == store::TestFileKind::RtCapture;
}

}  // namespace

namespace live {

// The row open of a pre-registered or RT-capture patient file: with a recording shown the
// operator confirms first, then the file is imported and the graph source follows its log.
void RtImportPanel::Row_Open_Import() {
    platform::VSFlexGrid& grid = *f.vsFlexGrid2();
    f.window().setMousePointer(platform::Form::Hourglass);
    const int row = grid.row();
    g_File_Key = store::fileKeyNumber(trimBlanks(grid.textMatrix(row, 11)));
    g_File_Patient_Name = trimBlanks(grid.textMatrix(row, 2));
    const QString listed = row >= 1 && row <= int(f.History_Base_Names().size())
                               ? f.History_Base_Names()[row - 1]
                               : QString();
    g_Test_File = patients::chosenTestBaseName(g_File_Patient_Name, g_File_Key, listed);
    if (!importOpenKindAgrees(g_Test_File)) {
        platform::Beep();
        f.window().setMousePointer(platform::Form::DefaultPointer);
        return;
    }
    const bool rtCapture = g_File_Is_Rt_Capture == 1;
    const bool asked = g_Window_Samples != 0;
    bool go = true;
    if (asked) {
        storemessages::ask(rtCapture ? QStringLiteral(" RT_キャプチャファイル")
                                     : QStringLiteral(" 検査前ファイル"),
                           rtCapture ? QStringLiteral("RT_ｷｬﾌﾟﾁｬ_患者情報ﾌｧｲﾙ を呼び込みます。")
                                     : QStringLiteral("検査前登録ファイル を呼び込みます。 "),
                           kImportOpenWarning);
        go = g_Ms_Result == 1;
    }
    if (go) {
        Patient_jizen_file_torikomi();
    }
    if (go && Import_Done) {
        skipOnFailure(Module1::Result_Labels_Clear);
        g_Test_File_Loaded = 1;
        if (rtCapture) {
            const bool logged = !trimBlanks(g_Walk_Start_Time_Text).isEmpty() || g_RT_Stop_Sec != 0;
            const int source = logged ? 3 : 0;
            f.Option1()[source].setValue(true);
            f.graph().Option1_Click(source);
            skipOnFailure([this] { RT_CAP_DSP(); });
        }
    }
    if (g_Menu_Busy == 1) {
        skipOnFailure([this] { f.SSPanel2_Click(3); });
    }
    grid.setEnabled(true);
    if (asked) {
        f.Tab_Item_Code() = QStringLiteral("0001");
        skipOnFailure([this] { f.Tab_Koumoku_On_Off(); });
    }
    f.window().setMousePointer(platform::Form::DefaultPointer);
}

}  // namespace live
