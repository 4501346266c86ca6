/*
 * Wires up the pairing window's controls and runs its life from load to help page. connectWindow
 * ties the events to their handlers; Form_Load sizes the window, sets the starting options and
 * prepares PDQComm1, and Combo1_Click later opens that port. The port number comes from the global
 * g_Com_Port, and port errors from both places end in portWarning. Loading_Options and
 * Skip_Activate are flags that make a handler ignore events caused by the program itself.
 */
#include "common/MS_Form2.h"
#include "common/ScreenModeState.h"
#include "common/ScreenModeWindow.h"
#include "common/ScreenModes.h"
#include "common/SingleInstance.h"
#include "common/WindowRequests.h"
#include "device/AdapterNameField.h"
#include "device/Form1.h"
#include "device/Form20.h"
#include "device/LinkGlobals.h"
#include "device/LiveReception.h"
#include "device/MainWindowRequests.h"
#include "help/Form3.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/ElasticLight.h"
#include "platform/KeyCodes.h"
#include "settings/ParamLoad.h"
#include "store/Cp932.h"
#include "store/TimeText.h"

namespace {

constexpr std::uint32_t kHoverColour = platform::rgb(224, 224, 224);
constexpr std::uint32_t kNameFocusColour = platform::rgb(255, 224, 192);
constexpr std::uint32_t kChoiceGrey = platform::rgb(192, 192, 192);

// Port numbers are written after one blank, as the other port messages write them.
QString portNumberText(int number) {
    // A negative number gets no blank, since its sign takes that place: 3 gives " 3" and -1 gives
    // "-1".
    return (number < 0 ? QString() : QStringLiteral(" ")) + QString::number(number);
}

}  // namespace

void Form20::connectWindow() {
    connect(Combo1, &platform::ComboBox::Click, this, &Form20::Combo1_Click);
    connect(Combo1, &platform::ComboBox::KeyPress, this, [](int& keyAscii) {
        // Zeroing the key through the reference drops it, so the box text can only be changed by a
        // choice or by code.
        keyAscii = 0;
        platform::Beep();
    });
    for (platform::TextBox* field : {Text3, Text4}) {
        connect(field, &platform::TextBox::Click, this, [this, field] {
            field->setMaxLength(device::kAdapterNameBytes);
            // Clicking Text4 also clears the four slot buttons, so a typed entry and a chosen slot
            // do not stand side by side. Text3 leaves them alone.
            if (field == Text4) {
                for (int slot = 0; slot < 4; ++slot) {
                    Option1[slot].setValue(false);
                }
            }
        });
        connect(field, &platform::TextBox::GotFocus, this,
                [this, field] { Text_Name_GotFocus(*field); });
        connect(field, &platform::TextBox::KeyPress, this, &Form20::Text_Name_KeyPress);
        connect(field, &platform::TextBox::KeyDown, this, [this, field](int& keyCode, int) {
            // Enter goes through the same clean-up as losing focus, but also moves the focus on to
            // Command1[2].
            if (keyCode == platform::keys::kEnter) {
                Text_Name_Leave(*field, true);
            }
        });
        connect(field, &platform::TextBox::LostFocus, this,
                [this, field] { Text_Name_Leave(*field, false); });
    }
    Option3.connectEach(&platform::OptionButton::Click, [this](int i) {
        // Form_Load sets Option3[0] itself while Loading_Options is 1; a click raised by that must
        // not count as the operator's choice.
        if (Loading_Options != 1) {
            Data_List_Continuous = i;
        }
    });
    Option5.connectEach(&platform::OptionButton::Click, [this](int i) {
        Option5[i].setValue(true);
        Line_End_Mode = i;
    });
    connect(List1, &platform::ListBox::DblClick, this, [this] {
        // A double click with no row selected gives index -1 and leaves Text2 unchanged.
        if (List1->listIndex() >= 0) {
            Text2->setText(store::trimBlanks(List1->list(List1->listIndex())));
        }
    });
    for (platform::SSTab* strip : {SSTab1, SSTab2}) {
        // Changing tabs on either strip drops the shared wait flag, which Form4 raises while it
        // waits for the adapter.
        connect(strip, &platform::SSTab::Click, this, [](int) { g_BT_Wait = 0; });
    }
    connect(Image1, &platform::Image::Click, this, &Form20::Image1_Click);
    connect(Image1, &platform::Image::MouseMove, this,
            [this] { Image1->setBorderStyle(platform::Image::NoBorder); });
    connect(Timer28, &platform::Timer::Tick, this, &Form20::Timer28_Timer);
    connectHover();
}

// Resting on a button marks it; resting on a frame around buttons gives them their face back.
void Form20::connectHover() {
    Command1.connectEach(
        &platform::CommandButton::MouseMove,
        [this](int i, int, int, double, double) { Command1[i].setBackColor(kHoverColour); });
    Command5.connectEach(
        &platform::CommandButton::MouseMove,
        [this](int i, int, int, double, double) { Command5[i].setBackColor(kHoverColour); });
    Option1.connectEach(
        &platform::OptionButton::MouseMove,
        [this](int i, int, int, double, double) { Option1[i].setBackColor(kHoverColour); });
    Frame6.connectEach(&platform::Frame::MouseMove,
                       [this](int, int, int, double, double) { restoreButtonFaces(true, false); });
    for (platform::Frame* frame : {Frame_View, Frame_List, Frame_LineEnd}) {
        connect(frame, &platform::Frame::MouseMove, this,
                [this] { restoreButtonFaces(true, false); });
    }
    connect(SSTab2, &platform::SSTab::MouseMove, this,
            [this] { restoreButtonFaces(false, false); });
    Frame1.connectEach(&platform::Frame::MouseMove,
                       [this](int, int, int, double, double) { restoreButtonFaces(false, true); });
    connect(Frame_Slots, &platform::Frame::MouseMove, this,
            [this] { restoreButtonFaces(false, true); });
}

// slotButtons takes precedence: it resets the four Option1 buttons and returns. Otherwise
// Command1[0] to [2] are reset, and the ten Command5 buttons too if command5 is true. SSTab2
// passes false for both, so it touches Command1 alone.
void Form20::restoreButtonFaces(bool command5, bool slotButtons) {
    if (slotButtons) {
        for (int slot = 0; slot < 4; ++slot) {
            Option1[slot].setBackColor(platform::syscolor::kButtonFace);
        }
        return;
    }
    for (int i = 0; i < 3; ++i) {
        Command1[i].setBackColor(platform::syscolor::kButtonFace);
    }
    if (command5) {
        for (int i = 0; i <= 9; ++i) {
            Command5[i].setBackColor(platform::syscolor::kButtonFace);
        }
    }
}

void Form20::Form_Load() {
    namespace screen = shell::screen;
    screen::applyScreenMode(*this, *vsElasticLight1, QStringLiteral("Form20"), g_Screen_Mode);
    if (g_Screen_Mode == screen::kMaximum) {
        // Opened on its own the window stands taller than the launcher's mode switch makes it.
        setHeightTwips(qRound(0.7 * platform::screenHeightTwips()));
        // The width is taken from the height just set, so the order matters. On a screen 16200
        // twips high the window becomes 11340 high and 10433 wide.
        setWidthTwips(qRound(0.92 * heightTwips()));
        centre();
    }
    // A second running copy stops here, before the port is touched or any option is set.
    if (shell::anotherCopyRunning()) {
        unload();
        return;
    }
    centre();
    SSTab1->setTab(0);
    SSTab2->setTab(0);
    Text3->setMaxLength(device::kAdapterNameBytes);
    Text4->setMaxLength(device::kAdapterNameBytes);
    try {
        Forms::Form1();
        Line_End_Mode = 2;
        // Raised around the option set-up so that the Option3 handler ignores clicks raised by
        // setValue. Data_List_Continuous is therefore set directly.
        Loading_Options = 1;
        for (int i = 0; i < 2; ++i) {
            Option2[i].setBackColor(kChoiceGrey);
            Option2[i].setForeColor(platform::colour::kGrey);
        }
        Data_List_Continuous = 0;
        Option3[0].setValue(true);
        Loading_Options = 0;
        PDQComm1->setSettings(QStringLiteral("9600,N,8,1"));
        // The port is closed before its number is assigned, because a serial port control cannot
        // change its number while open.
        platform::closeIfOpen(*PDQComm1);
        // A port number of 0 means none has been chosen; the control then keeps the number it had
        // and no warning appears.
        if (g_Com_Port != 0) {
            PDQComm1->setCommPort(g_Com_Port);
            PDQComm1->setRThreshold(2);
        }
    } catch (const platform::CommError&) {
        // The flag is lowered here as well, since an exception thrown while it is up would skip
        // the normal reset and leave Option3 clicks ignored.
        Loading_Options = 0;
        portWarning(QStringLiteral("ComPort番号 "));
    }
}

void Form20::Form_Activate() {
    // Skip_Activate works once: it suppresses a single activation and clears itself, so the next
    // one runs in full.
    if (Skip_Activate == 1) {
        Skip_Activate = 0;
        return;
    }
    centre();
    if (device::MainWindowRequests* main = device::loadedMainWindow()) {
        // The main window's reception port is closed while this window is in use. loadedMainWindow
        // gives null when there is no main window, and then nothing is closed.
        platform::closeIfOpen(*main->reception().PDQComm2);
    }
    Module1::Settings_File_Get();
    // The tab strips are hidden and shown again so that they repaint.
    SSTab1->hide();
    SSTab1->show();
}

void Form20::Combo1_Click() {
    try {
        // An open port has to be closed before its number can change, and pending events run
        // before it is opened again. The number is read from g_Com_Port, not from the combo box
        // text.
        if (PDQComm1->portOpen()) {
            PDQComm1->setPortOpen(false);
            PDQComm1->setCommPort(g_Com_Port);
            platform::DoEvents();
        } else {
            PDQComm1->setCommPort(g_Com_Port);
        }
        PDQComm1->setPortOpen(true);
        PDQComm1->setRThreshold(2);
    } catch (const platform::CommError&) {
        portWarning(QStringLiteral("Com_Port番号 "));
    }
}

// Names the port held by PDQComm1, which is the one that failed. The caller supplies the wording
// before the number. The pointer is reset first, so that the box does not come up under an
// hourglass.
void Form20::portWarning(const QString& portWord) {
    setMousePointer(DefaultPointer);
    MS_Form2& box = Forms::MS_Form2();
    box.setCaption(QStringLiteral(" 警告"));
    box.Ms_bun[0].setCaption(portWord + portNumberText(PDQComm1->commPort()) +
                             QStringLiteral(" が 認識できません。"));
    box.Ms_bun[1].setCaption(
        QStringLiteral("Bluetoothデバイスの装着またはCom_Port番号を確認下さい。"));
    box.はい->setCaption(QStringLiteral("OK"));
    box.はい->setVisible(true);
    box.キャンセル->setVisible(false);
    platform::Beep();
    box.showForm(true);
}

void Form20::Text_Name_GotFocus(platform::TextBox& field) {
    field.setMaxLength(device::kAdapterNameBytes);
    field.setBackColor(kNameFocusColour);
    field.setText(store::trimBlanks(field.text()));
}

void Form20::Text_Name_KeyPress(int& keyAscii) {
    if (!device::adapterNameKeyAccepted(keyAscii)) {
        keyAscii = 0;
        platform::Beep();
    }
}

// A name is kept to what the parameter file's name field holds in code page 932.
void Form20::Text_Name_Leave(platform::TextBox& field, bool enter) {
    // The cut is by bytes, not characters: a kanji takes two bytes in code page 932, so a name can
    // be short enough in characters and still too long for the field.
    field.setText(store::cp932::fitText(field.text(), device::kAdapterNameBytes));
    if (enter) {
        // Moving the focus raises LostFocus, which calls this method again with enter false. That
        // second pass restores the background, so it is not done here.
        Command1[2].setFocus();
    } else {
        field.setBackColor(platform::syscolor::kWindowBackground);
    }
}

void Form20::Image1_Click() {
    if (Forms::Form3_Loaded()) {
        Forms::Form3().unload();
    }
    Image1->setBorderStyle(platform::Image::FixedSingle);
    // The second tab of SSTab1 has help sub-page 2; on its other tabs the sub-page is the SSTab2
    // index. The three help globals are set before Form3's timer starts, so its tick finds them
    // ready.
    g_Help_Sub_Page = SSTab1->tab() == 1 ? 2 : SSTab2->tab();
    g_Help_Heading = QStringLiteral("ペアリング情報の設定");
    g_Help_Page = 17;
    Forms::Form3().Timer1->setEnabled(true);
}
