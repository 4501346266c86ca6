/*
 * Runs the outer part of the device window: tabs, the save, close and port-list buttons, the help
 * picture, the keys that unlock the catalogue, and the colours under the pointer. Saving first
 * tests the chosen port, then lets Para_put2 write the registry; only an accepted save goes on to
 * closingEnd, which reads the file again and hides the window. Closing takes the same end without
 * writing. The tab handler passes the port choice on through g_Com_Port_By_Hand and
 * Table_Port_Choice.
 */
#include <QKeySequence>
#include <QScopeGuard>
#include <QShortcut>

#include "common/SkipOnFailure.h"
#include "common/WindowRequests.h"
#include "device/ComPortSearch.h"
#include "device/Form1.h"
#include "device/Form12.h"
#include "device/Form20.h"
#include "device/LinkGlobals.h"
#include "device/Module1_ComPort.h"
#include "help/Form3.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/ComPorts.h"

namespace {

constexpr int kCatalogueTab = 2;
constexpr int kByHandTab = 1;
constexpr int kCatalogueFields = 15;
// The letter that, with Shift and Ctrl held, unlocks the catalogue's "設定" button.
constexpr int kServiceKey = Qt::Key_M;
constexpr int kShiftMask = 1;
constexpr int kCtrlMask = 2;
constexpr int kAltMask = 4;
// The pairing frame is the only group whose click leaves the adapter connected.
constexpr int kPairingFrame = 5;
// The port-opening failure that still leaves the port open: an opening slower than 10 seconds.
constexpr int kSlowOpening = 100;

}  // namespace

void Form1::frameHandlersSetUp() {
    connect(SSTab1, &platform::SSTab::Click, this, &Form1::SSTab1_Click);
    Command1.connectEach(&platform::CommandButton::Click, [this](int i) { Command1_Click(i); });
    Command1.connectEach(&platform::CommandButton::MouseMove,
                         [this](int i, auto&&...) { Command1_MouseMove(i); });
    connect(Image1, &platform::Image::Click, this, &Form1::Image1_Click);
    connect(Image1, &platform::Image::MouseMove, this,
            [this] { Image1->setBorderStyle(platform::Image::NoBorder); });
    Frame5.connectEach(&platform::Frame::Click, [this](int i) { Frame5_Click(i); });
    Frame5.connectEach(&platform::Frame::MouseMove, [this](int, auto&&...) { Frame5_MouseMove(); });
    // Frame1 has members 0 and 2 but no 1, so the loop walks the entries instead of counting.
    for (const auto& [index, frame] : Frame1) {
        connect(frame, &platform::Frame::MouseMove, this, &Form1::Frame1_MouseMove);
    }
    connect(&Frame2[0], &platform::Frame::MouseMove, this, &Form1::Frame2_MouseMove);
    connect(SSPanel1, &platform::SSPanel::MouseMove, this, &Form1::SSPanel1_MouseMove);
    // Alt does not matter, so the letter is taken with and without it.
    for (const int alt : {0, int(Qt::ALT)}) {
        auto* keys =
            new QShortcut(QKeySequence(int(Qt::CTRL) | int(Qt::SHIFT) | alt | kServiceKey), this);
        // Window scope lets the keys work for the whole window, not just while one certain control
        // has the focus.
        keys->setContext(Qt::WindowShortcut);
        connect(keys, &QShortcut::activated, this, [this, alt] {
            Form_KeyDown(kServiceKey, kShiftMask | kCtrlMask | (alt != 0 ? kAltMask : 0));
        });
    }
}

// Tab 0 is never kept: asking for it shows the last other tab instead. The tab shown is the
// port choice and the help page.
void Form1::SSTab1_Click(int) {
    const int tab = SSTab1->tab();
    if (tab == 0) {
        // Leaves before the globals below can take 0 as the choice.
        SSTab1->setTab(Last_Tab);
        return;
    }
    Last_Tab = tab;
    // The catalogue tab, 2, is no port choice: going from tab 1 to tab 2 leaves Table_Port_Choice
    // at 1, and Para_put2 stores that 1.
    if (tab != kCatalogueTab) {
        Table_Port_Choice = tab;
    }
    g_Help_Sub_Page = tab;
    g_Com_Port_By_Hand = tab;
    // Showing the by-hand tab locks the catalogue again, and the key combination is needed once
    // more.
    if (tab == kByHandTab) {
        for (int i = 0; i < kCatalogueFields; ++i) {
            Text3[i].setEnabled(false);
            Text2[i].setEnabled(false);
        }
        Command3->setEnabled(false);
        Command5->setEnabled(false);
        Catalogue_Unlocked = 0;
    }
    hideComPortList();
}

void Form1::hideComPortList() {
    if (List1->isVisible()) {
        List1->setVisible(false);
    }
}

void Form1::Command1_Click(int index) {
    Command1[index].setBackColor(platform::colour::kLightGrey);
    setMousePointer(Hourglass);
    Command6->setCaption(QStringLiteral("表示"));
    if (index == 2) {
        comPortListToggle();
        setMousePointer(DefaultPointer);
        return;
    }
    if (index == 0) {
        g_BT_Wait = 0;
        hideComPortList();
        // Unsaved entries are dropped by reading the file back over them.
        shell::skipOnFailure([this] { Para_get2(); });
        closingEnd();
        return;
    }
    hideComPortList();
    // With port number 0 there is nothing to test, and the save goes straight to the file.
    if (g_Com_Port != 0) {
        shell::skipOnFailure([] { Module1::Com_Port_Open12(); });
        // The port is opened only to test it: however the save ends, the next window to open it
        // finds it free.
        const auto release = qScopeGuard(
            [] { shell::skipOnFailure([] { platform::closeIfOpen(*Forms::Form12().PDQComm1); }); });
        // A failed test throws the entries away: the file's values are read back and the stored
        // row is selected again. A refused save, further down, keeps them in the window for
        // correction.
        if (g_Port_Error != 0 && g_Port_Error != kSlowOpening) {
            shell::skipOnFailure([this] { Para_get2(); });
            shell::skipOnFailure([this] { Option2_Click(g_Dev_Slot); });
            setMousePointer(DefaultPointer);
            return;
        }
        Para_put2();
        // Para_put2 returns nothing and reports a refusal through this flag. It is cleared once
        // read, and the window stays open.
        if (Save_Refused == 1) {
            Save_Refused = 0;
            setMousePointer(DefaultPointer);
            return;
        }
        platform::PDQComm& port = *Forms::Form12().PDQComm1;
        // Closed before the port number is changed. The guard above runs at the end of this block,
        // so the port is closed before closingEnd starts.
        platform::closeIfOpen(port);
        port.setCommPort(g_Com_Port);
    } else {
        Para_put2();
        setMousePointer(DefaultPointer);
        if (Save_Refused == 1) {
            Save_Refused = 0;
            return;
        }
    }
    closingEnd();
}

// Shared end of saving and closing. Reading the registry again puts the stored values into the
// controls before the window is hidden, so no dropped entry is left in them.
void Form1::closingEnd() {
    Entries_Unsaved = false;
    Command3->setCaption(QStringLiteral("設定"));
    Command5->setEnabled(false);
    for (int i = 0; i < kCatalogueFields; ++i) {
        Text3[i].setEnabled(false);
        Text2[i].setEnabled(false);
    }
    shell::skipOnFailure([this] { Para_get2(); });
    setMousePointer(DefaultPointer);
    hideForm();
}

// The numbered ports stand in for the system's device query; the list is for reading only.
void Form1::comPortListToggle() {
    // Cleared outside the guarded part: if listing the ports fails, the list still opens, with
    // whatever was added until then.
    List1->clear();
    shell::skipOnFailure([this] {
        for (const platform::ComPortEntry& port : platform::ComPorts::list()) {
            List1->addItem(device::portDisplayName(port));
        }
    });
    if (!List1->isVisible()) {
        // The height for which layoutControls chose the list's top; another factor here would need
        // another top there.
        List1->setHeightTwips(Frame1[2].heightTwips() * 2);
        List1->setVisible(true);
        List1->raise();
    } else {
        List1->setHeightTwips(kComPortListClosedHeight);
        List1->setVisible(false);
    }
}

void Form1::Form_KeyDown(int keyCode, int shift) {
    const int both = kShiftMask | kCtrlMask;
    // Other bits are let through: 3 (Shift and Ctrl) and 7 (with Alt) pass, while 1 or 2 alone
    // does not.
    if (keyCode == kServiceKey && (shift & both) == both) {
        Command3->setEnabled(true);
        Catalogue_Unlocked = 1;
    }
}

void Form1::Image1_Click() {
    // A help window that is still loaded goes first, so that the access below works on a new one.
    if (Forms::Form3_Loaded()) {
        Forms::Form3().unload();
    }
    Image1->setBorderStyle(platform::Image::FixedSingle);
    g_Help_Heading = QStringLiteral("パルスオキシメータの選択");
    g_Help_Sub_Page = 1;
    g_Help_Page = 1;
    // Started last, when the heading and page numbers are already in place for its tick.
    Forms::Form3().Timer1->setEnabled(true);
}

void Form1::Frame5_Click(int index) {
    if (index != kPairingFrame) {
        Forms::Form20().Timer25->setEnabled(true);
    }
}

void Form1::Command1_MouseMove(int index) {
    Command1[index].setBackColor(platform::colour::kLightGrey);
}

// A button turns back when the pointer moves over the frame around it, not when it leaves the
// button. Button 2 lies in Frame1, 0 and 1 lie in Frame2, whose handler calls this one, so all
// three are reset in one place.
void Form1::Frame1_MouseMove() {
    for (int i = 0; i < 3; ++i) {
        Command1[i].setBackColor(platform::syscolor::kButtonFace);
    }
}

void Form1::Frame2_MouseMove() {
    Frame1_MouseMove();
    Image1->setBorderStyle(platform::Image::FixedSingle);
}

void Form1::Frame5_MouseMove() {
    for (platform::CommandButton* button : {Command2, Command6, Command12, Command8}) {
        button->setBackColor(platform::syscolor::kButtonFace);
    }
}

// This also removes the colour of a step already carried out.
void Form1::SSPanel1_MouseMove() {
    for (int i = 0; i < 3; ++i) {
        Command7[i].setBackColor(platform::syscolor::kButtonFace);
    }
}
