#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/Form2.h"
#include "platform/Colors.h"

void Form2::connectTabSwitch() {
    for (int i : {0, 1}) {
        graph().Label35[i].setCaption(QStringLiteral("Borg値"));
    }
    for (const auto& [page, frame] : evaluation().Frame8) {
        frame->setVisible(false);
    }
    // The seconds the last reopening of the live port took; shown only on request, at the
    // frame's right end.
    live().Label31->setGeometryTwips(5820, 210, 720, 240);
    live().Label31->setForeColor(platform::syscolor::kButtonFace);

    // The history search and the file operations belong to the history page; both open on
    // request.
    for (const int i : {0, 3}) {
        Frame9[i].setParent(SSTab1->page(2));
        Frame9[i].setVisible(false);
    }
    Frame9[3].setCaption(QStringLiteral("ファイル操作"));

    // The leg Borg read-out closes the cursor read-out above the step row.
    graph().SSPanel13->setGeometryTwips(11100, 5520, 1900, 270);
    graph().SSPanel14->setGeometryTwips(13080, 5520, 1900, 270);
    graph().SSPanel13->setVisible(false);
    graph().SSPanel14->setVisible(false);
    graph().List4->setGeometryTwips(11100, 7380, 3880, 1080);
    graph().List4->setVisible(false);

    // The rest marking's own buttons show while a marking is open.
    graph().SSCommand5[0].setGeometryTwips(90, 1260, 840, 420);
    graph().SSCommand5[1].setGeometryTwips(960, 1260, 840, 420);
    graph().SSCommand9->setVisible(false);
    for (const auto& [index, button] : graph().SSCommand5) {
        button->setVisible(false);
    }

    connect(&SSCommand6[4], &platform::SSCommand::Click, this, [this] { SSCommand6_Click(4); });
    connect(&compare().Command9[0], &platform::CommandButton::Click, &compare(),
            [this] { compare().Command9_Click(0); });
}
