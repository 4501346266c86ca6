#include "device/Form12.h"

#include "shell/StandInWindow.h"

PEDION_DEFINE_FORM(Form12)

// Owner: the window helper replaces this file.
Form12::Form12() {
    setClientSize(11580, 6000);
    setCaption(QStringLiteral("データ ダウンロード"));
    shell::fitStandIn(*this);
    Frame5->setCaption(QStringLiteral("ダウンロードファイル リスト   総数［  0  ］"));
    Frame5->setGeometryTwips(120, 720, 11340, 5160);
}

void Form12::Form_Load() {}
void Form12::Form_Activate() {}
void Form12::Blu_Memory_Dump() {}
void Form12::PS_time_adjust_Reset() {}
void Form12::Files_Connection_Select_Reset() {}
void Form12::Check3_Click() {}
void Form12::SSCommand10_MouseMove() {}
void Form12::SSCommand10_MouseLeave() {}
void Form12::Command1_Click(int) {}
void Form12::Command1_MouseMove(int) {}
void Form12::Command1_MouseUp(int) {}
void Form12::Frame1_MouseMove() {}
void Form12::Frame45_MouseMove() {}
void Form12::Label3_MouseMove() {}
void Form12::Image1_MouseMove() {}
void Form12::Image1_Click() {}
