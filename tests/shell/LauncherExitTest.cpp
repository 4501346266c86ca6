/*
 * Runs the launcher's two ways out, the exit button with its question and closing the window, and
 * checks what each leaves behind in the parameter file, the pending mode globals and the list of
 * loaded windows. The fixture puts a known parameter file in place and starts the launcher; a test
 * then arms an answer for the question box and presses the button, or closes the window directly.
 * The remaining tests follow the adapter reset, Tushin_OFF, which talks to a pseudo terminal that
 * ComPorts.ini maps to a COM number. Since the programme's state lives in globals, tests set the
 * ones they depend on before acting.
 */
#include <QPointer>
#include <vector>

#include "LauncherSupport.h"
#include "LinkRead.h"
#include "PtyPair.h"
#include "common/ScreenModeState.h"
#include "device/Form1.h"
#include "device/Form12.h"
#include "device/LinkGlobals.h"
#include "device/LiveReception.h"
#include "help/Form3.h"
#include "live/Form6.h"
#include "live/Form7.h"
#include "live/form5.h"
#include "longrec/Form22.h"
#include "mainwindow/Form2.h"
#include "patients/Form15.h"
#include "patients/Form9.h"
#include "settings/Form10.h"
#include "store/ParamFile.h"

using namespace launchertest;

namespace {

class LauncherExit : public LauncherTest {
protected:
    // The parameter file is written before the launcher starts, so both stored modes are known to
    // be 1. The pending globals are cleared only after the start, which leaves every test with
    // nothing waiting to be saved.
    void SetUp() override {
        LauncherTest::SetUp();
        store::Param_Record record;
        record.Screen_Mode = 1;
        record.Menu_Screen_Mode = 1;
        ASSERT_TRUE(store::writeParamFile(paramPath(), record));
        launcher = &startLauncher();
        g_Screen_Mode_Pending = 0;
        g_Menu_Screen_Mode_Pending = 0;
    }

    static QString paramPath() { return testsupport::pathInProgramFolder("System_data.FIL"); }

    // Reads the file from disk on each call, so an expectation built on it sees what was really
    // saved and not the globals in memory.
    static store::Param_Record stored() {
        store::Param_Record record;
        store::readParamFile(paramPath(), record);
        return record;
    }

    Form11* launcher = nullptr;
};

// The whole reset sequence as it arrives at the adapter's end: 5 + 12 + 5 + 13 = 35 bytes. Its
// size doubles as the number of bytes to read, so a change to the commands needs no other edit
// here.
const QByteArray kResetCommands = "+++\r\nAT+ATINFO?\r\nATH\r\nAT+BTCANCEL\r\n";

// The windows of the shutdown list besides the launcher, the main window and the message boxes,
// each loaded and asked whether it still is.
struct ListedWindow {
    const char* name;
    void (*load)();
    bool (*loaded)();
};
// The lambdas capture nothing and so convert to plain function pointers. Calling a form's accessor
// is what loads it, while the _Loaded functions only ask; a check must use the latter or it would
// bring the window back.
const ListedWindow kListedWindows[] = {
    {"Form1", [] { Forms::Form1(); }, Forms::Form1_Loaded},
    {"Form10", [] { Forms::Form10(); }, Forms::Form10_Loaded},
    {"Form12", [] { Forms::Form12(); }, Forms::Form12_Loaded},
    {"Form15", [] { Forms::Form15(); }, Forms::Form15_Loaded},
    {"form5", [] { Forms::form5(); }, Forms::form5_Loaded},
    {"Form6", [] { Forms::Form6(); }, Forms::Form6_Loaded},
    {"Form7", [] { Forms::Form7(); }, Forms::Form7_Loaded},
    {"Form9", [] { Forms::Form9(); }, Forms::Form9_Loaded},
};

}  // namespace

TEST_F(LauncherExit, NoKeepsTheProgramAsItWas) {
    // A pending change is set on purpose: if "No" saved anyway, the file would differ from the
    // bytes taken below and the flag would no longer be 1.
    g_Screen_Mode_Pending = 1;
    const QByteArray before = testsupport::readProgramFile("System_data.FIL");
    ShownBox question;
    // Armed before the press, because the box opens and is answered while press() is still
    // running; done() is checked directly after it.
    auto no = answerMsForm2(false, &question);
    press(*launcher->SSPanel6);
    ASSERT_TRUE(no->done());
    EXPECT_EQ(question.title, " 終了");
    EXPECT_EQ(question.line0, "【　　  終了します　　  】   ");
    EXPECT_EQ(question.line1, "");
    EXPECT_EQ(question.yesCaption, "はい");
    EXPECT_EQ(question.noCaption, "いいえ");
    EXPECT_TRUE(question.noVisible);
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(ends.count(), 0);
    EXPECT_TRUE(Forms::Form11_Loaded());
    EXPECT_TRUE(Forms::Form2_Loaded());
    EXPECT_EQ(g_Screen_Mode_Pending, 1);
    EXPECT_EQ(testsupport::readProgramFile("System_data.FIL"), before);
    EXPECT_EQ(launcher->mousePointer(), platform::Form::DefaultPointer);
}

// Each row gives the two pending flags and the modes expected in the file afterwards. Both modes
// start at 1 and a pending flag turns its own mode to 0, so {1, 0, 0, 1} stores Screen_Mode 0 and
// leaves Menu_Screen_Mode at 1.
TEST_F(LauncherExit, YesSavesThePendingScreenModesAndEndsTheProgram) {
    const struct {
        int screenPending;
        int menuPending;
        int screenStored;
        int menuStored;
    } cases[] = {{0, 0, 1, 1}, {1, 0, 0, 1}, {0, 1, 1, 0}, {1, 1, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenPending << c.menuPending);
        // The first case uses the launcher from SetUp. Its exit unloads that launcher, so later
        // cases write the file back to 1 and 1 and start another; the old pointer must not be used
        // again.
        if (!Forms::Form11_Loaded()) {
            store::Param_Record record;
            record.Screen_Mode = 1;
            record.Menu_Screen_Mode = 1;
            ASSERT_TRUE(store::writeParamFile(paramPath(), record));
            launcher = &startLauncher();
        }
        const QByteArray before = testsupport::readProgramFile("System_data.FIL");
        g_Screen_Mode = 1;
        g_Menu_Screen_Mode = 1;
        g_Screen_Mode_Pending = c.screenPending;
        g_Menu_Screen_Mode_Pending = c.menuPending;
        // The end count keeps growing over the four cases, so each one compares with its own
        // starting value.
        const int endsBefore = ends.count();
        auto yes = answerMsForm2(true);
        press(*launcher->SSPanel6);
        ASSERT_TRUE(yes->done());
        EXPECT_EQ(stored().Screen_Mode, c.screenStored);
        EXPECT_EQ(stored().Menu_Screen_Mode, c.menuStored);
        // With nothing pending the file has to stay the same byte for byte, which is stricter than
        // comparing the two modes.
        if (c.screenPending == 0 && c.menuPending == 0) {
            EXPECT_EQ(testsupport::readProgramFile("System_data.FIL"), before);
        }
        EXPECT_EQ(g_Screen_Mode_Pending, 0);
        EXPECT_EQ(g_Menu_Screen_Mode_Pending, 0);
        EXPECT_EQ(ends.count(), endsBefore + 1);
        for (bool loaded : {Forms::Form11_Loaded(), Forms::Form2_Loaded(), Forms::Form1_Loaded(),
                            Forms::Form10_Loaded(), Forms::MS_Form2_Loaded()}) {
            EXPECT_FALSE(loaded);
        }
        // The long-recording window is not in the list; the end of the process discards it.
        EXPECT_TRUE(Forms::Form22_Loaded());
    }
}

TEST_F(LauncherExit, YesAndClosingUnloadEveryListedWindow) {
    for (const bool byExitButton : {true, false}) {
        SCOPED_TRACE(byExitButton);
        // The first round has unloaded the launcher, so the second needs a new one.
        if (!Forms::Form11_Loaded()) {
            launcher = &startLauncher();
        }
        // Every window is loaded first; otherwise the checks after the exit would pass for windows
        // that had never been there.
        for (const ListedWindow& window : kListedWindows) {
            window.load();
        }
        if (byExitButton) {
            auto yes = answerMsForm2(true);
            press(*launcher->SSPanel6);
            ASSERT_TRUE(yes->done());
        } else {
            // No answer is armed on this path, since closing the window asks nothing.
            launcher->close();
        }
        for (const ListedWindow& window : kListedWindows) {
            EXPECT_FALSE(window.loaded()) << window.name;
        }
        EXPECT_FALSE(Forms::Form2_Loaded());
        EXPECT_FALSE(Forms::Form11_Loaded());
    }
}

TEST_F(LauncherExit, OpenPortsAreClosedBeforeTheWindowsGo) {
    // Each pair stands in for a serial device. The ini file ties COM9 and COM8 to their paths, and
    // the port numbers set below must match those entries.
    oxisim::PtyPair live;
    oxisim::PtyPair download;
    testsupport::writeProgramFile("ComPorts.ini", "COM9=" + live.devicePath().toUtf8() + "\nCOM8=" +
                                                      download.devicePath().toUtf8() + "\n");
    platform::PDQComm* ports[] = {Forms::Form2().reception().PDQComm2, Forms::Form12().PDQComm1};
    ports[0]->setCommPort(9);
    ports[1]->setCommPort(8);
    // The ports belong to windows that the exit unloads. A QPointer turns null when its port is
    // destroyed, so it can still be tested then, and a destroyed port counts as closed.
    std::vector<QPointer<platform::PDQComm>> watched;
    for (platform::PDQComm* port : ports) {
        port->setPortOpen(true);
        ASSERT_TRUE(port->portOpen());
        watched.emplace_back(port);
    }
    auto yes = answerMsForm2(true);
    std::vector<bool> openWhenMainWent;
    // Takes the state of both ports at the moment the main window is hidden. Looking only after
    // the press would not show the order, as everything is gone by then.
    QObject::connect(&Forms::Form2(), &platform::Form::hidden, [&] {
        for (const QPointer<platform::PDQComm>& port : watched) {
            openWhenMainWent.push_back(port && port->portOpen());
        }
    });
    press(*launcher->SSPanel6);
    ASSERT_TRUE(yes->done());
    // Exactly two entries also means the signal came once: no signal would leave the vector empty,
    // and two would give four entries.
    EXPECT_EQ(openWhenMainWent, std::vector<bool>({false, false}));
    EXPECT_EQ(ends.count(), 1);
}

TEST_F(LauncherExit, ClosingTheWindowEndsWithoutQuestionOrSaveButResetsTheAdapter) {
    oxisim::PtyPair adapter;
    testsupport::writeProgramFile("ComPorts.ini", "COM5=" + adapter.devicePath().toUtf8() + "\n");
    g_Com_Port = 5;
    // Left pending so that a save on this path would show up as a changed file.
    g_Screen_Mode_Pending = 1;
    const QByteArray before = testsupport::readProgramFile("System_data.FIL");
    launcher->close();
    EXPECT_EQ(adapter.read(kResetCommands.size(), 10000), kResetCommands);
    EXPECT_FALSE(Forms::MS_Form2_Loaded());
    EXPECT_EQ(ends.count(), 1);
    EXPECT_FALSE(Forms::Form11_Loaded());
    EXPECT_FALSE(Forms::Form2_Loaded());
    EXPECT_EQ(testsupport::readProgramFile("System_data.FIL"), before);
    // The port number is a global and outlives the launcher, so it is put back by hand.
    g_Com_Port = 0;
}

TEST_F(LauncherExit, AdapterResetSendsItsCommandsWithWaitsAndClosesThePort) {
    oxisim::PtyPair adapter;
    testsupport::writeProgramFile("ComPorts.ini", "COM5=" + adapter.devicePath().toUtf8() + "\n");
    // Port 5 gets the full sequence, port 0 sends nothing; the waits are expected in both cases.
    // Ending with 0 also leaves the global cleared.
    for (const int port : {5, 0}) {
        SCOPED_TRACE(port);
        g_Com_Port = port;
        // Time is taken from the platform clock, the one the tests can move forward, so the 800 ms
        // are measured on that clock and not on the wall clock.
        const QDateTime start = platform::clock().now();
        launcher->Tushin_OFF();
        EXPECT_GE(start.msecsTo(platform::clock().now()), 800);
        EXPECT_FALSE(launcher->PDQComm1->portOpen());
        EXPECT_EQ(launcher->PDQComm1->settings(), "9600,N,8,1");
        EXPECT_EQ(adapter.read(kResetCommands.size(), port ? 2000 : 100),
                  port ? kResetCommands : QByteArray());
    }
}

TEST_F(LauncherExit, AdapterResetAskedForDuringAResetIsDropped) {
    oxisim::PtyPair adapter;
    testsupport::writeProgramFile("ComPorts.ini", "COM5=" + adapter.devicePath().toUtf8() + "\n");
    g_Com_Port = 5;
    // The picture's timer falls due in the third wait of the running reset.
    launcher->Timer6->setEnabled(true);
    launcher->Tushin_OFF();
    // The timer being off shows that it did fire during the reset, so the single sequence checked
    // next is due to the second request being dropped and not to a timer that never came.
    EXPECT_FALSE(launcher->Timer6->enabled());
    // A second run would have put another 35 bytes on the line.
    EXPECT_EQ(testsupport::sentThenQuiet(adapter, kResetCommands.size(), 1000), kResetCommands);
    EXPECT_FALSE(launcher->PDQComm1->portOpen());

    // Once it has ended, the next reset runs in full.
    launcher->Tushin_OFF();
    EXPECT_EQ(adapter.read(kResetCommands.size(), 10000), kResetCommands);
    g_Com_Port = 0;
}

TEST_F(LauncherExit, PictureClickResetsTheAdapterHalfASecondLater) {
    oxisim::PtyPair adapter;
    testsupport::writeProgramFile("ComPorts.ini", "COM5=" + adapter.devicePath().toUtf8() + "\n");
    g_Com_Port = 5;
    press(*launcher->Image1);
    EXPECT_TRUE(launcher->Timer6->enabled());
    // Checks both sides of the limit: at 499 ms not one byte has been sent, and one more
    // millisecond makes the timer due, which switches itself off and runs the reset.
    clock->advance(499);
    EXPECT_EQ(adapter.read(1, 50), QByteArray());
    clock->advance(1);
    EXPECT_FALSE(launcher->Timer6->enabled());
    EXPECT_EQ(adapter.read(kResetCommands.size(), 10000), kResetCommands);
    g_Com_Port = 0;
}
