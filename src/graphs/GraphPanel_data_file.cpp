#include "analysis/Module1_Analysis.h"
#include "common/FieldNumbers.h"
#include "common/Module1_Time.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphFrame.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "platform/Beep.h"
#include "platform/MsgBox.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

// The shown view keeps each axis caption twice: as the axis value and as the view's value.
void dataFileKeep(const platform::Label& caption, int& axis, int& view) {
    if (const std::optional<int> value = mainwindow::wholeNumber16(caption.caption())) {
        axis = *value;
        view = *value;
    }
}

}  // namespace

// A freshly loaded recording over its whole length in the standard scale; a recording without
// a valid sample is refused and the graphs stay as they were.
bool graphs::GraphPanel::Data_File_Show() {
    f.window().setMousePointer(platform::Form::Hourglass);
    if (g_Data_File_Invalid == 1) {
        platform::Beep();
        platform::MsgBox(QStringLiteral("　　無効データファイル  "),
                         platform::vbCritical | platform::vbOKOnly,
                         QStringLiteral(" 選択データファイル"));
        f.window().setMousePointer(platform::Form::DefaultPointer);
        return false;
    }
    g_Plot_X_Built = 0;
    for (platform::VSDraw* graph : {VSDraw1, VSDraw2, VSDraw3}) {
        graph->setAction(platform::Drawing::BeginDrawing);
    }
    f.Label42()[1].setVisible(false);
    VSDraw1->setEnabled(true);
    VSDraw2->setEnabled(true);
    g_Window_First = 0;
    Module1::Sample_Count_Calc();
    Label2->setCaption(QString::number(g_Std_Scale_Spo2_High));
    Label1->setCaption(QString::number(g_Std_Scale_Spo2_Low));
    Label9->setCaption(QString::number(g_Std_Scale_Pulse_High));
    Label10->setCaption(QString::number(g_Std_Scale_Pulse_Low));
    Module1::Time_Axis_Labels();
    Module1::Trend_Graph_Draw();
    Module1::MinMax_Header_Show();
    dataFileKeep(*Label2, g_Axis_Spo2_Top, g_View_Spo2_Top);
    dataFileKeep(*Label1, g_Axis_Spo2_Bottom, g_View_Spo2_Bottom);
    dataFileKeep(*Label9, g_Axis_Pulse_Top, g_View_Pulse_Top);
    dataFileKeep(*Label10, g_Axis_Pulse_Bottom, g_View_Pulse_Bottom);
    g_View_Window_First = g_Window_First;
    g_View_Sample_Count = g_Window_Samples;
    f.window().setMousePointer(platform::Form::DefaultPointer);
    return true;
}
