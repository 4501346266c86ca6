#pragma once

#include <QStringList>

// The fixed item lists of the parameter window's drop-down boxes, in the order they are shown.
namespace settings::lists {

QStringList phaseMinutes();      // "1".."20"
QStringList retryWindow();       // "10秒".."50秒"
QStringList clockCorrection();   // "- 00:30:00".."+ 00:00:00".."+ 00:30:00"
QStringList captureInterval();   // " 1 秒".." 8 秒"
QStringList walkStartOffset();   // "00:00:00".."00:30:00", every 10 s
QStringList sensorSetting();     // "1".."20"
QStringList lapLength();         // "1".."300"
QStringList stdLapTime();        // "00分00秒".."59分50秒", every 10 s
QStringList stdDistance();       // "0".."1000", every 10
QStringList stdSpeedKmh();       // "0.00".."10.00"
QStringList stdSpeedMmin();      // "0.0".."150.0"
QStringList listThinning();      // " 1".." 15", " 20".." 120"
QStringList printLineWidth();    // "0", "1"
QStringList graphLineWidth();    // "0".."10"
QStringList alarmSoundFiles();   // WAV files of the two alarms
QStringList pulseSoundFiles();   // WAV files of the pulse sound
QStringList promptStartTimes();  // "00分00秒".."30分00秒", every 5 s
QStringList borgChimes();        // "OFF", "1 回".."8 回", "連続"
QStringList areaDropRange();     // " 3".." 10"
QStringList matBaudRates();      // "4800".."921600"
// The statistics lists of the long recordings, by element of their box array (0..14).
QStringList longRecordingStatistic(int index);

}  // namespace settings::lists
