/*
 * Lights buttons under the mouse and puts them back once it moves on. A button is lit by a mouse
 * move over itself, and the frame or tab around it restores the resting look when the pointer
 * reaches that surface. The restoring handlers remember nothing about which control was lit: they
 * reset their whole fixed group, which gives the same result however often a move repeats. A
 * control that gains a hover look therefore also needs a place in the handler of its surrounding
 * surface.
 */
#include "mainwindow/HoverLooks.h"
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
// The resting face has to equal the one the buttons start with, or the first mouse move over a
// frame would visibly change them.
constexpr std::uint32_t kButtonFace = platform::syscolor::kButtonFace;

}  // namespace

namespace mainwindow {

HoverLooks::HoverLooks(Form2& form) : f(form) {}

// The connected lambdas keep this object's address, so it must live as long as the controls can
// raise mouse events. The pages reached through f must exist before this runs.
void HoverLooks::connectHoverLooks() {
    f.SSPanel2.connectEach(&platform::SSPanel::MouseEnter,
                           [this](int i) { f.SSPanel2_MouseEnter(i); });
    f.SSPanel2.connectEach(&platform::SSPanel::MouseLeave,
                           [this](int i) { f.SSPanel2_MouseLeave(i); });
    for (platform::SSFrame* page : {f.SSFrame1, f.SSFrame2, f.SSFrame4}) {
        QObject::connect(page, &platform::SSFrame::MouseMove, &f,
                         [this] { Page_Frames_MouseMove(); });
    }
    for (platform::CommandButton* button : {f.Command1, f.Command11, f.Command14, f.Command5}) {
        QObject::connect(button, &platform::CommandButton::MouseMove, &f,
                         [this, button] { Button_MouseMove(*button); });
    }
    // The array passes the index of the button under the mouse; the remaining mouse arguments are
    // not needed and are dropped.
    f.testData().Command4.connectEach(
        &platform::CommandButton::MouseMove,
        [this](int i, auto&&...) { Button_MouseMove(f.testData().Command4[i]); });
    f.Frame1.connectEach(&platform::Frame::MouseMove,
                         [this](int, auto&&...) { Frame1_MouseMove(); });
    f.testData().Frame16.connectEach(&platform::Frame::MouseMove,
                                     [this](int, auto&&...) { Frame16_MouseMove(); });
    f.Frame23.connectEach(&platform::Frame::MouseMove,
                          [this](int, auto&&...) { Frame23_MouseMove(); });
    QObject::connect(f.history().Frame10, &platform::Frame::MouseMove, &f,
                     [this] { Frame10_MouseMove(); });
    QObject::connect(f.Frame4, &platform::Frame::MouseMove, &f, [this] { Frame4_MouseMove(); });
    QObject::connect(f.SSTab4, &platform::SSTab::MouseMove, &f, [this] { SSTab4_MouseMove(); });
}

void HoverLooks::Page_Frames_MouseMove() {
    // Item 2 is left out, so its look is not changed from here.
    for (const int i : {0, 1, 3, 4}) {
        f.SSPanel2[i].setBevelOuter(platform::SSPanel::Raised);
        f.SSPanel2[i].setForeColor(0);
        f.SSPanel2[i].setHighlight(false);
    }
    for (int i = 0; i <= 3; ++i) {
        f.SSPanel10[i].setBevelOuter(platform::SSPanel::Raised);
    }
}

void HoverLooks::Button_MouseMove(platform::CommandButton& button) {
    button.setBackColor(kHoverFace);
}

void HoverLooks::SSTab4_MouseMove() {
    for (platform::CommandButton* button : {&f.testData().Command4[0], &f.testData().Command4[1],
                                            f.Command1, f.Command5, f.Command11, f.Command14}) {
        button->setBackColor(kButtonFace);
    }
}

// Connected to each frame of the Frame1 array, so a move over one of them resets the buttons of
// both the history and the live page.
void HoverLooks::Frame1_MouseMove() {
    f.history().SSPanel17[0].setBackColor(kButtonFace);
    f.live().SSCommand30[0].setBackColor(kButtonFace);
    f.live().SSCommand30[1].setBackColor(kButtonFace);
}

void HoverLooks::Frame10_MouseMove() {
    f.Label59[2].setBackColor(kButtonFace);
}

void HoverLooks::Frame16_MouseMove() {
    f.testData().SSPanel12->setBevelOuter(platform::SSPanel::Raised);
    f.testData().SSPanel18->setBevelOuter(platform::SSPanel::Raised);
}

// The two loops differ only in the button class, since one list cannot hold both pointer types.
// Command9[3] stands apart because it rests in its own colour.
void HoverLooks::Frame23_MouseMove() {
    for (platform::CommandButton* button :
         {&f.compare().Command9[0], &f.compare().Command9[1], &f.compare().Command9[2],
          f.graph().Command6, &f.testData().Command10[0], &f.testData().Command10[2]}) {
        button->setBackColor(kButtonFace);
    }
    for (platform::SSCommand* button :
         {f.graph().SSCommand7, f.graph().SSCommand4, f.graph().SSCommand11, f.graph().SSCommand9,
          &f.graph().SSCommand5[2], &f.testData().SSCommand3[0]}) {
        button->setBackColor(kButtonFace);
    }
    f.compare().Command9[3].setBackColor(kListButtonFace);
}

void HoverLooks::Frame4_MouseMove() {
    for (int i = 0; i <= 2; ++i) {
        f.live().SSPanel16[i].setBevelOuter(platform::SSPanel::Raised);
    }
}

}  // namespace mainwindow
