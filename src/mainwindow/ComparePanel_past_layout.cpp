#include <cmath>

#include "common/PastTestFile.h"
#include "mainwindow/CompareFrame.h"
#include "mainwindow/ComparePanel.h"

namespace mainwindow {

// The past-test list's controls beside those other parts of the comparison page made, and the
// handlers of the list and its buttons.
void ComparePanel::makePastListControls() {
    // The small list shows its header and two tests whole in either screen mode (at most 430 +
    // 2 x 480 twips) above the horizontal scroll bar its wide columns bring, and its frame holds
    // the grid, which stands 300 twips below the frame's top.
    constexpr int kSmallGridHeight = 430 + 2 * 480 + 300;
    constexpr int kSmallFrameHeight = 300 + kSmallGridHeight + 90;
    Frame6.add(0, Frame5);
    for (const auto& [index, height] :
         {std::pair{1, kSmallFrameHeight}, std::pair{2, kSmallGridHeight}}) {
        auto* reference = new platform::Frame(f.SSTab2()->page(2));
        reference->setGeometryTwips(0, 0, 100, height);
        reference->setVisible(false);
        Frame6.add(index, reference);
    }
    // The list opens at its small size.
    Frame6[0].setHeightTwips(Frame6[1].heightTwips());
    vsFlexGrid1->setHeightTwips(Frame6[2].heightTwips());
    auto* count = f.Label65().contains(5) ? &f.Label65()[5] : new platform::Label(&f.window());
    // Beside the total count on the window's bottom line.
    count->setGeometryTwips(11160, 11070, 2400, 270);
    count->setCaption(QStringLiteral("選択数　1 / 10"));
    count->setVisible(false);
    f.Label65().add(5, count);
    // Until a past test is taken in, its lap averages read as those of a test without laps.
    const mainwindow::LapAverageCaptions none = mainwindow::lapAverageCaptions({}, {});
    const std::pair<int, const QString*> averages[] = {
        {9, &none.lapTime}, {8, &none.perMinute}, {7, &none.perHour}};
    int top = 3900;
    for (const auto& [index, caption] : averages) {
        if (!f.Label25().contains(index)) {
            auto* label = new platform::Label(f.SSTab2()->page(1));
            label->setGeometryTwips(120, top, 3000, 270);
            label->setCaption(*caption);
            f.Label25().add(index, label);
        }
        top += 300;
    }
    for (int i = 0; i <= 14; ++i) {
        if (!f.Label29().contains(i)) {
            auto* label = new platform::Label(f.SSTab2()->page(2));
            label->setGeometryTwips(7800 + (i % 8) * 800, 4200 + (i / 8) * 270, 780, 240);
            label->setVisible(false);
            f.Label29().add(i, label);
        }
    }
    auto* blank = new platform::PictureBox(f.SSTab2()->page(2));
    blank->setVisible(false);
    f.Picture1().add(3, blank);

    connect(vsFlexGrid1, &platform::VSFlexGrid::Click, this, &ComparePanel::vsFlexGrid1_Row_Click);
    connect(vsFlexGrid1, &platform::VSFlexGrid::DblClick, this,
            &ComparePanel::vsFlexGrid1_Row_Open);
    connect(vsFlexGrid1, &platform::VSFlexGrid::KeyDown, this, &ComparePanel::vsFlexGrid1_KeyDown);
    connect(vsFlexGrid1, &platform::VSFlexGrid::MouseMove, this,
            &ComparePanel::vsFlexGrid1_MouseMove);
    connect(vsFlexGrid1, &platform::VSFlexGrid::LostFocus, this,
            &ComparePanel::vsFlexGrid1_LostFocus);
    connect(&f.Label65()[0], &platform::Label::Click, this, [this] { Label65_Click(0); });
    for (int i = 1; i <= 3; ++i) {
        connect(&Command9[i], &platform::CommandButton::Click, this,
                [this, i] { Command9_Click(i); });
    }
    for (const auto& [i, button] : Command9) {
        connect(button, &platform::CommandButton::MouseMove, this,
                [button] { button->setBackColor(0xE0E0E0); });
    }
}

void ComparePanel::Past_List_Size(bool large) {
    const int f1 = Frame6[1].heightTwips();
    const bool small = Frame6[0].heightTwips() == f1;
    if (large) {
        if (small) {
            Frame6[0].setHeightTwips(int(std::lround(2.8 * f1)));
            vsFlexGrid1->setHeightTwips(int(std::lround(2.8 * 0.9 * f1)));
        }
        Command9[3].setCaption(QStringLiteral("リスト（大）"));
    } else {
        if (!small) {
            Frame6[0].setHeightTwips(f1);
        }
        Command9[3].setCaption(QStringLiteral("リスト（小）"));
    }
}

}  // namespace mainwindow
