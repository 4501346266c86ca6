#include <cmath>

#include "graphs/GraphFrame.h"
#include "graphs/GraphPanel.h"

// A press on either trend graph. The read-out is brought to the pressed point first, as moving
// the pointer there does, so the press and the read-out always name the same point.
void graphs::GraphPanel::Graph_Mouse_Down(double x) {
    const QString state = Label19[12].caption().trimmed();
    if (state == QStringLiteral("Bluetooth_データを確認中") ||
        state == QStringLiteral("測定待機中")) {
        return;
    }
    Cursor_Readout(1, x);
    MUS_Down_Time_Text = Label19[0].caption().trimmed();
    MUS_Down_Phase_Text = Label19[1].caption().trimmed();
    if (MUS_Down_Time_Text.endsWith(QStringLiteral("---")) ||
        MUS_Down_Phase_Text.endsWith(QStringLiteral("---"))) {
        return;
    }
    // The read-out names the whole sample under the pointer; the markers stored by the press
    // take that same sample, so their texts and their places never differ by one.
    MUS_Down_X = x > 1 ? std::floor(x) : x;
    MUS_Down_GF_sakusei();
}
