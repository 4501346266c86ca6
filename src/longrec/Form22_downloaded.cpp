#include "common/GraphCreateGlobals.h"
#include "device/DownloadGlobals.h"
#include "device/OpenRecording.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "longrec/LongRecGlobals.h"
#include "platform/Colors.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestLoad.h"
#include "store/TestSave.h"
#include "store/TimeText.h"

namespace {

// The record a downloaded recording has before any patient is given to it: the recording's
// own dates, times, length and device, every patient and test field empty.
store::Test_Record downloadedRecord() {
    store::Test_Record r;
    r.Test_Date = store::formatDateText(g_Rec_Start_Date);
    r.End_Date = store::formatDateText(g_Rec_End_Date);
    r.Start_Time = store::formatTimeText(store::trimBlanks(g_Rec_Start_Time));
    r.End_Time = store::formatTimeText(store::trimBlanks(g_Rec_End_Time));
    r.Measure_Time = store::trimBlanks(g_Rec_Length_Text);
    r.Sample_Count = g_Sample_Count;
    r.Interval_Sec = qint16(g_Sample_Interval);
    r.Device_Model = g_Download_Model;
    r.Walk_Minutes = g_Walk_Minutes;
    r.Lap_Form = qint16(g_Test_Lap_Form);
    return r;
}

}  // namespace

bool Form22::Shows_Recording() const {
    const store::ShownKind kind = store::shownKind(listPage().Label23[5].caption());
    return kind == store::ShownKind::Stored || kind == store::ShownKind::Download;
}

// No file is current until a save names one, so nothing that acts on the current file (patient
// change, reports, copy) reaches the file opened before.
void Form22::Downloaded_Show(const QString& row, bool invalid) {
    Window_Reset();
    Previous_Recording_Reset();
    g_File_Patient_Name.clear();
    g_File_Key = 0;
    g_File_Base_Name.clear();
    g_Test_File.clear();
    g_Walk_Start_Hms.clear();
    g_Pre_Rest_Shortfall = 0;
    if (!invalid) {
        listPage().Label23[5].setForeColor(platform::colour::kBlack);
        listPage().Label23[5].setVisible(true);
        listPage().Label23[5].setCaption(device::kDownloadFileCaption);
    }
    dataPage().Label270->setVisible(false);
    dataPage().Label270->setCaption(QStringLiteral("No_") + row);

    Shown_Record() = downloadedRecord();
    Opened_Data_Show();
    dataPage().Text2[6].setText(QString());
    for (const int i : {0, 1, 2, 3}) {
        dataPage().Label40[i].setCaption(QString());
    }
    dataPage().Label17[24].setCaption(u' ' + QString::number(g_Sample_Interval) +
                                      QStringLiteral(" 秒"));
    store::restorePastAndRecovery(Shown_Record());
    g_Walk_Start_Time_Text.clear();
    g_RT_Stop_Sec = 0;

    listPage().Label59[7].setForeColor(platform::syscolor::kButtonText);
    listPage().Label59[7].setCaption(QString(26, QLatin1Char('*')));
    Recording_Show();
    setMousePointer(DefaultPointer);
}
