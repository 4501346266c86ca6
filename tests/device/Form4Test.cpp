#include <gtest/gtest.h>

#include "DemoDevices.h"
#include "WristOxBlock.h"

#include <QTest>
#include <QTimer>
#include <algorithm>

#include "PtyPair.h"
#include "ScreenPress.h"
#include "SerialTestSupport.h"
#include "TestFolder.h"
#include "WristOxDevice.h"
#include "common/ProgramFolders.h"
#include "common/WindowRequests.h"
#include "device/Form1.h"
#include "device/Form4.h"
#include "device/LinkGlobals.h"
#include "device/RegistryGlobals.h"
#include "help/Form3.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "platform/MsgBox.h"

namespace {

using Device = oxisim::WristOxDevice;

constexpr int kPort = 5;

class Form4Test : public ::testing::Test {
protected:
    Form4Test() {
        clock.setAdvanceOnDoEvents(false);
        serialtest::mapPorts({{kPort, pty.devicePath()}});
        // The registry window is loaded as at start-up, so that the pairing window's loading
        // does not take the registered port in place of the one chosen here.
        Forms::Form1();
        g_Com_Port = kPort;
        g_Dev_Slot = 2;
        g_BT_Wait = 0;
        // Virtual time runs 20 ms per real millisecond, so the device answers within a few
        // virtual tens of milliseconds.
        QObject::connect(&driver, &QTimer::timeout, [this] { clock.advance(20); });
        driver.start(1);
        device.setBlock(wristoxtest::block());
        device.setClock(QDateTime(QDate(2025, 3, 7), QTime(9, 5, 30)));
    }
    ~Form4Test() override {
        if (Forms::Form4_Loaded()) {
            Forms::Form4().unload();
        }
    }

    // Loaded and shown, so that the operator's presses land on it.
    Form4& load() {
        Form4& f = Forms::Form4();
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        return f;
    }

    const serialtest::ShownBox* lastBox() const {
        return boxes.shown.isEmpty() ? nullptr : &boxes.shown.last();
    }

    platform::VirtualClock& clock =
        testsupport::useVirtualClock(QDateTime(QDate(2026, 5, 1), QTime(10, 0, 0)));
    oxisim::PtyPair pty;
    Device device{pty, Device::Model::WristOx3150};
    serialtest::BoxAnswerer boxes;
    platform::BeepRecorder beeps;
    QTimer driver;
};

TEST_F(Form4Test, A3150IsReadAlsoWhenItsReplyComesInPieces) {
    device.setPieces(16, 5);
    Form4& f = load();
    EXPECT_EQ(f.caption(), "３１５０ リストックス 設定");
    EXPECT_EQ(f.Model_No, 3150);
    EXPECT_EQ(f.Comm_Error, 0);
    EXPECT_EQ(f.Clock_Date, "2025/03/07");
    EXPECT_EQ(f.Label4[0].caption(), "2025/03/07");
    EXPECT_TRUE(f.Label5[0].caption().startsWith("09:05:3"));
    EXPECT_EQ(f.Check1->value(), 1);
    EXPECT_TRUE(f.Option3[2].value());
    EXPECT_TRUE(f.Option2[1].value());
    EXPECT_TRUE(f.Option1[0].value());
    EXPECT_EQ(f.BT_Flag, 1);
    EXPECT_EQ(f.Start_Mode, 2);
    EXPECT_EQ(f.Interval_Sec, 2);
    EXPECT_EQ(f.Disp_Mode, 1);
    // Start n at index n - 1, stop n at index n + 2.
    EXPECT_EQ(f.Label3[0].caption(), "2025/04/01");
    EXPECT_EQ(f.Label6[0].caption(), "08:30:00");
    EXPECT_EQ(f.Label6[3].caption(), "11:30:00");
    EXPECT_EQ(f.Label3[1].caption(), "2025/04/02");
    EXPECT_EQ(f.Label6[5].caption(), "10:00:00");
    EXPECT_EQ(f.Label3[5].caption(), "2025/04/04");
    EXPECT_EQ(f.Text1->text(), "PAT-7");
    EXPECT_EQ(f.Label7[10].caption(), "0412");
    EXPECT_EQ(f.Label7[11].caption(), "R03");
    // Loaded and ready: the settings wait for the operator, greyed as after a load.
    EXPECT_TRUE(f.Command1[0].isEnabled());
    EXPECT_FALSE(f.Label3[0].isEnabled());
    EXPECT_FALSE(f.PDQComm2->portOpen());
    EXPECT_TRUE(boxes.shown.isEmpty());
}

// The simulator's settings mode: what it holds is what the window shows.
TEST_F(Form4Test, TheSimulatedSettingsAreShown) {
    device.setBlock(oxisim::demoSettingsBlock(QDate(2026, 5, 1)));
    Form4& f = load();
    EXPECT_EQ(f.Model_No, 3150);
    EXPECT_EQ(f.Comm_Error, 0);
    EXPECT_EQ(f.BT_Flag, 1);
    EXPECT_EQ(f.Start_Mode, 2);
    EXPECT_EQ(f.Interval_Sec, 2);
    EXPECT_EQ(f.Label3[0].caption(), "2026/05/02");
    EXPECT_EQ(f.Label6[0].caption(), "08:30:00");
    EXPECT_EQ(f.Label6[3].caption(), "11:30:00");
    EXPECT_EQ(f.Label3[1].caption(), "2026/05/03");
    EXPECT_EQ(f.Label3[5].caption(), "2026/05/04");
    EXPECT_EQ(f.Text1->text(), "DEMO-0001");
    EXPECT_EQ(f.Label7[10].caption(), "0412");
    EXPECT_EQ(f.Label7[11].caption(), "R03");
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(Form4Test, SpotMeasurementForcesFullDisplayBeforeThePartialDisplayIsShown) {
    device.setBlock(wristoxtest::block("2322", QByteArray("AB\0C", 4)));
    Form4& f = load();
    EXPECT_TRUE(f.Option3[1].value());
    EXPECT_TRUE(f.Option1[1].value());
    EXPECT_EQ(f.Disp_Mode, 2);
    EXPECT_EQ(f.Check1->value(), 0);
    EXPECT_EQ(f.BT_Flag, 2);
    EXPECT_EQ(f.Text1->text(), "ABC");
}

TEST_F(Form4Test, A3100OffersOnlyTheCloseButton) {
    oxisim::PtyPair other;
    Device old{other, Device::Model::WristOx3100};
    serialtest::mapPorts({{kPort, other.devicePath()}});
    Form4& f = load();
    EXPECT_EQ(f.caption(), "３１００ リストックス 設定");
    EXPECT_EQ(f.Model_No, 3100);
    EXPECT_FALSE(f.Option2[0].value() || f.Option2[1].value() || f.Option2[2].value());
    EXPECT_FALSE(f.Command1[0].isEnabled());
    EXPECT_TRUE(f.Command1[1].isEnabled());
    EXPECT_FALSE(f.PDQComm2->portOpen()) << "the read is done with the port";
}

TEST_F(Form4Test, ASilentOrRefusingDeviceIsReportedWithRowAndPort) {
    for (Device::Answer answer : {Device::Answer::Silent, Device::Answer::Refuse}) {
        device.setAnswer(Device::Command::Clock, answer);
        boxes.shown.clear();
        Form4& f = load();
        EXPECT_EQ(f.Comm_Error, 100);
        ASSERT_NE(lastBox(), nullptr);
        EXPECT_EQ(lastBox()->caption, " 通信");
        EXPECT_EQ(lastBox()->line0, "No_ 3 Com_Port番号  5 の通信ができません。");
        EXPECT_FALSE(f.Command1[0].isEnabled());
        EXPECT_FALSE(f.Command2->isEnabled());
        EXPECT_TRUE(f.Command1[1].isEnabled());
        EXPECT_TRUE(f.Label4[0].caption().isEmpty());
        f.unload();
    }
}

TEST_F(Form4Test, AMissingPortIsAWarningAndNoReadFailure) {
    g_Com_Port = 9;
    Form4& f = load();
    EXPECT_EQ(f.Comm_Error, 0);
    // Among the warnings of the shown window (its activation warns of the port too), the
    // loading's.
    const auto loadingWarning =
        std::find_if(boxes.shown.begin(), boxes.shown.end(), [](const serialtest::ShownBox& box) {
            return box.line0 == "No_ 3 Com_Port番号  9 は 使用中 または 存在しません。";
        });
    ASSERT_NE(loadingWarning, boxes.shown.end());
    EXPECT_EQ(loadingWarning->caption, " 警告");
    EXPECT_TRUE(device.commands().isEmpty());
}

TEST_F(Form4Test, TheWriteSendsTheShownClockAndTheChangedConfiguration) {
    Form4& f = load();
    // The Bluetooth box is hidden from the operator; the reading's value is changed in code.
    f.Check1->setValue(0);
    ASSERT_TRUE(testsupport::click(f.Option2[2]));
    ASSERT_TRUE(testsupport::click(f.Command1[0]));

    QByteArray expected = wristoxtest::block();
    expected[1] = '2';
    expected[3] = '4';
    EXPECT_EQ(device.writtenBlock(), expected);
    EXPECT_EQ(device.clock().toString("yyyy/MM/dd hh:mm:ss").left(18), "2025/03/07 09:05:3");
    EXPECT_EQ(f.Send_Result, 3);
    ASSERT_NE(lastBox(), nullptr);
    EXPECT_EQ(lastBox()->line0, "正しく送信を完了しました。 ");
}

// A device whose configuration comes slowly (16 bytes every 200 virtual ms), asked its clock
// when it shows 09:05:30, and written without the PC's clock 20 s after it was asked: the clock
// written is the device's at the write, 09:05:30 + 20 s = 09:05:50, within a second.
TEST_F(Form4Test, TheClockWrittenIsTheDeviceClockAtTheWrite) {
    device.setPieces(16, 10);
    QDateTime asked;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!asked.isValid() && device.commands().contains(Device::Command::Clock)) {
            asked = clock.now();
        }
    });
    watch.start(1);
    Form4& f = load();
    ASSERT_EQ(f.Model_No, 3150);
    ASSERT_TRUE(asked.isValid());
    ASSERT_LT(asked.msecsTo(clock.now()), 20000);
    clock.advance(20000 - asked.msecsTo(clock.now()));
    ASSERT_TRUE(testsupport::click(f.Command1[0]));
    const QDateTime expected(QDate(2025, 3, 7), QTime(9, 5, 50));
    EXPECT_LE(std::abs(device.clock().secsTo(expected)), 1)
        << device.clock().toString("hh:mm:ss").toStdString();
    EXPECT_EQ(f.Send_Result, 3);
}

TEST_F(Form4Test, AWriteOnlyPartlyAcknowledgedOrUnansweredIsAFailure) {
    const struct {
        Device::Command command;
        Device::Answer answer;
        int result;
        int commError;
    } cases[] = {
        {Device::Command::ClockWrite, Device::Answer::Refuse, 2, 0},
        {Device::Command::ConfigWrite, Device::Answer::Refuse, 1, 0},
        {Device::Command::ConfigWrite, Device::Answer::Silent, 0, 100},
    };
    for (const auto& c : cases) {
        device.setAnswer(Device::Command::ClockWrite, Device::Answer::Normal);
        device.setAnswer(Device::Command::ConfigWrite, Device::Answer::Normal);
        Form4& f = load();
        device.setAnswer(c.command, c.answer);
        ASSERT_TRUE(testsupport::click(f.Command1[0]));
        EXPECT_EQ(f.Send_Result, c.result);
        EXPECT_EQ(f.Comm_Error, c.commError);
        ASSERT_NE(lastBox(), nullptr);
        EXPECT_EQ(lastBox()->line0, "正しく受信できませんでした。  ");
        f.unload();
    }
}

TEST_F(Form4Test, StartModesSetTheDisplayChoices) {
    Form4& f = load();
    ASSERT_TRUE(testsupport::click(f.Option1[1]));
    ASSERT_TRUE(testsupport::click(f.Option3[1]));
    EXPECT_EQ(f.Start_Mode, 3);
    EXPECT_TRUE(f.Option1[0].value());
    EXPECT_EQ(f.Disp_Mode, 1);
    EXPECT_FALSE(f.Option1[0].isEnabled());
    EXPECT_FALSE(f.Option1[1].isEnabled());

    ASSERT_TRUE(testsupport::click(f.Option3[0]));
    EXPECT_EQ(f.Start_Mode, 1);
    EXPECT_TRUE(f.Option1[1].isEnabled());
    EXPECT_TRUE(f.Option1[0].value());
    ASSERT_TRUE(testsupport::click(f.Option3[2]));
    EXPECT_EQ(f.Start_Mode, 2);
    EXPECT_TRUE(f.Label3[0].isEnabled());
}

TEST_F(Form4Test, AnIntervalThePanelDoesNotOfferLeavesEverythingGreyed) {
    device.setBlock(wristoxtest::block("1231"));
    Form4& f = load();
    EXPECT_FALSE(f.Option2[0].value() || f.Option2[1].value() || f.Option2[2].value());
    EXPECT_FALSE(f.Command1[0].isEnabled());
    EXPECT_TRUE(f.Command1[1].isEnabled());
    EXPECT_TRUE(f.Label3[0].caption().isEmpty());
}

// Programs that have all started (the device clock is past them) make the write ask first.
TEST_F(Form4Test, AProgramScheduleOfNothingButZerosIsSentOnlyOnYes) {
    device.setClock(QDateTime(QDate(2025, 6, 1), QTime(12, 0, 0)));
    for (int answer : {platform::vbNo, platform::vbYes}) {
        Form4& f = load();
        f.kaishi_Time_keisan();
        platform::MsgBoxResponder responder(answer);
        ASSERT_TRUE(testsupport::click(f.Command1[0]));
        ASSERT_EQ(responder.requests().size(), 1u);
        EXPECT_EQ(responder.requests()[0].title, "プログラム");
        EXPECT_EQ(device.writtenBlock().isEmpty(), answer == platform::vbNo);
        EXPECT_TRUE(f.Command1[0].isEnabled());
        f.unload();
    }
}

// A device date before 2016 is offered the PC's clock; the operator's yes writes it, and an
// empty patient ID goes out empty.
TEST_F(Form4Test, AnOldDeviceDateIsSetFromThePcOnlyWhenTheOperatorAgrees) {
    device.setClock(QDateTime(QDate(2015, 12, 31), QTime(23, 0, 0)));
    device.setBlock(wristoxtest::block("1221", QByteArray()));
    Form4& f = load();
    ASSERT_FALSE(boxes.shown.isEmpty());
    EXPECT_EQ(boxes.shown.first().caption, " 時計");
    EXPECT_EQ(device.clock().date(), QDate(2026, 5, 1));
    EXPECT_EQ(device.writtenBlock().mid(65, 50), QByteArray(50, '\0'));
    EXPECT_EQ(f.Text1->text(), "");
}

TEST_F(Form4Test, TheDeviceClockShowsElapsedTimeWhateverTheTicks) {
    Form4& f = load();
    const QDateTime synced = clock.now();
    ASSERT_TRUE(testsupport::click(*f.Command2));
    EXPECT_EQ(f.Label5[0].caption(), synced.time().toString("hh:mm:ss"));
    clock.advance(5000);
    // Stopped while a command runs, the display goes on from the clock when it restarts.
    f.Timer2->setEnabled(false);
    clock.advance(60000);
    f.Timer2->restart(100);
    clock.advance(150);
    EXPECT_EQ(f.Label5[0].caption(), synced.addMSecs(65150).time().toString("hh:mm:ss"));
}

TEST_F(Form4Test, MemoryClearAndDataFormatAreConfirmed) {
    Form4& f = load();
    ASSERT_TRUE(testsupport::click(f.Command1[2]));
    EXPECT_TRUE(device.memoryCleared());
    ASSERT_NE(lastBox(), nullptr);
    EXPECT_EQ(lastBox()->caption, " メモリ消去");
    EXPECT_EQ(lastBox()->line0, "メモリ消去しました。  ");

    ASSERT_TRUE(testsupport::click(f.Command1[3]));
    EXPECT_TRUE(device.dataFormatSet());
    EXPECT_EQ(lastBox()->line0, "Serial Data Format #8 を設定しました。 ");
    EXPECT_TRUE(f.Command1[3].isEnabled());

    device.setAnswer(Device::Command::MemoryClear, Device::Answer::Refuse);
    ASSERT_TRUE(testsupport::click(f.Command1[2]));
    EXPECT_EQ(lastBox()->line0, "正しく送信できませんでした。 ");
}

// Unplugged, the device's port cannot be opened again: the command reports the port.
TEST_F(Form4Test, ADeviceThatGoesAwayIsReportedByItsPort) {
    Form4& f = load();
    pty.closeMaster();
    // The system may hand the freed pseudo terminal to another test at once: the map names a
    // device that is gone for good instead.
    serialtest::mapPorts({{kPort, testsupport::pathInProgramFolder(QStringLiteral("unplugged"))}});
    ASSERT_TRUE(testsupport::click(f.Command1[2]));
    ASSERT_NE(lastBox(), nullptr);
    EXPECT_EQ(lastBox()->caption, " 警告");
    EXPECT_EQ(lastBox()->line0, "No_ 3 Cpm_番号  5は 使用中 または 存在 しません。");
    EXPECT_FALSE(device.memoryCleared());
    EXPECT_TRUE(f.Command1[2].isEnabled());
}

TEST_F(Form4Test, TheRegistryOpensTheWindowOnTheAutomaticTablesDevice) {
    g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
    serialtest::mainWindow();
    g_Com_Port = 0;
    g_Dev_Maker_Auto = QStringLiteral("Nonin");
    g_Dev_Model_Auto = QStringLiteral("3150");
    g_Com_Port_Auto = kPort;
    g_Dev_Slot_Auto = 4;
    QString shownCaption;
    QTimer closer;
    int waits = 0;
    // Closed once its activation has set the data format, or after a second of waiting.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (Forms::Form4_Loaded() && Forms::Form4().isModalShown() &&
            (device.dataFormatSet() || ++waits > 200)) {
            shownCaption = Forms::Form4().caption();
            EXPECT_TRUE(testsupport::click(Forms::Form4().Command1[1]));
        }
    });
    closer.start(5);
    // Unreachable by a press: the automatic table's tab gives way to the last other tab.
    Forms::Form1().Command12_Click();
    EXPECT_EQ(shownCaption, "リストックス設定");
    EXPECT_TRUE(device.commands().contains(Device::Command::Config));
    // Showing the window activates it, which sets the serial data format.
    EXPECT_TRUE(device.dataFormatSet());
    EXPECT_FALSE(Forms::Form4_Loaded());
    EXPECT_EQ(g_Com_Port, 0);
}

// The button under the pointer turns light grey until the mouse button is released over it or
// the pointer reaches the ground of any frame, which also frames the help icon.
TEST_F(Form4Test, ThePointerLightsAButtonAndAnyFrameClearsThemAll) {
    Form4& f = load();
    // The data-format button: its press only sets the device's output format.
    ASSERT_TRUE(testsupport::hover(f.Command1[3]));
    EXPECT_EQ(f.Command1[3].backColor(), platform::colour::kLightGrey);
    ASSERT_TRUE(testsupport::pressDown(f.Command1[3]));
    ASSERT_TRUE(testsupport::releaseUp(f.Command1[3]));
    EXPECT_EQ(f.Command1[3].backColor(), platform::syscolor::kButtonFace);

    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(testsupport::hover(f.Command1[i]));
    }
    f.Image1->setBorderStyle(platform::Image::NoBorder);
    ASSERT_TRUE(testsupport::hoverAt(f.Frame6[3], QPoint(4, f.Frame6[3].height() - 4)));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f.Command1[i].backColor(), platform::syscolor::kButtonFace) << i;
    }
    EXPECT_EQ(f.Image1->borderStyle(), platform::Image::FixedSingle);
}

TEST_F(Form4Test, TheHelpIconClosesTheHelpWindowAndAsksForNoPage) {
    Form4& f = load();
    Forms::Form3();
    g_Help_Page = 9;
    ASSERT_TRUE(testsupport::click(*f.Image1));
    EXPECT_FALSE(Forms::Form3_Loaded());
    EXPECT_EQ(g_Help_Page, 9);
}

}  // namespace
