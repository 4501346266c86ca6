/*
 * Sets up the Borg entry window and ties its events to their handlers. On loading it covers the
 * main window; on activation it starts Timer1, whose ticks watch the main window's clock and can
 * close the window. A click on a panel stores the pick in g_Borg_Pick, and the window then closes
 * or stays open for the leg value.
 */
#include "live/Form17.h"

#include "common/MainWindowLiveRequests.h"

PEDION_DEFINE_FORM(Form17)

namespace {

constexpr int kClientWidth = 15360;
constexpr int kClientHeight = 9600;

}  // namespace

Form17::Form17() {
    setClientSize(kClientWidth, kClientHeight);
    layoutPanels();
    connect(Timer1, &platform::Timer::Tick, this, &Form17::Timer1_Timer);
    connect(Timer20, &platform::Timer::Tick, this, &Form17::Timer20_Timer);
    connect(Command1, &platform::CommandButton::Click, this, &Form17::Command1_Click);
    SSPanel13.connectEach(&platform::SSPanel::Click, [this](int i) { SSPanel13_Click(i); });
    SSPanel13.connectEach(&platform::SSPanel::MouseMove,
                          [this](int i, int, int, double, double) { SSPanel13_MouseMove(i); });
    SSPanel13.connectEach(&platform::SSPanel::MouseLeave,
                          [this](int i) { SSPanel13_MouseLeave(i); });
}

// Runs as the initialiser of SSPanel13, so Frame13 has to stay declared before it in the class.
// Indexes 0 to 11 are the value buttons and 12 to 23 their wordings, 12 higher than the button.
platform::ControlArray<platform::SSPanel> Form17::makePanels() {
    platform::ControlArray<platform::SSPanel> panels;
    for (int i = 0; i <= 23; ++i) {
        panels.add(i, new platform::SSPanel(Frame13));
    }
    // Index 24 is left out: 25 is the title and 26 the close button, and the handlers use these
    // numbers directly.
    panels.add(25, new platform::SSPanel(Frame13));
    panels.add(26, new platform::SSPanel(Frame13));
    return panels;
}

// The window takes the main window's place and size when it opens; its title is emptied
// until the prompt blink writes it.
void Form17::Form_Load() {
    platform::DoEvents();
    platform::Form& main = common::mainWindowForLive().window();
    moveTwips(main.leftTwips(), main.topTwips());
    resizeTwips(main.widthTwips(), main.heightTwips());
    SSPanel13[25].setCaption(QString());
}

void Form17::Form_Activate() {
    for (int i = 0; i <= 11; ++i) {
        SSPanel13[i].setBackColor(platform::rgb(255, 255, 255));
    }
    Timer1->setEnabled(true);
}

void Form17::Borg_Window_Close() {
    unload();
}
