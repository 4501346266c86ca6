#include "device/Form12.h"
#include "device/Form20.h"
#include "mainwindow/Form2.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "shell/Globals.h"
#include "shell/MS_Form2.h"

namespace {

using platform::closeIfOpen;

}  // namespace

bool Form20::connectLinkReset() {
    connect(Timer20, &platform::Timer::Tick, this, &Form20::Timer20_Timer);
    connect(Timer25, &platform::Timer::Tick, this, &Form20::Timer25_Timer);
    connect(Timer31, &platform::Timer::Tick, this, &Form20::Timer31_Timer);
    connect(Command5_Pause, &platform::Timer::Tick, this,
            [this] { Command5_Pause->setEnabled(false); });
    return true;
}

void Form20::Timer20_Timer() {
    Timer20->setEnabled(false);
    Command5_Click(3);
}

void Form20::Timer25_Timer() {
    Timer25->setEnabled(false);
    Command5_Click(9);
}

void Form20::Timer31_Timer() {
    Timer31->setEnabled(false);
}

// Only one port of the program is open at a time: the others close first. A port that cannot
// be opened is reported with its number.
bool Form20::Command5_Port_Open() {
    try {
        if (Forms::Form2_Loaded()) {
            closeIfOpen(*Forms::Form2().PDQComm2);
        }
        if (Forms::Form12_Loaded()) {
            closeIfOpen(*Forms::Form12().PDQComm1);
        }
        closeIfOpen(*PDQComm1);
        if (Forms::Form2_Loaded()) {
            closeIfOpen(*Forms::Form2().PDQComm3);
        }
        PDQComm1->setCommPort(g_Com_Port);
        PDQComm1->setSettings(QStringLiteral("9600,N,8,1"));
        PDQComm1->setRThreshold(4);
        PDQComm1->setPortOpen(true);
        return true;
    } catch (const platform::CommError&) {
        MS_Form2& box = Forms::MS_Form2();
        box.setCaption(QStringLiteral(" 警告"));
        box.Ms_bun[0].setCaption(
            QStringLiteral("ComPort番号 ") + (g_Com_Port < 0 ? QString() : QStringLiteral(" ")) +
            QString::number(g_Com_Port) + QStringLiteral(" が 認識できません。"));
        box.Ms_bun[1].setCaption(
            QStringLiteral("Bluetoothデバイスの装着またはCom_Port番号を確認下さい。"));
        box.はい->setCaption(QStringLiteral("OK"));
        box.はい->setVisible(true);
        box.キャンセル->setVisible(false);
        platform::Beep();
        box.showForm(true);
        g_BT_Port_Error = 1;
        return false;
    }
}

// Index 9 breaks the adapter's link off ("+++", then "ATH"); index 3 sends the command box's
// text.
void Form20::Command5_Click(int Index) {
    if (!Command5_Port_Open()) {
        return;
    }
    const QString crlf = QStringLiteral("\r\n");
    if (Index == 9) {
        PDQComm1->output(QStringLiteral("+++") + crlf);
        Command5_Pause->restart(200);
        platform::forms::waitWhile([this] { return Command5_Pause->enabled(); });
        PDQComm1->output(QStringLiteral("ATH") + crlf);
    } else if (Index == 3) {
        PDQComm1->output(Combo2->text().trimmed() + crlf);
    }
}
