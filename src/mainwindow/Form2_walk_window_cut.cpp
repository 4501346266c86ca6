#include "graphs/GraphPanel.h"
#include "mainwindow/Form2.h"

void Form2::makeWindowCutControls() {
    if (!graph().Label19.contains(1)) {
        graph().Label19.add(1, new platform::Label(SSTab1->page(1)));
        graph().Label19[1].setCaption(QStringLiteral("選択範囲 _ 00：00：00"));
        // Above the SpO2 graph, wide enough for the longest range in either screen mode.
        graph().Label19[1].setGeometryTwips(0, 120, 3000, 270);
    }
}
