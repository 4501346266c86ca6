/*
 * Checks the registry window as a whole: what loading puts in the lists, which tabs can be kept,
 * and what buttons, keys and the pointer do. frameWindow writes a registry file and clears globals
 * before it hands out the window; frameActivate then makes the window read that file, so tests
 * that need the stored row call it after show(). Mouse actions go through the testsupport helpers
 * on the shown window, while handlers on a hidden tab are called or emitted directly.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QTest>

#include "PtyPair.h"
#include "ScreenPress.h"
#include "SerialTestSupport.h"
#include "TestFolder.h"
#include "common/ProgramFolders.h"
#include "common/WindowRequests.h"
#include "device/Form1.h"
#include "device/Form20.h"
#include "device/LinkGlobals.h"
#include "help/Form3.h"
#include "platform/Colors.h"
#include "store/DeviceRecord.h"

namespace {

// By-hand row 1 selected: Ubix on no port with complete settings, so a save goes straight to the
// file.
QByteArray frameRegistry(const QString& memo) {
    // Encoding the same record again also gives the expected file content for the test that closes
    // without saving.
    DeviceRegistryRecord record;
    record.Com_Port_By_Hand = 1;
    record.Slot = 1;
    record.Maker[1] = store::deviceFixed(QStringLiteral("Ubix"), store::kDeviceNameBytes);
    record.Memo[1] = store::deviceFixed(memo, store::kDeviceMemoBytes);
    record.Data_Bits[1] = 8;
    record.Stop_Bits[1] = 1;
    record.Baud[1] = 9600;
    record.Parity.fill(store::deviceVariable(QStringLiteral("N")));
    return store::encodeDeviceRecord(record);
}

Form1& frameWindow() {
    testsupport::useVirtualClock(QDateTime(QDate(2016, 5, 10), QTime(12, 0, 0)));
    g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
    testsupport::writeProgramFile("Pulse_Model.FIL", frameRegistry(QStringLiteral("stored")));
    g_Port_Error = 0;
    // Cleared so that a test can see when it is first set; the stored record and the tab rule give
    // it 1 or 2.
    g_Com_Port_By_Hand = 0;
    serialtest::mainWindow();
    return Forms::Form1();
}

// Both events are sent by hand, so the order does not depend on a window manager. sendEvent
// returns after the handlers have run, and the reloaded row can be read at once.
void frameActivate(Form1& window) {
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&window, &deactivate);
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activation);
}

// A frame's own ground, in its bottom-left corner, clear of the controls it holds.
QPoint frameGround(const QWidget& frame) {
    return QPoint(4, frame.height() - 4);
}

// How many entries of the port list name the port.
int frameListed(Form1& window, const char* port) {
    int n = 0;
    for (int i = 0; i < window.List1->listCount(); ++i) {
        n += window.List1->list(i).contains(QLatin1String(port)) ? 1 : 0;
    }
    return n;
}

}  // namespace

TEST(Form1Frame, LoadingFillsTheListsAndShowsTheByHandTab) {
    Form1& window = frameWindow();
    EXPECT_EQ(window.caption(), "パルスオキシメータの選択");
    EXPECT_EQ(window.SSTab1->tabCaption(0), "Com Port 番号 (自動選択）");
    EXPECT_EQ(window.SSTab1->tabCaption(1), "Com Port 番号 (任意選択）");
    EXPECT_EQ(window.SSTab1->tabCaption(2), "機種名設定");
    EXPECT_EQ(window.SSTab1->tab(), 1);
    EXPECT_EQ(g_Com_Port_By_Hand, 0) << "the tab rule does not run while loading";
    // One entry per second from minus to plus 30 minutes: 1800 + 1 + 1800 = 3601. Entry i stands
    // for i - 1800 seconds, so zero is at 1800.
    ASSERT_EQ(window.Combo12[1].listCount(), 3601);
    EXPECT_EQ(window.Combo12[1].list(0), "－00:30:00");
    EXPECT_EQ(window.Combo12[1].list(1800), "±00:00:00");
    EXPECT_EQ(window.Combo12[1].list(3600), "＋00:30:00");
    EXPECT_EQ(window.Combo12[1].text(), "±00:00:00");
    EXPECT_EQ(window.Combo12[0].list(0), " 1");
    EXPECT_EQ(window.Combo12[0].list(29), " 30");
    EXPECT_EQ(window.Combo3[9].list(255), "255");
    EXPECT_EQ(window.Combo11[0].list(2), " 4");
    EXPECT_EQ(window.Combo16[2].list(4), "S");
    EXPECT_EQ(window.Combo6[3].list(8), "921600");
    EXPECT_FALSE(window.List1->isVisible());
}

// Choosing tab 0 puts the window back on the tab it came from: 1 at first, 2 once tab 2 was open.
// The first return also runs the tab rule, which moves g_Com_Port_By_Hand from 0 to 1.
TEST(Form1Frame, TheFirstTabIsNeverKept) {
    Form1& window = frameWindow();
    window.SSTab1->setTab(0);
    EXPECT_EQ(window.SSTab1->tab(), 1);
    EXPECT_EQ(g_Com_Port_By_Hand, 1);
    window.SSTab1->setTab(2);
    EXPECT_EQ(g_Com_Port_By_Hand, 2);
    EXPECT_EQ(g_Help_Sub_Page, 2);
    window.SSTab1->setTab(0);
    EXPECT_EQ(window.SSTab1->tab(), 2);
    EXPECT_EQ(window.Last_Tab, 2);
}

// Control and Shift must both be held with M; a further modifier such as Alt does not prevent the
// unlocking.
TEST(Form1Frame, TheServiceKeysUnlockTheCatalogueUntilTheByHandTab) {
    Form1& window = frameWindow();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.SSTab1->setTab(2);
    const struct {
        Qt::KeyboardModifiers held;
        bool unlocks;
    } cases[] = {
        {Qt::ShiftModifier, false},
        {Qt::ControlModifier, false},
        {Qt::ControlModifier | Qt::ShiftModifier, true},
        {Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.held));
        // Locked again by hand, so that an unlock from one case cannot pass for the next.
        window.Command3->setEnabled(false);
        window.Catalogue_Unlocked = 0;
        QTest::keyClick(&window, Qt::Key_M, c.held);
        EXPECT_EQ(window.Command3->isEnabled(), c.unlocks);
        EXPECT_EQ(window.Catalogue_Unlocked, c.unlocks ? 1 : 0);
    }
    // The last case leaves the catalogue unlocked, so this shows that moving to tab 1 locks it.
    window.SSTab1->setTab(1);
    EXPECT_FALSE(window.Command3->isEnabled());
    EXPECT_EQ(window.Catalogue_Unlocked, 0);
    window.hide();
}

// Two pseudo terminals stand for COM3 and COM12. Taking one out of the map between the clicks
// shows that the closing click refills the list too: it is hidden, yet one entry shorter.
TEST(Form1Frame, ThePortListOpensAndClosesRefilledEachTime) {
    oxisim::PtyPair first;
    oxisim::PtyPair second;
    serialtest::mapPorts({{3, first.devicePath()}, {12, second.devicePath()}});
    Form1& window = frameWindow();
    window.show();
    ASSERT_TRUE(testsupport::click(window.Command1[2]));
    EXPECT_TRUE(window.List1->isVisible());
    EXPECT_EQ(window.List1->heightTwips(), window.Frame1[2].heightTwips() * 2);
    EXPECT_EQ(frameListed(window, "(COM3)"), 1);
    EXPECT_EQ(frameListed(window, "(COM12)"), 1);
    const int listed = window.List1->listCount();
    EXPECT_EQ(window.Command6->caption(), "表示");

    serialtest::mapPorts({{3, first.devicePath()}});
    ASSERT_TRUE(testsupport::click(window.Command1[2]));
    EXPECT_FALSE(window.List1->isVisible());
    EXPECT_EQ(window.List1->heightTwips(), kComPortListClosedHeight);
    EXPECT_EQ(window.List1->listCount(), listed - 1);
    EXPECT_EQ(frameListed(window, "(COM12)"), 0);
    window.hide();
}

// Activation reads the file again, so typed text is lost when the window becomes active. Closing
// with Command1[0] drops it as well, puts back the caption of Command3, disables Text3[0] and
// leaves the file byte for byte the same.
TEST(Form1Frame, CloseAndActivationDropWhatWasNotSaved) {
    Form1& window = frameWindow();
    window.show();
    frameActivate(window);
    EXPECT_EQ(window.Text4[1].text(), "stored");
    EXPECT_EQ(g_Com_Port_By_Hand, 1);

    window.Text4[1].setText(QStringLiteral("typed"));
    frameActivate(window);
    EXPECT_EQ(window.Text4[1].text(), "stored");

    window.Text4[1].setText(QStringLiteral("typed"));
    window.Command3->setCaption(QStringLiteral("登録"));
    ASSERT_TRUE(testsupport::click(window.Command1[0]));
    EXPECT_EQ(window.Text4[1].text(), "stored");
    EXPECT_EQ(window.Command3->caption(), "設定");
    EXPECT_FALSE(window.Text3[0].isEnabled());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(testsupport::readProgramFile("Pulse_Model.FIL"),
              frameRegistry(QStringLiteral("stored")));
}

// A baud rate of 0 makes the save stop with one message and the window stays open. Save_Refused is
// back at 0 afterwards, and with 9600 restored the next press saves and closes.
TEST(Form1Frame, ARefusedSaveKeepsTheWindowOpen) {
    Form1& window = frameWindow();
    window.show();
    frameActivate(window);
    window.Row_Baud[1] = 0;
    serialtest::BoxAnswerer boxes;
    ASSERT_TRUE(testsupport::click(window.Command1[1]));
    EXPECT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Save_Refused, 0);
    window.Row_Baud[1] = 9600;
    window.Text4[1].setText(QStringLiteral("saved"));
    ASSERT_TRUE(testsupport::click(window.Command1[1]));
    EXPECT_FALSE(window.isVisible());
    // The memo of row 1 starts at 5464 + 30 = 5494. Its sixth byte held the d of the stored text
    // and must now be a blank, because the shorter memo is padded.
    EXPECT_EQ(testsupport::readProgramFile("Pulse_Model.FIL").mid(5464 + 30, 6), "saved ");
}

// Groups 0 to 4 enable Timer25 of Form20 and group 5 does not. The timer is switched off before
// each click, so that the result of the previous group cannot carry over.
TEST(Form1Frame, GroupClicksDisconnectTheAdapterButPairing) {
    Form1& window = frameWindow();
    window.show();
    for (int i = 0; i <= 5; ++i) {
        SCOPED_TRACE(i);
        Forms::Form20().Timer25->setEnabled(false);
        if (window.Frame5[i].isVisible()) {
            ASSERT_TRUE(testsupport::clickAt(window.Frame5[i], frameGround(window.Frame5[i])));
        } else {
            // Unreachable by a press: the automatic table's tab gives way to the last other tab.
            window.Frame5_Click(i);
        }
        EXPECT_EQ(Forms::Form20().Timer25->enabled(), i != 5);
    }
}

// Help is asked for through globals and a timer on Form3. Page 9 is set first, so that the 1 is
// seen to come from the click.
TEST(Form1Frame, TheHelpIconAsksForTheFirstPage) {
    Form1& window = frameWindow();
    window.show();
    g_Help_Page = 9;
    ASSERT_TRUE(testsupport::click(*window.Image1));
    EXPECT_EQ(g_Help_Heading, "パルスオキシメータの選択");
    EXPECT_EQ(g_Help_Page, 1);
    EXPECT_EQ(g_Help_Sub_Page, 1);
    EXPECT_TRUE(Forms::Form3().Timer1->enabled());
}

// A button under the pointer turns light grey; the ground around a group of buttons gives them
// back the button face.
TEST(Form1Frame, ThePointerLightsAButtonAndTheGroundAroundItClearsIt) {
    Form1& window = frameWindow();
    const auto grey = [](std::initializer_list<platform::CommandButton*> buttons) {
        for (platform::CommandButton* button : buttons) {
            button->setBackColor(platform::colour::kLightGrey);
        }
    };
    const auto face = [](std::initializer_list<platform::CommandButton*> buttons) {
        for (platform::CommandButton* button : buttons) {
            EXPECT_EQ(button->backColor(), platform::syscolor::kButtonFace)
                << button->caption().toStdString();
        }
    };

    window.show();
    ASSERT_TRUE(testsupport::hover(window.Command1[2]));
    EXPECT_EQ(window.Command1[2].backColor(), platform::colour::kLightGrey);
    // Command1[2] is already grey from the pointer; the other two are painted by hand, so a single
    // move over the frame has to clear all three.
    grey({&window.Command1[0], &window.Command1[1]});
    ASSERT_TRUE(testsupport::hoverAt(window.Frame1[2], frameGround(window.Frame1[2])));
    face({&window.Command1[0], &window.Command1[1], &window.Command1[2]});

    grey({window.Command2, window.Command6, window.Command8, window.Command12});
    ASSERT_TRUE(testsupport::hoverAt(window.Frame5[3], frameGround(window.Frame5[3])));
    face({window.Command2, window.Command6, window.Command8, window.Command12});

    grey({&window.Command7[0], &window.Command7[1], &window.Command7[2]});
    // Unreachable by a press: the clock panel lies on the automatic table's tab, which gives way
    // to the last other tab.
    emit window.SSPanel1->MouseMove(0, 0, 10, 10);
    face({&window.Command7[0], &window.Command7[1], &window.Command7[2]});
}
