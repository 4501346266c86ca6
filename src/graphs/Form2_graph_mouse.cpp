#include "graphs/GraphCreateGlobals.h"
#include "graphs/GraphPick.h"
#include "mainwindow/Form2.h"
#include "shell/Globals.h"
#include "store/Globals.h"
#include "store/TimeText.h"

// A press on either trend graph. The cursor read-out is brought up to the pressed point first,
// as moving the pointer there would, so the click and the read-out always name the same point.
void Form2::Graph_Mouse_Down(double x) {
    const QString state = store::trimBlanks(Label19[12].caption());
    if (state == QStringLiteral("Bluetooth_データを確認中") ||
        state == QStringLiteral("測定待機中")) {
        return;
    }
    const int p = graphs::plotPosition(x);
    g_Mouse_Plot_Pos = p;
    const graphs::Readout r = graphs::graphReadout({.plotTime = g_Plot_Time,
                                                    .plotSpo2 = g_Plot_Spo2,
                                                    .plotPulse = g_Plot_Pulse,
                                                    .interval = g_Sample_Interval,
                                                    .walkWindow = g_Walk_Graph_Made == 1,
                                                    .walkStart = g_Band_Walk_Start,
                                                    .walkEnd = g_Band_Walk_End},
                                                   p);
    Label19[0].setCaption(r.time);
    Label19[1].setCaption(r.phase);
    Label19[2].setCaption(r.spo2);
    Label19[3].setCaption(r.pulse);
    MUS_Down_Time_Text = store::trimBlanks(Label19[0].caption());
    MUS_Down_Phase_Text = store::trimBlanks(Label19[1].caption());
    if (MUS_Down_Time_Text.endsWith(QStringLiteral("---")) ||
        MUS_Down_Phase_Text.endsWith(QStringLiteral("---"))) {
        return;
    }
    MUS_Down_X = x;
    MUS_Down_GF_sakusei();
}
