#include "shell/Form16.h"

#include "common/ShellPictures.h"
#include "common/SingleInstance.h"
#include "platform/MsgBox.h"
#include "shell/Form11.h"
#include "shell/ProgramEnd.h"
#include "shell/ShellTexts.h"

PEDION_DEFINE_FORM(Form16)

Form16::Form16() {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setClientSize(7335, 2850);

    Frame1->setGeometryTwips(0, 0, 7335, 2850);
    Frame1->setBackColor(0xFFFFFF);

    Image1->setStretch(true);
    Image1->setGeometryTwips(360, 480, 1800, 1800);
    Image1->setPicture(shell::pictures::emblem(platform::twipsToPixels(1800)));

    Label1[0].setGeometryTwips(2520, 420, 4455, 900);
    Label1[0].setFontAll(QStringLiteral("ＭＳ Ｐゴシック"), 36, true);
    Label1[0].setBackStyle(platform::Label::Transparent);
    Label1[0].setForeColor(0x804000);
    Label1[0].setCaption(shell::kProgramTitle);

    Line1->setPoints(2520, 1440, 6975, 1440);
    Line1->setBorderColor(0x808080);

    Label1[1].setGeometryTwips(2520, 1620, 4455, 420);
    Label1[1].setFontAll(QStringLiteral("ＭＳ Ｐゴシック"), 14, true);
    Label1[1].setBackStyle(platform::Label::Transparent);
    Label1[1].setAlignment(platform::Label::AlignRight);
    Label1[1].setCaption(QStringLiteral("Ver 1.20"));

    SSPanel1[1].setGeometryTwips(2520, 2220, 4455, 420);
    SSPanel1[1].setBevelOuter(platform::SSPanel::BevelNone);
    SSPanel1[1].setBackColor(0xFFFFFF);
    SSPanel1[1].setFontAll(QStringLiteral("ＭＳ Ｐゴシック"), 12, true);
    SSPanel1[1].setAlignment(platform::SSPanel::RightMiddle);
    SSPanel1[1].setCaption(QStringLiteral("Veltrano"));

    connect(Timer1, &platform::Timer::Tick, this, &Form16::Timer1_Timer);
}

void Form16::Form_Load() {
    centre();
    if (shell::anotherCopyRunning()) {
        platform::MsgBox(shell::kAlreadyRunning, platform::vbExclamation, shell::kProgramTitle);
        unload();
        shell::endProgram();
        return;
    }
    setMousePointer(Hourglass);
    showForm(false);
    Timer1->setEnabled(true);
}

void Form16::Timer1_Timer() {
    Timer1->setEnabled(false);
    setMousePointer(Hourglass);
    Forms::Form11().showForm(false);
    setMousePointer(DefaultPointer);
    platform::DoEvents();
    unload();
}
