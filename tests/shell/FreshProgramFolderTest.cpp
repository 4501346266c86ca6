#include <QCoreApplication>
#include <QFileInfo>

#include "Frames.h"
#include "HistoryFolder.h"
#include "LauncherSupport.h"
#include "Oximeter.h"
#include "PtyPair.h"
#include "ScreenPress.h"
#include "analysis/Module1_BorgInput.h"
#include "common/LiveGlobals.h"
#include "common/SettingsGlobals.h"
#include "device/Form1.h"
#include "device/LinkGlobals.h"
#include "device/LiveReception.h"
#include "device/RegistryGlobals.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Timer.h"
#include "settings/Form10.h"
#include "store/DeviceRecord.h"

using namespace launchertest;

namespace {

class FreshProgramFolder : public LauncherTest {};

QStringList listed(platform::ComboBox& combo, int count) {
    QStringList items;
    for (int i = 0; i < count; ++i) {
        items << combo.list(i);
    }
    return items;
}

}  // namespace

// A folder with nothing in it: the start-up writes the parameters and the registry, and every
// figure a window needs is set. The table holds the figures as chosen for a fresh folder: the
// walk-test graph scales 100-80 % and 150-50 bpm, no SpO2 upper line ("OFF" at 101), one
// sample a second, the list thinned by 4, the walk test waiting for the walk start, the
// long-recording references 90 / 85 % and 100 / 120 bpm with falls from 3 %. The receive
// threshold is the registry's for Continua frames of a Nonin device (3 bytes).
TEST_F(FreshProgramFolder, StartsWithWorkingParametersAndTheSimulatedOximeterRow) {
    Form11& launcher = startLauncher();
    ASSERT_EQ(launcher.Label2->caption(), "4");
    EXPECT_EQ(QFileInfo(testsupport::pathInProgramFolder("System_data.FIL")).size(), 19496);
    EXPECT_TRUE(QFileInfo::exists(testsupport::pathInProgramFolder("Pulse_Model.FIL")));
    EXPECT_FALSE(QFileInfo::exists(testsupport::pathInProgramFolder("System_data_STD.FIL")));

    const struct {
        const char* name;
        int value;
        int expected;
    } figures[] = {
        {"SpO2 scale top", g_Std_Scale_Spo2_High, 100},
        {"SpO2 scale bottom", g_Std_Scale_Spo2_Low, 80},
        {"pulse scale top", g_Std_Scale_Pulse_High, 150},
        {"pulse scale bottom", g_Std_Scale_Pulse_Low, 50},
        {"SpO2 upper line", g_Spo2_Upper_Line, 101},
        {"SpO2 lower line", g_Spo2_Lower_Line, 90},
        {"pulse upper line", g_Pulse_Upper_Line, 140},
        {"pulse lower line", g_Pulse_Lower_Line, 60},
        {"data interval", g_Comm_Interval_Sec, 1},
        {"display interval", g_Display_Interval_Sec, 1},
        {"list thinning", g_List_Thinning, 4},
        {"run mode", g_Run_Mode, 1},
        {"walk-start mode", g_Walk_Start_Mode, 0},
        {"receive threshold", g_Rx_Threshold, 3},
        {"retry window", g_Retry_Window_Sec, 30},
        {"SpO2 fall I", g_Spo2_Drop_1, 3},
        {"pulse rise I", g_Pulse_Rise_1, 10},
        {"block width", g_Desat_Width_Sec, 10},
        {"SpO2 reference I", g_Spo2_Ref_1, 90},
        {"SpO2 reference II", g_Spo2_Ref_2, 85},
        {"pulse reference I", g_Pulse_Ref_1, 100},
        {"pulse reference II", g_Pulse_Ref_2, 120},
    };
    for (const auto& f : figures) {
        EXPECT_EQ(f.value, f.expected) << f.name;
    }
    Form10& params = Forms::Form10();
    const struct {
        platform::Label* label;
        const char* caption;
    } captions[] = {
        {&params.Label21[12], "OFF"}, {&params.Label21[13], "80"}, {&params.Label21[14], "150"},
        {&params.Label21[15], "50"},  {&params.Label4[1], "OFF"},  {&params.Label4[2], "90"},
        {&params.Label4[3], "140"},   {&params.Label4[4], "60"},   {&params.Label101[8], "1"},
    };
    for (const auto& c : captions) {
        EXPECT_EQ(c.label->caption().trimmed(), c.caption) << c.caption;
    }
    EXPECT_EQ(params.Combo18->text().trimmed(), "4");
    EXPECT_EQ(params.Combo22->text(), "3");
    EXPECT_EQ(params.Combo23->text(), "6");
    EXPECT_EQ(params.Combo24->text(), "3");
    Form2& main = Forms::Form2();
    EXPECT_EQ(main.live().SSPanel5[0].caption().trimmed(), "OFF");
    EXPECT_EQ(main.live().SSPanel5[1].caption().trimmed(), "90");
    EXPECT_EQ(main.Label17[48].caption(), "[ 歩行開始後_任意 ]");

    // The registry: the catalogue offered in the maker and model lists, and the first row, on
    // COM3 with Continua frames once a second, is the device the program talks to from the
    // start, before the oximeter window was ever opened. The maker is written as the live
    // decoder of text lines recognises it.
    EXPECT_EQ(g_Com_Port_By_Hand, 1);
    EXPECT_EQ(g_Com_Port, 3);
    EXPECT_EQ(g_Dev_Slot, 0);
    EXPECT_EQ(g_Dev_Maker, "Nonin");
    EXPECT_EQ(g_Dev_Model, "3150");
    EXPECT_EQ(g_Dev_Rx_Mode[0], 0);
    EXPECT_EQ(g_Device_Interval_Sec, 1);
    Form1& registry = Forms::Form1();
    EXPECT_EQ(listed(registry.Combo4[0], 6),
              QStringList({"Nonin", "Nellcor", "Masimo", "Ubix", "Konica", "***"}));
    EXPECT_EQ(listed(registry.Combo5[0], 4), QStringList({"2500", "3100", "3150", "***"}));
    EXPECT_EQ(registry.Combo3[0].text(), "3");
    EXPECT_EQ(registry.Combo6[3].text(), "9600");
}

// A test opened from the history list of a fresh folder is drawn on the standard scale.
TEST_F(FreshProgramFolder, AnOpenedTestShowsTheStandardScale) {
    startLauncher();
    testsupport::writeHistoryTest({"Walk", "20200501100000"});
    Form2& main = testsupport::historyWindow();
    const int row =
        testsupport::historyRow(main, testsupport::historyBase("Walk", "20200501100000"));
    ASSERT_GT(row, 0);
    testsupport::openListedTest(main, row);
    EXPECT_EQ(main.graph().Label2->caption().trimmed(), "100");
    EXPECT_EQ(main.graph().Label1->caption().trimmed(), "80");
    EXPECT_EQ(main.graph().Label9->caption().trimmed(), "150");
    EXPECT_EQ(main.graph().Label10->caption().trimmed(), "50");
}

// What a folder already holds is its own: a parameter file, a backup alone (which a restore
// takes) and a registry are left byte for byte.
TEST_F(FreshProgramFolder, FilesAlreadyThereAreKept) {
    store::Param_Record own;
    own.Std_Scale_Spo2_High = 90;
    own.Comm_Interval_Sec = 2;
    const QByteArray params = store::encodeParamRecord(own);
    DeviceRegistryRecord ownRegistry;
    ownRegistry.Com_Port = 7;
    const QByteArray registry = store::encodeDeviceRecord(ownRegistry);
    const struct {
        const char* file;
        QByteArray bytes;
        const char* notWritten;
    } cases[] = {
        {"System_data.FIL", params, nullptr},
        {"System_data_STD.FIL", params, "System_data.FIL"},
        {"Pulse_Model.FIL", registry, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        for (const char* file : {"System_data.FIL", "System_data_STD.FIL", "Pulse_Model.FIL"}) {
            QFile::remove(testsupport::pathInProgramFolder(file));
        }
        testsupport::writeProgramFile(c.file, c.bytes);
        Forms::Form11();
        EXPECT_EQ(testsupport::readProgramFile(c.file), c.bytes);
        if (c.notWritten) {
            EXPECT_FALSE(QFileInfo::exists(testsupport::pathInProgramFolder(c.notWritten)));
        }
        platform::forms::unloadAll();
    }
}

// The first live start of a fresh folder, before the oximeter window was ever opened, opens the
// registered COM3 (here the simulated oximeter's pseudo-terminal) and takes its Continua frames:
// no port search, no failure box.
TEST_F(FreshProgramFolder, TheFirstLiveStartTakesTheRegisteredOximeter) {
    oxisim::PtyPair device;
    oxisim::Oximeter oximeter{device};
    testsupport::writeProgramFile("ComPorts.ini", "COM3=" + device.devicePath().toUtf8() + "\n");
    startLauncher();
    Form2& main = Forms::Form2();
    platform::Timer player{nullptr, 1000, false};
    QObject::connect(&player, &platform::Timer::Tick, [&] {
        if (main.reception().PDQComm2->portOpen()) {
            oximeter.send(oxisim::continuaValue(97, 72));
        }
    });
    player.setEnabled(true);
    std::vector<ShownBox> shown(2);
    auto box2 = answerMsForm2(false, &shown[0]);
    auto box3 = answerMsForm3(&shown[1]);
    // The live screen as the navigator's live entry leaves it, a patient chosen.
    main.testData().Check_Set();
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    main.SSTab1->setTab(1);
    main.Frame27->setEnabled(true);
    main.live().SSCommand2->setEnabled(true);
    main.Frame4->setVisible(true);
    main.testData().Text2[1].setText(QStringLiteral("歩行 太郎"));
    main.live().SSCommand2->setCaption(QStringLiteral("開 始"));
    ASSERT_TRUE(testsupport::click(*main.live().SSCommand2));
    for (int tenth = 0;
         tenth < 300 && main.live().SSCommand2->caption() == QStringLiteral("接続中"); ++tenth) {
        QCoreApplication::processEvents();
        clock->advance(100);
    }
    EXPECT_TRUE(main.reception().PDQComm2->portOpen());
    EXPECT_EQ(main.reception().PDQComm2->commPort(), 3);
    EXPECT_NE(main.live().SSCommand2->caption(), QStringLiteral("開 始"));
    EXPECT_NE(main.live().SSCommand2->caption(), QStringLiteral("接続中"));
    EXPECT_FALSE(box2->done()) << shown[0].line0.toStdString();
    EXPECT_FALSE(box3->done()) << shown[1].line0.toStdString();
}

// The first walk test of a fresh folder asks a Borg value in each of its six walk minutes and
// in no rest minute, and the Borg window words the scale's values as the modified Borg scale
// does.
TEST_F(FreshProgramFolder, TheFirstWalkTestAsksBorgEachWalkMinuteInTheStandardWording) {
    startLauncher();
    // The steps the live start takes with the phase minutes of the parameters.
    Module1::Borg_Input_Enable();
    Forms::Form2().live().Borg_Input_Ichi_SET();
    // A 3/6/3 test: minutes 0..3 up to the walk start, 4..9 the walk, 10..12 the recovery.
    for (int minute = 0; minute <= 12; ++minute) {
        EXPECT_EQ(g_Borg_Prompt_Minutes[std::size_t(minute)], minute >= 4 && minute <= 9 ? 1 : 0)
            << minute;
    }
    const QStringList standard{"なにも感じない", "ひじょうに弱い", "かなり弱い",
                               "弱い",           "ちょうどよい",   "ややきつい",
                               "きつい",         "きつい",         "かなりきつい",
                               "かなりきつい",   "かなりきつい",   "ひじょうに強い"};
    Form10& params = Forms::Form10();
    for (int i = 0; i < standard.size(); ++i) {
        EXPECT_EQ(params.Text1[i].text().trimmed(), standard[i]) << i;
    }
}
