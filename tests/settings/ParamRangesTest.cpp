/*
 * Checks that a stored parameter outside the bounds of its control is read as the nearest bound,
 * first on a record in memory and then through a whole load. The table test changes one field of a
 * default record per row and calls the clamp directly. The fixture tests write a parameter file
 * into g_Program_Folder, load the windows, run Module1::Settings_File_Get and look at the globals
 * afterwards, so the file has to be there before the load. The last test follows the loaded sound
 * settings on to the volume of recorded playback requests.
 */
#include <gtest/gtest.h>

#include "StartupWindows.h"
#include "common/Module3_Mixer.h"
#include "common/Module3_Sound.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/SoundTable.h"
#include "platform/Sound.h"
#include "settings/Form10.h"
#include "settings/ParamLoad.h"
#include "settings/ParamRanges.h"
#include "store/ParamDefaults.h"
#include "store/ParamFile.h"
#include "store/ParamRecord.h"

namespace {

// A row names its field by pointer to member, so one loop can drive differently named qint16
// fields. stored goes into the record before the clamp and read is expected after it.
struct RangeCase {
    const char* name;
    qint16 store::Param_Record::*field;
    qint16 stored;
    qint16 read;
};

// Each value against the bounds its up/down pair offers in the parameter window.
const RangeCase kRangeCases[] = {
    {"reception-error wait 0", &store::Param_Record::Rx_Error_Wait_Sec, 0, 2},
    {"reception-error wait negative", &store::Param_Record::Rx_Error_Wait_Sec, -32768, 2},
    {"reception-error wait too long", &store::Param_Record::Rx_Error_Wait_Sec, 120, 60},
    {"reception-error wait in range", &store::Param_Record::Rx_Error_Wait_Sec, 10, 10},
    {"alarm wait 0", &store::Param_Record::Alarm_Wait_Sec, 0, 2},
    {"alarm wait top", &store::Param_Record::Alarm_Wait_Sec, 60, 60},
    {"communication interval 0", &store::Param_Record::Comm_Interval_Sec, 0, 1},
    {"display interval too long", &store::Param_Record::Display_Interval_Sec, 32767, 60},
    {"SpO2 upper line 102 (off)", &store::Param_Record::Spo2_Upper_Line, 102, 101},
    {"SpO2 lower line 0", &store::Param_Record::Spo2_Lower_Line, 0, 50},
    {"pulse upper line too high", &store::Param_Record::Pulse_Upper_Line, 400, 330},
    {"pulse lower line in range", &store::Param_Record::Pulse_Lower_Line, 60, 60},
    {"SpO2 base line 100", &store::Param_Record::Spo2_Base_Line, 100, 99},
    {"SpO2 scale top 0", &store::Param_Record::Std_Scale_Spo2_High, 0, 80},
    {"SpO2 scale bottom 95", &store::Param_Record::Std_Scale_Spo2_Low, 95, 90},
    {"pulse scale top 400", &store::Param_Record::Std_Scale_Pulse_High, 400, 340},
    {"pulse scale bottom negative", &store::Param_Record::Std_Scale_Pulse_Low, -20, 0},
    {"start-mat port too high", &store::Param_Record::Mat_Com_Port, 256, 255},
    {"start-mat stop bits 0", &store::Param_Record::Mat_Stop_Bits, 0, 1},
    {"start-mat data bits 0", &store::Param_Record::Mat_Data_Bits, 0, 7},
    {"start-mat parity beyond O", &store::Param_Record::Mat_Parity, 5, 4},
};

TEST(ParamRanges, AStoredValueOutsideItsControlsRangeReadsAsTheNearestInRange) {
    for (const RangeCase& c : kRangeCases) {
        // The checks below are the same lines for each row, so a failure could not be told apart
        // without the row's name.
        SCOPED_TRACE(c.name);
        // A new default record per row keeps a clamped value of one row from reaching the next.
        store::Param_Record record = store::defaultParamRecord();
        record.*c.field = c.stored;
        // Values without bounds of their own stay as stored.
        record.Rx_Threshold = 0;
        record.Retry_Window_Sec = -1;
        // The upper line stored as 102 becomes its upper bound 101, an error wait of -32768
        // becomes its lower bound 2, and a pulse lower line of 60 is within bounds and stays 60.
        settings::clampToControlRanges(record);
        EXPECT_EQ(record.*c.field, c.read);
        EXPECT_EQ(record.Rx_Threshold, 0);
        EXPECT_EQ(record.Retry_Window_Sec, -1);
    }
}

// Adds nothing to the base fixture; the subclass gives these tests a suite name of their own.
class ParamRangesLoad : public testsupport::ParameterWindowTest {};

TEST_F(ParamRangesLoad, AFileWithAReceptionWaitOfZeroWatchesTheLinkAtTheShortestWait) {
    // Starts from the defaults, so the two zeros set next are the sole difference from an ordinary
    // file.
    store::Param_Record damaged = store::defaultParamRecord();
    damaged.Rx_Error_Wait_Sec = 0;
    damaged.Comm_Interval_Sec = 0;
    ASSERT_TRUE(store::writeParamFile(g_Program_Folder + store::kParamFileName, damaged));
    testsupport::loadWindowsBeforeParameters();
    Module1::Settings_File_Get();
    EXPECT_EQ(g_Rx_Error_Wait_Sec, 2);
    EXPECT_EQ(g_Comm_Interval_Sec, 1);
    // The caption pads the number to two places. It shows the clamped 2, not the 0 that the file
    // holds.
    EXPECT_EQ(Forms::Form10().Label101[12].caption(), QStringLiteral(" 2"));
}

TEST_F(ParamRangesLoad, AFreshFolderStartsWithEveryRangedValueInsideItsControlsRange) {
    ASSERT_TRUE(store::writeDefaultParamFile(g_Program_Folder));
    testsupport::loadWindowsBeforeParameters();
    Module1::Settings_File_Get();
    // A lost link is reported some 6 s after the last frame.
    EXPECT_EQ(g_Rx_Error_Wait_Sec, 10);
    // value is a reference, so the rows read the int globals themselves. A global of another type
    // would bind to a converted copy made here, which is one more reason to keep the table after
    // the load.
    const struct {
        const char* name;
        const int& value;
        int lower;
        int upper;
    } ranged[] = {
        {"SpO2 base line", g_Spo2_Base_Line, 70, 99},
        {"SpO2 upper line", g_Spo2_Upper_Line, 80, 101},
        {"SpO2 lower line", g_Spo2_Lower_Line, 50, 96},
        {"pulse upper line", g_Pulse_Upper_Line, 80, 330},
        {"pulse lower line", g_Pulse_Lower_Line, 30, 120},
        {"SpO2 scale top", g_Std_Scale_Spo2_High, 80, 100},
        {"SpO2 scale bottom", g_Std_Scale_Spo2_Low, 40, 90},
        {"pulse scale top", g_Std_Scale_Pulse_High, 90, 340},
        {"pulse scale bottom", g_Std_Scale_Pulse_Low, 0, 100},
        {"display interval", g_Display_Interval_Sec, 1, 60},
        {"alarm wait", g_Alarm_Wait_Sec, 2, 60},
        {"communication interval", g_Comm_Interval_Sec, 1, 60},
        {"reception-error wait", g_Rx_Error_Wait_Sec, 2, 60},
        {"start-mat port", g_Mat_Com_Port, 0, 255},
        {"start-mat stop bits", g_Mat_Stop_Bits, 1, 2},
        {"start-mat data bits", g_Mat_Data_Bits, 7, 9},
        {"start-mat parity", g_Mat_Parity, 0, 4},
    };
    for (const auto& r : ranged) {
        SCOPED_TRACE(r.name);
        // Both bounds count as inside: 101 passes for the SpO2 upper line, 102 would not.
        EXPECT_GE(r.value, r.lower);
        EXPECT_LE(r.value, r.upper);
    }
}

// Every prompt sets the playback level from its sound's table before it plays: in a fresh folder
// each sound is on and plays at the level its knob shows, the top of the track being 65535.
TEST_F(ParamRangesLoad, AFreshFolderPlaysEverySoundAtTheLevelOfItsKnob) {
    ASSERT_TRUE(store::writeDefaultParamFile(g_Program_Folder));
    testsupport::loadWindowsBeforeParameters();
    Module1::Settings_File_Get();
    Module3::Mixer_Open();
    // Has to exist before the first prompt, because the request count below starts from zero.
    platform::SoundRecorder recorder;
    for (int sound = 0; sound <= 9; ++sound) {
        SCOPED_TRACE(sound);
        EXPECT_EQ(g_Sound_Off[sound], 0);
        // A slider value of 0 goes with the loudest level, 65535, so the percentage counts down
        // from the top of the track.
        EXPECT_EQ(g_Sound_Slider_Pct[sound], 0) << "the knob at the top of its track";
        // The wave name is the same for all ten sounds, so the sound number is what selects the
        // level.
        Module3::playPrompt(sound, QStringLiteral("P_1.wav"));
        // One prompt must make exactly one request: after sound 3 there are 4. The test stops here
        // on a mismatch, since back() on an empty list is undefined.
        ASSERT_EQ(recorder.requests().size(), static_cast<std::size_t>(sound + 1));
        EXPECT_EQ(recorder.requests().back().volume, 65535);
    }
}

}  // namespace
