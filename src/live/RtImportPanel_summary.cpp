#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "live/RtCaptureList.h"
#include "live/RtImportFrame.h"
#include "live/RtImportPanel.h"
#include "live/RtLapLength.h"
#include "patients/PatientFileChange.h"
#include "platform/Twips.h"
#include "settings/Form10.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"

namespace live {

// The test-data tabs take a second page for the RT-capture walk summary, the list filling it.
void RtImportPanel::layoutRtSummaryPage() {
    f.SSTab4()->setTabs(2);
    f.SSTab4()->setTabCaption(1, QStringLiteral("     RT_キャプチャ     "));
    List3 = new platform::ListBox(f.SSTab4()->page(1));
    const int top = 120;
    List3->setGeometryTwips(240, top, f.SSTab4()->widthTwips() - 480,
                            f.SSTab4()->heightTwips() - f.SSTab4()->tabHeight() - top - 120);
    List3->setFontAll(QStringLiteral("ＭＳ ゴシック"), 11);
}

// Lists the RT-capture log of the selected test as its file holds it. The comment stays in the
// comment box and the oximeter's interval stays the one the next live test uses. Without a
// readable file the list is emptied, so it never shows another test's summary.
void RtImportPanel::RT_CAP_DSP() {
    List3->clear();
    store::Test_Record record;
    const QString base =
        patients::chosenTestBaseName(g_File_Patient_Name, g_File_Key, g_File_Base_Name);
    if (!store::readTestRecordFile(store::recordFilePath(g_Data_Folder, base), record)) {
        return;
    }
    live::RtSummaryInput in = live::loadRtCaptureLog(record);
    in.lapLength = live::shownLapLength(Form10::Lap_Length_Shown());
    in.chestMode = g_Borg_Chest_Mode;
    in.legsMode = g_Borg_Legs_Mode;
    List3->addItems(live::rtCaptureListLines(in));
}

}  // namespace live
