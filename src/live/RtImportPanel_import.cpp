#include "common/LiveGlobals.h"
#include "common/ProgramFolders.h"
#include "common/SkipOnFailure.h"
#include "common/StoreMessages.h"
#include "live/RtImportFile.h"
#include "live/RtImportFrame.h"
#include "live/RtImportPanel.h"
#include "live/RtImportText.h"
#include "platform/Clock.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TimeText.h"

using store::trimBlanks;

namespace {

constexpr std::uint32_t kImportRowPretest = 0xC0;
constexpr std::uint32_t kImportRowRtCapture = 0x8000;
const QString kImportCaption = QStringLiteral(" 患者情報");

void importRefuse(live::ImportRename outcome, const QString& name, const QString& newBase) {
    storemessages::notify(kImportCaption, live::importRefusalText(outcome, name, newBase));
}

}  // namespace

namespace live {

// Makes the pre-registered or RT-capture patient file g_Test_File the shown test, renamed with
// the patient's name and the present time as the key of the coming test. A file that is gone,
// or whose name would leave the data folder or replace another file, is refused with a notice
// before anything changes.
void RtImportPanel::Patient_jizen_file_torikomi() {
    Import_Done = false;
    const QString oldBase = trimBlanks(g_Test_File);
    const std::optional<store::Test_Record> chosen = live::readImportFile(g_Data_Folder, oldBase);
    const QString keyText = store::fileKeyText(platform::clock().now());
    const QString name = chosen ? trimBlanks(chosen->Patient_Name) : QString();
    const QString newBase = name + u'-' + keyText;
    const live::ImportRename check =
        chosen ? live::checkImportRename(g_Data_Folder, oldBase, name, keyText)
               : live::ImportRename::Missing;
    if (check != live::ImportRename::Ready) {
        importRefuse(check, name, newBase);
        return;
    }

    Import_Kind_Caption();
    Test_Record = *chosen;
    g_Import_File = g_Test_File;
    Import_Patient_Fields();
    Import_Test_Fields();
    Import_Test_Data();
    Import_Graph_State();
    RT_data();

    const live::ImportRename renamed =
        live::renameImportFile(g_Data_Folder, oldBase, name, keyText);
    if (renamed != live::ImportRename::Ready) {
        importRefuse(renamed, name, newBase);
        return;
    }
    g_File_Key = store::fileKeyNumber(keyText);
    g_File_Patient_Name = name;
    g_Test_File = newBase;
    if (const std::optional<store::Test_Record> written =
            live::readImportFile(g_Data_Folder, newBase)) {
        Test_Record = *written;
    }
    g_Import_Patient_Name = name;
    g_Import_Key_Text = keyText;
    g_Import_File = newBase;
    g_File_Base_Name = newBase;
    // The row that named the file shows its new key; its own file name follows.
    const int row = f.vsFlexGrid2()->row();
    f.vsFlexGrid2()->setTextMatrix(row, 11, keyText);
    if (row >= 1 && row <= int(f.History_Base_Names().size())) {
        f.History_Base_Names()[std::size_t(row - 1)] = newBase;
    }
    Import_Done = true;

    Import_Result_Notice();
    Import_Clear_Shown();
    if (!f.Frame1()[14].visible()) {
        shell::skipOnFailure([this] { f.SSCommand17_Click(1); });
    }
}

// The operator learns what was taken; the evaluation, graph and test-data tabs wait for the
// measured data.
void RtImportPanel::Import_Result_Notice() {
    f.Import_Patient_Name().clear();
    const bool pretest = g_File_Is_Pretest == 1;
    if (!pretest && g_File_Is_Rt_Capture != 1) {
        return;
    }
    const live::ImportNotice notice = live::importNotice(!pretest, g_File_Patient_Name);
    storemessages::notifyTwoLines(notice.caption, notice.line0, notice.line1);
    f.Import_Patient_Name() = trimBlanks(g_File_Patient_Name);
    const QString row = live::importRowCaption(f.vsFlexGrid2()->row(), g_File_Patient_Name);
    for (const int i : {7, 8}) {
        if (platform::Label* label = f.Label59().at(i)) {
            label->setForeColor(pretest ? kImportRowPretest : kImportRowRtCapture);
            label->setCaption(row);
        }
    }
    for (const int i : {0, 1, 2}) {
        f.SSPanel10()[i].setEnabled(false);
    }
}

}  // namespace live
