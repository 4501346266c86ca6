#pragma once

#include <QString>

// The long-recording window on its hourly strips: a recording of two and a half hours at 4 s
// from 22:40, across midnight, with one desaturation. Saves a picture of the screen; false when
// it cannot be saved.
bool shootLongRecordingHours(const QString& pngPath, int screenMode);
