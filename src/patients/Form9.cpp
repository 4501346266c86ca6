#include "patients/Form9.h"

#include <QMouseEvent>

#include "common/ScreenModeState.h"
#include "common/ScreenModeWindow.h"
#include "common/WindowRequests.h"
#include "help/Form3.h"
#include "patients/PatientFileList.h"
#include "patients/PatientGlobals.h"

PEDION_DEFINE_FORM(Form9)

namespace {

constexpr std::uint32_t kForm9HoverFace = 0xE0E0E0;

}  // namespace

Form9::Form9() : Listed(std::make_unique<patients::ListedFiles>()) {
    layoutControls();
    connectHandlers();
}

// A field that has the focus loses it as it goes; no handler may run on a window that is gone.
Form9::~Form9() {
    for (QObject* control : findChildren<QObject*>()) {
        control->disconnect();
    }
}

void Form9::connectHandlers() {
    using platform::CommandButton;
    Command16.connectEach(&CommandButton::Click, [this](int i) { Command16_Click(i); });
    Command16.connectEach(&CommandButton::MouseMove,
                          [this](int i, auto&&...) { Command16[i].setBackColor(kForm9HoverFace); });
    Command16.connectEach(&CommandButton::MouseUp, [this](int, auto&&...) {
        SSCommand4[0].setBackColor(platform::syscolor::kButtonFace);
    });
    connect(&SSCommand4[0], &platform::SSCommand::Click, this, [this] { SSCommand4_Click(0); });
    connect(&SSCommand4[0], &platform::SSCommand::MouseMove, this,
            [this] { SSCommand4[0].setBackColor(kForm9HoverFace); });
    connect(&SSCommand4[0], &platform::SSCommand::MouseLeave, this,
            [this] { SSCommand4[0].setBackColor(platform::syscolor::kButtonFace); });
    Frame1.connectEach(&platform::Frame::MouseMove, [this](int, auto&&...) {
        SSCommand4[0].setBackColor(platform::syscolor::kButtonFace);
    });
    Frame19.connectEach(&platform::Frame::MouseMove, [this](int, auto&&...) { Buttons_Rest(); });
    connect(Image1, &platform::Image::MouseMove, this,
            [this] { Image1->setBorderStyle(platform::Image::NoBorder); });
    connect(Image1, &platform::Image::Click, this, &Form9::Image1_Click);
    connect(Timer1, &platform::Timer::Tick, this, &Form9::Timer1_Timer);

    using platform::VSFlexGrid;
    connect(vsFlexGrid3, &VSFlexGrid::Click, this, &Form9::vsFlexGrid3_Click);
    connect(vsFlexGrid3, &VSFlexGrid::DblClick, this, &Form9::vsFlexGrid3_DblClick);
    connect(vsFlexGrid3, &VSFlexGrid::KeyDown, this, &Form9::vsFlexGrid3_KeyDown);
    connect(vsFlexGrid3, &VSFlexGrid::MouseMove, this, &Form9::vsFlexGrid3_MouseMove);
    // The registration follows the name as it is typed, and a confirmed field allows it again.
    connect(Frame7, &patients::PatientPanel::Store_Allowed, this,
            [this](bool on) { SSCommand4[0].setEnabled(on); });
    connect(Frame7, &patients::PatientPanel::Name_Confirmed, this, &Form9::New_Name_Check);
}

// The list starts with the pre-registered files, and the fields and their record fields empty.
void Form9::Form_Load() {
    shell::screen::applyScreenMode(*this, *vsElasticLight1, QStringLiteral("Form9"), g_Screen_Mode);
    centre();
    Frame7->Lists_Fill();
    for (platform::ComboBox* field :
         {&Combo1[0], &Combo1[1], &Combo1[2], &Combo1[3], &Combo1[4], Combo2, Combo3, Combo4}) {
        field->setText(QString());
    }
    SSPanel5->setCaption(QString());
    Label47[0].setCaption(QStringLiteral("［ 検査履歴ファイル リスト ］"));
    Prereg_Only = 1;
    F9_Patient_kako_Rireki();
    g_RT_Patient_File.clear();
    SSPanel5->setCaption(QString());
    Text2[0].setText(QString());
    Text3->setText(QString());
    Combo1[5].setText(QString());
    Label58->setCaption(QString());
    Text11[1].setText(QString());
    Option7[0].setValue(true);
    platform::DoEvents();
}

// Each opening starts as the first one does: the pre-registered list, empty searches and an
// empty panel with no file chosen. The return from one of the window's own boxes is no opening:
// the list and the panel stay as the box found them.
void Form9::Form_Activate() {
    if (!Opening) {
        return;
    }
    Opening = false;
    Text2[0].setText(QString());
    Text2[1].setText(QString());
    Chosen_Drop();
    centre();
    Image1->setBorderStyle(platform::Image::FixedSingle);
    Command16_Click(2);
}

void Form9::showEvent(QShowEvent* event) {
    Opening = true;
    platform::Form::showEvent(event);
}

// The frame's close button closes the window as its own button does, so that it stays loaded
// and the main window's patient panel comes to rest.
void Form9::Form_QueryUnload(int& cancel, int mode) {
    if (mode == FromControlMenu) {
        cancel = 1;
        Command16_Click(4);
    }
}

// Shown for a second, hidden for a tenth.
void Form9::Timer1_Timer() {
    if (Label47[2].visible()) {
        Label47[2].setVisible(false);
        Timer1->setInterval(100);
    } else {
        Label47[2].setVisible(true);
        Timer1->setInterval(1000);
    }
}

void Form9::Image1_Click() {
    if (Forms::Form3_Loaded()) {
        Forms::Form3().unload();
    }
    Image1->setBorderStyle(platform::Image::FixedSingle);
    g_Help_Heading = QStringLiteral("検査前患者情報 登録");
    g_Help_Page = 9;
    g_Help_Sub_Page = 1;
    Forms::Form3().Timer1->setEnabled(true);
}

void Form9::Buttons_Rest() {
    SSCommand4[0].setBackColor(platform::syscolor::kButtonFace);
    for (int i = 2; i <= 5; ++i) {
        Command16[i].setBackColor(platform::syscolor::kButtonFace);
    }
    Image1->setBorderStyle(platform::Image::FixedSingle);
}

void Form9::mouseMoveEvent(QMouseEvent* event) {
    SSCommand4[0].setBackColor(platform::syscolor::kButtonFace);
    platform::Form::mouseMoveEvent(event);
}
