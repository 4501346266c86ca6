/*
 * Takes settings through a full circle: control or global, parameter file, and a newly loaded
 * window. Each case sets its values, calls saveAndReload and compares the decoded file record with
 * the controls and globals. The cases of one test run in a loop on the same file and globals, so a
 * later case starts from what the one before it saved. SetUp puts the globals and the credential
 * store into a known state before the windows load.
 */
#include <gtest/gtest.h>
#include "StartupWindows.h"

#include <memory>

#include "TestFolder.h"
#include "common/EventFlags.h"
#include "common/ProgramFolders.h"
#include "common/ScreenModeState.h"
#include "common/SettingsGlobals.h"
#include "device/Form20.h"
#include "live/Form7.h"
#include "live/form5.h"
#include "longrec/Form22.h"
#include "mainwindow/Form2.h"
#include "patients/Form15.h"
#include "patients/Form9.h"
#include "platform/CredentialStore.h"
#include "reports/Form14.h"
#include "settings/Form10.h"
#include "settings/ParamSave.h"
#include "store/ParamFile.h"
#include "store/ParamGlobals.h"
#include "store/ParamRecord.h"
#include "store/ShownTest.h"

// A value set in a control of the parameter window, saved, and shown again by a fresh
// loading of the window, which reads the file anew.
namespace {

class ParamRoundTrip : public ::testing::Test {
protected:
    void SetUp() override {
        // The slash is needed because file names are appended to the folder as they are.
        g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
        platform::CredentialStore::install(std::make_unique<platform::MemoryCredentialStore>());
        // These globals outlive a test, so they are set here before the windows load. The device
        // interval of 2, for one, is what Combo5 shows for a new file.
        g_Screen_Mode = 1;
        g_Sex = 0;
        g_Device_Interval_Sec = 2;
        g_Suppress_Events = 0;
        g_List_Col = 0;
        g_Pick_List_Shown = 0;
        g_BT_Link_Mode = 0;
        testsupport::loadWindowsBeforeParameters();
        Forms::Form10();
    }
    void TearDown() override { platform::CredentialStore::install(nullptr); }

    // The save of the window's "保 存", then a new window that reads the file again.
    static store::Param_Record saveAndReload() {
        Module1::Settings_File_Put();
        // Without the unload, the next call would return the same window with the typed text still
        // in it, and the checks would pass without the file being read.
        Forms::Form10().unload();
        Forms::Form10();
        return store::decodeParamRecord(testsupport::readProgramFile(store::kParamFileName));
    }
};

TEST_F(ParamRoundTrip, StartMatRatesOfTheListAreKept) {
    struct Case {
        const char* rate;
        qint16 field;
    };
    // The field is a qint16 and ends at 32767. 9600 fits and is stored as it is; a higher rate is
    // stored as its negative hundredth, so 38400 becomes -384 and 921600 becomes -9216.
    const Case cases[] = {
        {"9600", 9600}, {"38400", -384}, {"57600", -576}, {"115200", -1152}, {"921600", -9216}};
    for (const Case& c : cases) {
        const QString rate = QString::fromLatin1(c.rate);
        Forms::Form10().Combo101->setText(rate);

        const store::Param_Record r = saveAndReload();

        EXPECT_EQ(r.Mat_Baud, c.field) << c.rate;
        EXPECT_EQ(Forms::Form10().Combo101->text(), rate);
        // The global holds the full rate again: -1152 in the file is read as 115200.
        EXPECT_EQ(g_Mat_Baud, rate.toInt());
    }
}

TEST_F(ParamRoundTrip, WalkStartOffsetIsTheOneChosenInItsBox) {
    struct Case {
        const char* chosen;
        const char* preRest;
        const char* stored;
    };
    // An empty box takes the pre-walk rest length.
    const Case cases[] = {{"00:05:00", "3", "00:05:00"},
                          {"00:00:00", "3", "00:00:00"},
                          {"00:30:00", "10", "00:30:00"},
                          {"", "4", "00:04:00"}};
    // A chosen 00:00:00 is a real choice and stays zero even with a rest of 3 minutes. An empty
    // box with a rest of 4 is stored as 00:04:00.
    for (const Case& c : cases) {
        // This reference is not used after saveAndReload, which unloads the window; the checks
        // fetch it again.
        Form10& f10 = Forms::Form10();
        f10.Option6[1].setValue(true);
        f10.Combo22->setText(QString::fromLatin1(c.preRest));
        f10.Combo13->setText(QString::fromLatin1(c.chosen));

        const store::Param_Record r = saveAndReload();

        const QString stored = QString::fromLatin1(c.stored);
        EXPECT_EQ(r.Walk_Start_Offset.trimmed(), stored) << c.chosen;
        EXPECT_EQ(r.Start_By_Time, 1);
        EXPECT_EQ(Forms::Form10().Combo13->text(), stored) << c.chosen;
        EXPECT_EQ(g_Walk_Start_Offset, stored) << c.chosen;
        EXPECT_TRUE(Forms::Form10().Option6[1].value());
    }
}

TEST_F(ParamRoundTrip, RtCaptureIntervalIsTheOperatorsNotTheOximeters) {
    EXPECT_EQ(Forms::Form10().Combo5->text(), QStringLiteral(" 2 秒"))
        << "a new file shows the selected oximeter's interval";
    // None of these equals the oximeter's 2, so falling back to the device interval would fail in
    // each round.
    for (int seconds : {5, 1, 8}) {
        // The box holds text with a leading blank and a unit, while the file and the global hold
        // the bare number.
        const QString text = QStringLiteral(" %1 秒").arg(seconds);
        Forms::Form10().Combo5->setText(text);

        const store::Param_Record r = saveAndReload();

        EXPECT_EQ(r.Rt_Capture_Interval, seconds);
        EXPECT_EQ(g_RT_Capture_Interval, seconds);
        EXPECT_EQ(Forms::Form10().Combo5->text(), text);
    }
}

TEST_F(ParamRoundTrip, MultiSlotPairingsOfBothModesAreKept) {
    // Each pair gives the Label1 index of a slot's name, then of its address. Slots count from 1
    // and rows from 0, so slot 2 uses row 1: labels 14 and 10.
    constexpr int kSlotLabels[4][2] = {{13, 12}, {14, 10}, {15, 1}, {16, 7}};
    for (int mode : {2, 1}) {
        const auto name = [mode](int slot) {
            // Mode and slot are both part of the text, so a value left from the other mode or put
            // into the wrong slot is noticed.
            return QStringLiteral("ﾏﾙﾁ%1-%2").arg(mode).arg(slot);
        };
        const auto address = [mode](int slot) {
            return QStringLiteral("00:1C:05:0%1:0%2").arg(mode).arg(slot);
        };
        // Stays valid over the save, which unloads Form10 and not this window.
        Form20& f20 = Forms::Form20();
        for (int slot = 1; slot <= 4; ++slot) {
            // The blanks around the name must be gone after the reload, which also proves that the
            // caption was written anew.
            f20.Label1[kSlotLabels[slot - 1][0]].setCaption(QStringLiteral(" %1 ").arg(name(slot)));
            f20.Label1[kSlotLabels[slot - 1][1]].setCaption(address(slot));
        }
        g_BT_Link_Mode = mode;
        // Taken before the save, as the measure for what must not change: the name in slot 0 and
        // the PIN fields.
        const store::Param_Record before =
            store::decodeParamRecord(testsupport::readProgramFile(store::kParamFileName));

        const store::Param_Record r = saveAndReload();

        // The labels show what the load read back from the file.
        for (int slot = 1; slot <= 4; ++slot) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " slot " << slot);
            EXPECT_EQ(r.BT_Device_Name[slot].trimmed(), name(slot));
            EXPECT_EQ(r.BT_Device_Address[slot].trimmed(), address(slot));
            EXPECT_EQ(f20.Label1[kSlotLabels[slot - 1][0]].caption(), name(slot));
            EXPECT_EQ(f20.Label1[kSlotLabels[slot - 1][1]].caption(), address(slot));
        }
        EXPECT_EQ(r.BT_Link_Mode, mode);
        EXPECT_EQ(g_BT_Link_Mode, mode);
        EXPECT_EQ(f20.Command2->visible(), mode == 2);
        EXPECT_EQ(r.BT_Device_Name[0], before.BT_Device_Name[0]) << "slot 0 stays";
        EXPECT_EQ(r.BT_Pin, before.BT_Pin);
    }
}

}  // namespace
