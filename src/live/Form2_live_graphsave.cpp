#include "mainwindow/Form2.h"
#include "mainwindow/Module1_TestList.h"
#include "platform/Clock.h"
#include "shell/Globals.h"
#include "store/Globals.h"
#include "store/ParamGlobals.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TimeText.h"

namespace {

using store::trimBlanks;

void setAxis(qint16& saved, qint16& view, const QString& caption) {
    bool ok = false;
    const int value = trimBlanks(caption).toInt(&ok);
    if (ok && value >= -32768 && value <= 32767) {
        saved = qint16(value);
        view = qint16(value);
    }
}

void setBorg(double& field, const platform::TextBox& box) {
    bool ok = false;
    const double value = trimBlanks(box.text()).toDouble(&ok);
    if (box.enabled() && ok) {
        field = value;
    }
}

}  // namespace

// Writes the graph state of the shown test into record 1 of its .KPF: standard line, rest and
// comment marks, axis ends, the saved window and view, the graph kind and date, and the Borg
// values of the minutes in use. A test file that cannot be read is left alone.
void Form2::WT_6mw_Graph_Save() {
    const QString path = store::recordFilePath(g_Data_Folder, trimBlanks(g_Test_File));
    store::Test_Record r;
    if (!store::readTestRecordFile(path, r)) {
        return;
    }
    r.Spo2_Base_Line = qint16(g_Spo2_Base_Line);
    r.Std_Line_Offset = qint16(g_Base_Line_Offset);
    r.Std_Line_Mode = qint16(g_Base_Line_Mode);
    r.Rest_Marker_Count = qint16(g_Rest_Marker_Count);
    for (int k = 1; k <= 10; ++k) {
        r.Rest_Marker_Start[k] = g_Rest_Marker_Start[k];
        r.Rest_Marker_End[k] = g_Rest_Marker_End[k];
        r.Mark_Samples[k] = g_Comment_Time[k];
    }
    setAxis(r.Axis_Spo2_Top, r.View_Spo2_Top, Label2->caption());
    setAxis(r.Axis_Spo2_Bottom, r.View_Spo2_Bottom, Label1->caption());
    setAxis(r.Axis_Pulse_Top, r.View_Pulse_Top, Label9->caption());
    setAxis(r.Axis_Pulse_Bottom, r.View_Pulse_Bottom, Label10->caption());
    r.Saved_Window_First = g_Window_First;
    r.Saved_Window_Samples = g_Window_Samples;
    r.View_Window_First = g_Window_First;
    r.View_Sample_Count = g_Window_Samples;
    r.Graph_Kind = 1;
    r.Graph_Date = g_Run_Mode == 2
                       ? QString()
                       : platform::clock().today().toString(QStringLiteral("yyyy/MM/dd"));
    for (int i = 0; i < 75; ++i) {
        setBorg(r.Borg_Chest[std::size_t(i)], Text10[i]);
        setBorg(r.Borg_Legs[std::size_t(i)], Text14[i]);
    }
    if (store::writeTestRecordFile(path, r)) {
        ::Test_Record = r;
    }
    if (g_Search_Item_Chosen != 1 && Frame1[14].visible()) {
        Module1::kensa_File_Show();
    }
}
