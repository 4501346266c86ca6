#include "store/ParamDefaults.h"

#include <QFileInfo>
#include <iterator>

#include "store/ParamFile.h"

namespace store {

namespace {

// The Borg prompt template holds three blocks of 25 minutes: pre-walk rest, walk, recovery.
constexpr std::size_t kBorgBlockLength = 25;
constexpr std::size_t kBorgWalkBlockFirst = 25;
constexpr std::size_t kSoundCount = 10;
constexpr qint32 kLoudest = 65535;

bool holdsNothing(const QString& path) {
    const QFileInfo file(path);
    return !file.exists() || (file.isFile() && file.size() == 0);
}

}  // namespace

Param_Record defaultParamRecord() {
    Param_Record p;
    // Walk-test graphs of 100 to 80 % and 150 to 50 bpm.
    p.Std_Scale_Spo2_High = 100;
    p.Std_Scale_Spo2_Low = 80;
    p.Std_Scale_Pulse_High = 150;
    p.Std_Scale_Pulse_Low = 50;
    // No SpO2 upper limit (101 is "OFF"); the others inside the graphs' scales.
    p.Spo2_Upper_Line = 101;
    p.Spo2_Lower_Line = 90;
    p.Pulse_Upper_Line = 140;
    p.Pulse_Lower_Line = 60;
    p.Spo2_Base_Line = 90;
    // One live sample a second, shown every second.
    p.Comm_Interval_Sec = 1;
    p.Display_Interval_Sec = 1;
    // A lost link is reported after some 6 s without a frame, not between two frames.
    p.Rx_Error_Wait_Sec = 10;
    // Continua frames raise a receive event every 4 bytes.
    p.Rx_Data_Format = 0;
    p.Rx_Threshold = 4;
    // The six-minute walk test that waits for the walk start.
    p.Walk_Start_Mode = 0;
    p.Run_Mode = 1;
    p.Pre_Rest_Minutes = QStringLiteral("3");
    p.Walk_Minutes = QStringLiteral("6");
    p.Post_Rest_Minutes = QStringLiteral("3");
    p.Walk_Start_Offset = QStringLiteral("00:03:00");
    p.Lap_Length = QStringLiteral("100");
    p.Retry_Window_Sec = 30;
    p.Sensor_Setting = 10;
    // The parameter window's preset choices: file joins within 3 minutes, the desaturation width
    // chosen automatically, the oximeter's start taken from the clock, the re-creation of a
    // walk-test graph asking which walk data to take, the windows and the main menu in their
    // standard size and no Borg rating of the legs. Every free test item takes numbers. The PC's
    // Bluetooth dongle stays on, unlike its preset: switched off, no live test is offered.
    p.File_Join_Limit = 1;
    p.Desat_Width_Auto = 1;
    p.Start_By_Time = 1;
    p.Walk_Data_Import_Mode = 2;
    p.Screen_Mode = 1;
    p.Menu_Screen_Mode = 1;
    p.Borg_Legs_Mode = 1;
    for (std::size_t item = 0; item < 20; ++item) {
        p.Free_Item_Kind[2 * item] = 1;
    }
    p.List_Thinning = 4;
    // Each of the ten sounds on, at the level its knob shows at the top of its track: the
    // loudest. A level of 0 behind a knob at the top made every prompt of a fresh folder silent.
    for (std::size_t sound = 0; sound < kSoundCount; ++sound) {
        p.Sound_Volume[sound] = kLoudest;
    }
    // The long-recording statistics count against references a clinic reads at once: falls of
    // 3, 4 and 5 % and rises of 10, 20 and 30 bpm, blocks of 10 s, SpO2 at or below 90 and 85 %,
    // pulse rates at or above 100 and 120 bpm; each value is an item of its list.
    p.Spo2_Drop_1 = 3;
    p.Spo2_Drop_2 = 4;
    p.Spo2_Drop_3 = 5;
    p.Pulse_Rise_1 = 10;
    p.Pulse_Rise_2 = 20;
    p.Pulse_Rise_3 = 30;
    p.Desat_Width = 10;
    p.Desat_Count1_Limit = 5;
    p.Desat_Count2_Limit = 5;
    p.Desat_Graph_Scale_Max = 120;
    p.Spo2_Ref_1 = 90;
    p.Spo2_Ref_2 = 85;
    p.Pulse_Ref_1 = 100;
    p.Pulse_Ref_2 = 120;
    p.Area_Drop_Range_1 = 3;
    p.Area_Drop_Range_2 = 5;
    // A Borg value is asked in every minute of the walk (the template's walk block), and the
    // modified Borg scale's values 0, 0.5, 1 .. 10 carry their standard wording.
    for (std::size_t minute = kBorgWalkBlockFirst; minute < kBorgWalkBlockFirst + kBorgBlockLength;
         ++minute) {
        p.Borg_Input_Minutes[minute] = 1;
    }
    const char* const words[] = {"なにも感じない", "ひじょうに弱い", "かなり弱い",
                                 "弱い",           "ちょうどよい",   "ややきつい",
                                 "きつい",         "きつい",         "かなりきつい",
                                 "かなりきつい",   "かなりきつい",   "ひじょうに強い"};
    for (std::size_t i = 0; i < std::size(words); ++i) {
        p.Borg_Words[i] = QString::fromUtf8(words[i]);
    }
    return p;
}

bool writeDefaultParamFile(const QString& folder) {
    if (!holdsNothing(folder + kParamFileName) || !holdsNothing(folder + kParamBackupFileName)) {
        return false;
    }
    return writeParamFile(folder + kParamFileName, defaultParamRecord());
}

}  // namespace store
