#pragma once

#include <QString>

// The long-recording window on its hourly strips: a recording of two and a half hours at 4 s
// from 22:40, across midnight, with one desaturation. Saves a picture of the screen; false when
// it cannot be saved.
bool shootLongRecordingHours(const QString& pngPath, int screenMode);

// A night recording from 22:40: SpO2 waving between 93 and 97 and the pulse between 62 and 78,
// a desaturation at 23:30 and a stretch without a reading after midnight, with the limits and
// the desaturation rule a parameter file would give.
void nightRecording();
