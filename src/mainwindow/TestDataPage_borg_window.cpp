#include <cmath>

#include "common/FieldColours.h"
#include "common/MainWindowGlobals.h"
#include "common/TestDataCheck.h"
#include "mainwindow/TestDataFrame.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "store/ParamGlobals.h"

using mainwindow::trimBlanks;

namespace {

constexpr int kUpperScaleFirst = 12;  // the button of "11"
constexpr int kButtonsPerRow = 6;

int rounded(double twips) {
    return static_cast<int>(std::lround(twips));
}

}  // namespace

namespace mainwindow {

// The support window: a title, the phase and minute of the box being filled, the move handle,
// the values 0 to 10 and the skip and close buttons above the line that ends the window on the
// 10-point scale, then the values 11 to 20 above the line that ends it on the 20-point scale.
void TestDataPage::layoutBorgWindow() {
    platform::Frame& window = Frame49[0];
    window.setGeometryTwips(200, 1500, 4200, 3333);
    window.setVisible(false);
    f.Label22()[2].setGeometryTwips(60, 60, 4080, 270);
    f.Label22()[0].setGeometryTwips(60, 420, 1800, 270);
    f.Label22()[1].setGeometryTwips(1920, 420, 1200, 270);
    f.Label22()[4].setGeometryTwips(3600, 420, 480, 270);
    f.Label22()[4].setAlignment(platform::Label::AlignCenter);
    f.Label22()[4].setCaption(QStringLiteral("↑↓"));
    const int lineY[] = {720, 1770, 360, 3300, 2280};
    for (int i = 0; i <= 4; ++i) {
        Line29[i].setPoints(60, lineY[i], 4140, lineY[i]);
    }
    for (int i = 0; i <= 21; ++i) {
        const bool upper = i >= kUpperScaleFirst;
        const int n = upper ? i - kUpperScaleFirst : i;
        const int top = (upper ? 2340 : 780) + n / kButtonsPerRow * 480;
        SSPanel19[i].setGeometryTwips(60 + n % kButtonsPerRow * 680, top, 640, 420);
        SSPanel19[i].setCaption(i == 0   ? QStringLiteral("0")
                                : i == 1 ? QStringLiteral("0.5")
                                         : QString::number(i - 1));
    }
    const std::pair<int, const char*> commands[] = {{2, "スキップ"}, {1, "閉じる"}};
    int left = 60;
    for (const auto& [index, caption] : commands) {
        f.SSCommand6()[index].setParent(&window);
        f.SSCommand6()[index].setGeometryTwips(left, 1830, 2000, 390);
        f.SSCommand6()[index].setCaption(QString::fromUtf8(caption));
        f.SSCommand6()[index].setVisible(true);
        left += 2080;
    }
}

// The values above 10 are offered on the 20-point scale only.
void TestDataPage::Borg_Scale_Buttons() {
    if (g_Borg_Scale_Max != 0 && g_Borg_Scale_Max != 1) {
        return;
    }
    const bool upper = g_Borg_Scale_Max == 1;
    for (int i = kUpperScaleFirst; i <= 21; ++i) {
        SSPanel19[i].setEnabled(upper);
        SSPanel19[i].setBevelInner(upper ? platform::SSPanel::Raised : platform::SSPanel::Inset);
    }
}

// A value button writes its value unchecked into the box being filled and moves on.
void TestDataPage::SSPanel19_Click(int Index) {
    platform::ControlArray<platform::TextBox>& table = Borg_Visible_Table();
    table[g_Borg_Edit_Index].setText(SSPanel19[Index].caption());
    Borg_Move_On(table, true);
}

// "閉じる": the value buttons lose their hover look and the window goes.
void TestDataPage::Borg_Window_Close() {
    for (const auto& [i, button] : SSPanel19) {
        button->setBackColor(platform::syscolor::kButtonFace);
        button->setBevelOuter(platform::SSPanel::Raised);
    }
    Frame49[0].setVisible(false);
}

// "スキップ": the box being filled keeps the value it had and the next minute is taken up.
void TestDataPage::Borg_Skip() {
    platform::ControlArray<platform::TextBox>& table = Borg_Visible_Table();
    platform::TextBox& box = table[g_Borg_Edit_Index];
    if (g_Focus_Text != QStringLiteral("*") && trimBlanks(box.text()).isEmpty()) {
        box.setText(trimBlanks(g_Focus_Text));
    }
    Borg_Move_On(table, false);
}

// The chest table's panel switches to the leg table.
void TestDataPage::SSPanel12_Click() {
    platform::DoEvents();
    Frame49[0].setVisible(false);
    for (const auto& [i, button] : SSPanel19) {
        button->setBackColor(platform::syscolor::kButtonFace);
        button->setBevelOuter(platform::SSPanel::Raised);
    }
    Frame16[0].setVisible(false);
    Frame16[1].setVisible(true);
    Borg_Window_Park();
}

// The leg table's panel switches back to the chest table.
void TestDataPage::SSPanel18_Click() {
    Frame49[0].setVisible(false);
    Frame16[0].setVisible(true);
    Frame16[1].setVisible(false);
    Borg_Window_Park();
}

// The support window's upper place on the graph page, taken again at the next click on a box.
void TestDataPage::Borg_Window_Park() {
    Frame49[0].setTopTwips(rounded(f.SSFrame1()->heightTwips() * 0.25));
    Frame49[0].setLeftTwips(rounded(f.SSFrame1()->widthTwips() * 0.02));
    Borg_Window_Place = 1;
}

// "↑↓" moves the window between the upper place and the bottom of the graph page in turn.
void TestDataPage::Label22_Click(int Index) {
    if (Index != 4) {
        return;
    }
    const int top = Borg_Window_Place == 0 ? rounded(f.SSFrame1()->heightTwips() * 0.25)
                                           : f.SSFrame1()->heightTwips() - Frame49[0].heightTwips();
    Frame49[0].setTopTwips(top);
    Frame49[0].setLeftTwips(rounded(f.SSFrame1()->widthTwips() * 0.02));
    Borg_Window_Place = Borg_Window_Place + 1 > 1 ? 0 : Borg_Window_Place + 1;
}

void TestDataPage::Borg_Hover(int Index) {
    for (const auto& [i, button] : SSPanel19) {
        button->setBackColor(platform::syscolor::kButtonFace);
        button->setBevelOuter(platform::SSPanel::Raised);
    }
    SSPanel19[Index].setBevelOuter(platform::SSPanel::Inset);
    SSPanel19[Index].setBackColor(mainwindow::kFieldFocusColour);
    g_Borg_Hover_Index = Index;
    f.Label22()[4].setBackColor(platform::syscolor::kButtonFace);
}

}  // namespace mainwindow
