#include <QString>

#include "common/Module3_Sound.h"
#include "common/SettingsGlobals.h"
#include "live/RtColours.h"
#include "live/form5.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Dora.h"
#include "platform/SSPanel.h"

namespace {

// Orange for the first five seconds of a clock, then orange and silver by turns.
void runningBlink(platform::SSPanel& button, const platform::Label& clockLabel) {
    if (platform::dora::Time2Num(clockLabel.caption().trimmed()) > 5 &&
        button.foreColor() != live::rtcolour::kSilver && button.foreColor() != 0) {
        button.setForeColor(live::rtcolour::kSilver);
    } else {
        button.setForeColor(live::rtcolour::kOrange);
    }
}

}  // namespace

void form5::connectRun() {
    connect(Timer1, &platform::Timer::Tick, this, &form5::Timer1_Timer);
    connect(Timer2, &platform::Timer::Tick, this, &form5::Timer2_Timer);
    connect(Timer3, &platform::Timer::Tick, this, &form5::Timer3_Timer);
    connect(Timer4, &platform::Timer::Tick, this, &form5::Timer4_Timer);
    connect(Timer5, &platform::Timer::Tick, this, &form5::Timer5_Timer);
    connect(Timer6, &platform::Timer::Tick, this, &form5::Timer6_Timer);
    connect(Timer7, &platform::Timer::Tick, this, &form5::Timer7_Timer);
    connect(Timer8, &platform::Timer::Tick, this, &form5::Timer8_Timer);
    connect(Timer11, &platform::Timer::Tick, this, &form5::Timer11_Timer);
    connect(Timer13, &platform::Timer::Tick, this, &form5::Timer13_Timer);
    connect(Timer14, &platform::Timer::Tick, this, &form5::Timer14_Timer);
    connect(Timer16, &platform::Timer::Tick, this, &form5::Timer16_Timer);
    connect(Timer18, &platform::Timer::Tick, this, &form5::Timer18_Timer);
    connect(Timer21, &platform::Timer::Tick, this, &form5::Timer21_Timer);
    connect(Timer22, &platform::Timer::Tick, this, &form5::Timer22_Timer);
    for (platform::Timer* oneShot : {Timer10, Timer12, Timer17}) {
        connect(oneShot, &platform::Timer::Tick, this, [oneShot] { oneShot->setEnabled(false); });
    }
    connect(Timer20, &platform::Timer::Tick, this, [this] { SSPanel13[26].setEnabled(true); });
    connect(Command4, &platform::CommandButton::Click, this, &form5::Command4_Click);
    connect(VSDraw1, &platform::VSDraw::MouseMove, this, &form5::VSDraw1_MouseMove);
    SSPanel9.connectEach(&platform::SSPanel::Click, [this](int i) {
        if (i == 0) {
            SSPanel9_Click(i);
        } else {
            SSPanel9_Press(i);
        }
    });
    SSPanel9.connectEach(&platform::SSPanel::MouseMove,
                         [this](int i, int, int, double, double) { SSPanel9_MouseMove(i); });
    SSPanel9.connectEach(&platform::SSPanel::MouseUp,
                         [this](int i, int, int, double, double) { SSPanel9_MouseLeave(i); });
    SSPanel9.connectEach(&platform::SSPanel::MouseLeave, [this](int i) { SSPanel9_MouseLeave(i); });
    SSPanel12.connectEach(&platform::SSPanel::Click, [this](int i) { SSPanel12_Click(i); });
    SSPanel12.connectEach(&platform::SSPanel::MouseEnter,
                          [this](int i) { SSPanel12[i].setBevelOuter(platform::SSPanel::Inset); });
    SSPanel12.connectEach(&platform::SSPanel::MouseLeave,
                          [this](int i) { SSPanel12[i].setBevelOuter(platform::SSPanel::Raised); });
    connect(SSPanel7, &platform::SSPanel::Click, this, &form5::SSPanel7_Click);
    Command1.connectEach(&platform::CommandButton::Click, [this](int i) { Command1_Click(i); });
    Command1.connectEach(&platform::CommandButton::MouseMove,
                         [this](int i, int, int, double, double) { Command1_MouseMove(i); });
}

// The rest clock, and the rest button's blink.
void form5::Timer3_Timer() {
    runningBlink(SSPanel12[0], Label1[5]);
    Label1[5].setCaption(
        platform::dora::Num2Time(platform::clock().monotonicSec() - m_Rest_Start_Clock_Sec));
}

// The chosen Borg pad is marked and the pads close.
void form5::Timer4_Timer() {
    if (!Timer4->enabled()) {
        return;
    }
    borgCloseAllPads();
    SSPanel3[m_Borg_Pad_Index].setBevelOuter(platform::SSPanel::Raised);
    SSPanel3[m_Borg_Pad_Index].setBackColor(live::rtcolour::kLightOrange);
    Timer4->setInterval(500);
    Timer4->setEnabled(false);
    m_Borg_Confirmed = 1;
    m_Borg_Step_Pending = 0;
}

// The lap button's blink; continuous laps renew the caption with the lap count.
void form5::Timer5_Timer() {
    if (platform::dora::Time2Num(Label1[4].caption().trimmed()) <= 5) {
        SSPanel12[1].setForeColor(live::rtcolour::kOrange);
        return;
    }
    const QString caption = SSPanel12[1].caption().trimmed();
    if (g_Lap_Measure_Form == 1) {
        if (caption != QStringLiteral("ストップ")) {
            return;
        }
    } else if (g_Lap_Measure_Form == 0 && caption.startsWith(u'ラ')) {
        SSPanel12[1].setCaption(QStringLiteral("ラップ：%1").arg(m_Lap_Count));
    } else {
        return;
    }
    runningBlink(SSPanel12[1], Label1[4]);
}

// The lap clock.
void form5::Timer6_Timer() {
    Label1[4].setCaption(
        platform::dora::Num2Time(platform::clock().monotonicSec() - m_Lap_Start_Clock_Sec));
}

// The walk start is awaited: its button blinks red.
void form5::Timer7_Timer() {
    SSPanel1->setCaption(QStringLiteral("歩行待機中"));
    Timer7->setInterval(500);
    VSDraw2->setEnabled(false);
    m_Graph_Minute_Sec = 0;
    VSDraw2->clear();
    SSPanel9[1].setEnabled(false);
    SSPanel9[0].setForeColor(SSPanel9[0].foreColor() == platform::colour::kRed
                                 ? platform::syscolor::kButtonFace
                                 : platform::colour::kRed);
}

void form5::Timer8_Timer() {
    SSPanel1->setBevelOuter(SSPanel1->bevelOuter() == 2 ? 1 : 2);
}

// The waiting prompt, every seven seconds until the walk starts.
void form5::Timer11_Timer() {
    Timer11->setInterval(7000);
    Module3::playPrompt(6, QStringLiteral("kaishimae_4_2sec.wav"));
}

// The end chime, five more after the one of the run tick.
void form5::Timer13_Timer() {
    if (m_Chime_Count > 4) {
        Timer13->setEnabled(false);
        return;
    }
    ++m_Chime_Count;
    Module3::playPrompt(4, QStringLiteral("kaishimae_2_1.wav"));
}

// The walking prompt: orange for 1.5 s, white for 0.1 s, gone after 15 ticks. Unlike the live
// test's prompt it flashes to the end and calls no more.
void form5::Timer14_Timer() {
    ++m_Prompt_Blink_Count;
    if (m_Prompt_Blink_Count >= 15) {
        Timer14->setEnabled(false);
        m_Prompt_Blink_Count = 0;
        SSPanel7->setCaption(m_Prompt_Text);
        SSPanel7->setBackColor(platform::syscolor::kButtonFace);
        Frame11->setVisible(false);
    } else if (SSPanel7->foreColor() == live::rtcolour::kOrange) {
        SSPanel7->setForeColor(platform::colour::kWhite);
        Timer14->setInterval(100);
    } else {
        SSPanel7->setForeColor(live::rtcolour::kOrange);
        Timer14->setInterval(1500);
    }
}

// The Borg prompt: one second on, one second off, in the colour of the body part asked.
void form5::Timer16_Timer() {
    if (!SSPanel10->visible()) {
        SSPanel10->setForeColor(Frame2[1].foreColor() == live::rtcolour::kMaroon
                                    ? live::rtcolour::kMaroon
                                    : live::rtcolour::kDarkBlue);
        SSPanel10->setVisible(true);
    } else {
        SSPanel10->setVisible(false);
    }
}

// No patient chosen yet: "患者名 選択" blinks.
void form5::Timer21_Timer() {
    if (SSPanel11[1].bevelOuter() == platform::SSPanel::Inset) {
        SSPanel11[1].setBevelOuter(platform::SSPanel::Raised);
        SSPanel11[1].setHighlight(true);
    } else {
        SSPanel11[1].setBevelOuter(platform::SSPanel::Inset);
    }
}

// The pop-up pad follows the Borg frame, the prompt and, while a value is asked, the pads.
void form5::Timer22_Timer() {
    SSPanel13[24].setCaption(QStringLiteral("［ ") + Frame2[1].caption().trimmed() +
                             QStringLiteral(" ］"));
    SSPanel13[24].setEnabled(Frame2[1].enabled());
    SSPanel13[24].setForeColor(Frame2[1].foreColor());
    SSPanel13[25].setCaption(SSPanel10->caption().trimmed());
    SSPanel13[25].setEnabled(SSPanel10->enabled());
    SSPanel13[25].setForeColor(SSPanel10->foreColor());
    SSPanel13[25].setVisible(SSPanel10->visible());
    if (SSPanel1->caption() != QStringLiteral("ボルグ値を選択します")) {
        return;
    }
    borgPopupMirrorPads();
}
