/*
 * Checks how the parameter window configures and opens the start mat's serial port, and what it
 * tells the user when that fails. The fixture maps COM3 to a pseudo-terminal, puts the mat's
 * settings into the globals and installs a clock that simulates a slow opening. Each window test
 * then calls Bluetooth_set and looks at the port, the message boxes and the beeps. The two timing
 * and text rules are also tested directly, without a window.
 */
#include <gtest/gtest.h>
#include "StartupWindows.h"

#include <QDateTime>
#include <memory>

#include "PtyPair.h"
#include "TestFolder.h"
#include "common/SettingsGlobals.h"
#include "device/LiveReception.h"
#include "mainwindow/Form2.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/CredentialStore.h"
#include "platform/MsgBox.h"
#include "platform/PDQComm.h"
#include "settings/Form10.h"
#include "settings/StartMat.h"
#include "store/ParamGlobals.h"

namespace {

// Must be defined ahead of the two texts below, which are built from it during start-up. Its
// trailing blanks are part of the exact comparison.
const QString kAdvice =
    QStringLiteral("接続機器、通信ケーブル 及び 通信設定を確認して下さい。       ");
// The port number in both texts is the 3 that the fixture sets, so the two have to change
// together.
const QString kBusyText =
    QStringLiteral(
        "スタートマット用  Com Port番号  3　は 既に使用済み、又は存在しない番号です。\r\r") +
    kAdvice;
const QString kSilentText =
    QStringLiteral("スタートマット用  Com Port番号  3との 通信が不能です。\r\n") + kAdvice;

// The time of day moves on by the opening's length once the start mat's port is open, as the
// window's wait for a slow port would let it.
class OpeningClock : public platform::VirtualClock {
public:
    OpeningClock(const QDateTime& start, int openingSeconds)
        : VirtualClock(start), m_openingSeconds(openingSeconds) {}
    // A reading before the port opens gives the plain time and one after it gives the time plus
    // the opening's length, so the code under test measures exactly that many seconds.
    QDateTime now() const override {
        // The loaded check comes first because asking for the window would load it, and reading
        // the time must not do that.
        const bool open = Forms::Form2_Loaded() && Forms::Form2().reception().PDQComm3->portOpen();
        return VirtualClock::now().addSecs(open ? m_openingSeconds : 0);
    }

private:
    int m_openingSeconds;
};

// Provides a loaded parameter window and a mat on COM3 that opens at once. Tests change single
// globals or the clock from there.
class StartMat : public testsupport::ParameterWindowTest {
protected:
    void SetUp() override {
        ParameterWindowTest::SetUp();
        testsupport::loadWindowsBeforeParameters();
        Forms::Form10();
        testsupport::writeProgramFile(QStringLiteral("ComPorts.ini"),
                                      "COM3=" + m_mat.devicePath().toUtf8() + "\n");
        // Set after the parameter window has loaded, since loading reads the parameters and would
        // replace these values.
        g_Mat_Com_Port = 3;
        g_Mat_Baud = 9600;
        g_Mat_Parity = 0;
        g_Mat_Data_Bits = 8;
        g_Mat_Stop_Bits = 1;
        g_Start_Mat_On = 1;
        useOpeningOf(0, QTime(10, 0, 0));
    }
    void TearDown() override {
        // The port is closed while the window that owns it and the pseudo-terminal behind it still
        // exist.
        platform::closeIfOpen(port());
        ParameterWindowTest::TearDown();
    }

    static void useOpeningOf(int seconds, QTime at) {
        platform::Clock::install(
            std::make_unique<OpeningClock>(QDateTime(QDate(2026, 5, 1), at), seconds));
    }
    static platform::PDQComm& port() { return *Forms::Form2().reception().PDQComm3; }

    oxisim::PtyPair m_mat;
};

}  // namespace

TEST(StartMatRules, SettingsTextAndOpeningTime) {
    // Parity 0 gives N, 3 gives E and 4 gives O. Another code such as 5 leaves the place empty but
    // keeps its comma.
    EXPECT_EQ(settings::matSettingsText(9600, 0, 8, 1), QStringLiteral("9600,N,8,1"));
    EXPECT_EQ(settings::matSettingsText(115200, 3, 7, 2), QStringLiteral("115200,E,7,2"));
    EXPECT_EQ(settings::matSettingsText(4800, 4, 8, 1), QStringLiteral("4800,O,8,1"));
    EXPECT_EQ(settings::matSettingsText(4800, 5, 8, 1), QStringLiteral("4800,,8,1"));
    // Six seconds are in time and seven are not. From 86398 to 5 is also seven seconds, yet an
    // opening that runs across midnight is accepted.
    EXPECT_TRUE(settings::matOpenedInTime(100, 106));
    EXPECT_FALSE(settings::matOpenedInTime(100, 107));
    EXPECT_TRUE(settings::matOpenedInTime(86398, 5)) << "across midnight";
}

TEST_F(StartMat, PortZeroTouchesNothing) {
    platform::MsgBoxResponder boxes(platform::vbOK);
    // These values differ from the mat's globals, so a port that was configured after all would
    // show it.
    port().setSettings(QStringLiteral("4800,E,7,2"));
    port().setCommPort(7);
    port().setRThreshold(0);
    g_Mat_Com_Port = 0;
    Forms::Form10().Bluetooth_set();
    EXPECT_EQ(port().settings(), QStringLiteral("4800,E,7,2"));
    EXPECT_EQ(port().commPort(), 7);
    EXPECT_EQ(port().rThreshold(), 0);
    EXPECT_FALSE(port().portOpen());
    EXPECT_TRUE(boxes.requests().empty());
}

// Off: configured and left closed, even when it was open; on: opened.
TEST_F(StartMat, TheMatsSwitchDecidesWhetherTheConfiguredPortOpens) {
    platform::MsgBoxResponder boxes(platform::vbOK);
    Form10& f = Forms::Form10();
    f.Bluetooth_set();
    EXPECT_TRUE(port().portOpen());
    EXPECT_EQ(port().commPort(), 3);

    // The port is still open from the first call, so this also covers closing it when the switch
    // goes off.
    g_Start_Mat_On = 0;
    // Setting the text updates the global at once, and the next call builds the port's settings
    // from it.
    f.Combo101->setText(QStringLiteral("115200"));
    EXPECT_EQ(g_Mat_Baud, 115200);
    f.Bluetooth_set();
    EXPECT_FALSE(port().portOpen());
    EXPECT_EQ(port().settings(), QStringLiteral("115200,N,8,1"));
    EXPECT_EQ(port().commPort(), 3);
    EXPECT_EQ(port().rThreshold(), 5);
    EXPECT_TRUE(boxes.requests().empty());
}

TEST_F(StartMat, FailuresCloseThePortAndNameIt) {
    // Rows without a title expect success, with neither box nor beep. The midnight row has the
    // same seven seconds as the refused one and differs in the time of day.
    const struct {
        const char* name;
        int openingSeconds;
        QTime at;
        int dataBits;
        bool busy;
        bool open;
        const char* title;
        const QString* text;
    } cases[] = {
        {"6 s opening", 6, QTime(10, 0, 0), 8, false, true, nullptr, nullptr},
        {"7 s opening", 7, QTime(10, 0, 0), 8, false, false, "スタートマット端末通信",
         &kSilentText},
        {"across midnight", 7, QTime(23, 59, 58), 8, false, true, nullptr, nullptr},
        {"busy port", 0, QTime(10, 0, 0), 8, true, false, "警告", &kBusyText},
        {"9 data bits", 0, QTime(10, 0, 0), 9, false, false, "スタートマット端末通信",
         &kSilentText},
    };
    for (const auto& c : cases) {
        useOpeningOf(c.openingSeconds, c.at);
        // An earlier row may have left the port open. The clock would then add the opening's
        // length from the first reading on, and no delay would be measured.
        platform::closeIfOpen(port());
        g_Mat_Data_Bits = c.dataBits;
        platform::PDQComm other;
        if (c.busy) {
            // A second object takes COM3 first, which makes the port under test find it in use.
            other.setCommPort(3);
            other.setPortOpen(true);
        }
        // The responder has to be in place before the call, so that a failure box is answered and
        // recorded.
        platform::MsgBoxResponder boxes(platform::vbOK);
        platform::BeepRecorder beeps;
        Forms::Form10().Bluetooth_set();
        EXPECT_EQ(port().portOpen(), c.open) << c.name;
        if (!c.title) {
            EXPECT_TRUE(boxes.requests().empty()) << c.name;
            EXPECT_EQ(beeps.count(), 0) << c.name;
            // Success rows have null pointers for title and text, so the checks below must not be
            // reached.
            continue;
        }
        ASSERT_EQ(boxes.requests().size(), 1u) << c.name;
        EXPECT_EQ(boxes.requests()[0].title, QString::fromUtf8(c.title)) << c.name;
        EXPECT_EQ(boxes.requests()[0].prompt, *c.text) << c.name;
        EXPECT_EQ(boxes.requests()[0].buttons, platform::vbOKOnly | platform::vbInformation);
        EXPECT_EQ(beeps.count(), 2) << c.name;
        EXPECT_EQ(g_Mat_Data_Bits, c.dataBits) << "the settings stay as they were";
    }
}
