#include "common/MenuItems.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/TestDataPage.h"

namespace {

constexpr std::uint32_t kHoverFace = 0xE0E0E0;
constexpr std::uint32_t kListButtonFace = 0xC0E0FF;
constexpr std::uint32_t kButtonFace = platform::syscolor::kButtonFace;

// The two items with an inner bevel show their hover on it instead of the outer one.
bool innerBevelItem(int index) {
    return index == 5 || index == 6;
}

}  // namespace

void Form2::connectHoverLooks() {
    SSPanel2.connectEach(&platform::SSPanel::MouseEnter, [this](int i) { SSPanel2_MouseEnter(i); });
    SSPanel2.connectEach(&platform::SSPanel::MouseLeave, [this](int i) { SSPanel2_MouseLeave(i); });
    for (platform::SSFrame* page : {SSFrame1, SSFrame2, SSFrame4}) {
        connect(page, &platform::SSFrame::MouseMove, this, &Form2::Page_Frames_MouseMove);
    }
    for (platform::CommandButton* button : {Command1, Command11, Command14, Command5}) {
        connect(button, &platform::CommandButton::MouseMove, this,
                [this, button] { Button_MouseMove(*button); });
    }
    testData().Command4.connectEach(&platform::CommandButton::MouseMove, [this](int i, auto&&...) {
        Button_MouseMove(testData().Command4[i]);
    });
    Frame1.connectEach(&platform::Frame::MouseMove, [this](int, auto&&...) { Frame1_MouseMove(); });
    testData().Frame16.connectEach(&platform::Frame::MouseMove,
                                   [this](int, auto&&...) { Frame16_MouseMove(); });
    Frame23.connectEach(&platform::Frame::MouseMove,
                        [this](int, auto&&...) { Frame23_MouseMove(); });
    connect(history().Frame10, &platform::Frame::MouseMove, this, &Form2::Frame10_MouseMove);
    connect(Frame4, &platform::Frame::MouseMove, this, &Form2::Frame4_MouseMove);
    connect(SSTab4, &platform::SSTab::MouseMove, this, &Form2::SSTab4_MouseMove);
}

void Form2::SSPanel2_MouseEnter(int Index) {
    platform::SSPanel& item = SSPanel2[Index];
    if (innerBevelItem(Index)) {
        item.setBevelInner(platform::SSPanel::Raised);
        return;
    }
    item.setBevelOuter(platform::SSPanel::Inset);
    item.setForeColor(0);
    item.setHighlight(true);
}

// Pointing at a chosen item turned it black, so leaving it ends its selection look too.
void Form2::SSPanel2_MouseLeave(int Index) {
    platform::SSPanel& item = SSPanel2[Index];
    if (innerBevelItem(Index)) {
        item.setBevelInner(platform::SSPanel::Inset);
        return;
    }
    item.setBevelOuter(platform::SSPanel::Raised);
    item.setHighlight(item.foreColor() == mainwindow::kMenuChosen);
}

void Form2::Page_Frames_MouseMove() {
    for (const int i : {0, 1, 3, 4}) {
        SSPanel2[i].setBevelOuter(platform::SSPanel::Raised);
        SSPanel2[i].setForeColor(0);
        SSPanel2[i].setHighlight(false);
    }
    for (int i = 0; i <= 3; ++i) {
        SSPanel10[i].setBevelOuter(platform::SSPanel::Raised);
    }
}

void Form2::Button_MouseMove(platform::CommandButton& button) {
    button.setBackColor(kHoverFace);
}

void Form2::SSTab4_MouseMove() {
    for (platform::CommandButton* button : {&testData().Command4[0], &testData().Command4[1],
                                            Command1, Command5, Command11, Command14}) {
        button->setBackColor(kButtonFace);
    }
}

void Form2::Frame1_MouseMove() {
    history().SSPanel17[0].setBackColor(kButtonFace);
    live().SSCommand30[0].setBackColor(kButtonFace);
    live().SSCommand30[1].setBackColor(kButtonFace);
}

void Form2::Frame10_MouseMove() {
    Label59[2].setBackColor(kButtonFace);
}

void Form2::Frame16_MouseMove() {
    testData().SSPanel12->setBevelOuter(platform::SSPanel::Raised);
    testData().SSPanel18->setBevelOuter(platform::SSPanel::Raised);
}

void Form2::Frame23_MouseMove() {
    for (platform::CommandButton* button :
         {&compare().Command9[0], &compare().Command9[1], &compare().Command9[2], graph().Command6,
          &testData().Command10[0], &testData().Command10[2]}) {
        button->setBackColor(kButtonFace);
    }
    for (platform::SSCommand* button :
         {graph().SSCommand7, graph().SSCommand4, graph().SSCommand11, graph().SSCommand9,
          &graph().SSCommand5[2], &testData().SSCommand3[0]}) {
        button->setBackColor(kButtonFace);
    }
    compare().Command9[3].setBackColor(kListButtonFace);
}

void Form2::Frame4_MouseMove() {
    for (int i = 0; i <= 2; ++i) {
        live().SSPanel16[i].setBevelOuter(platform::SSPanel::Raised);
    }
}
