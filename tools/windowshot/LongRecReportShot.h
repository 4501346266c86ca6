#pragma once

#include <QString>

// The preview of the long-recording window's SpO2 and pulse-rate report ("report10") or of its
// one-hour graph report ("report22") over the night recording of the hourly strips, with a
// patient in the header, as the window's print job shows it. False when no picture was saved.
bool shootLongRecReportPreview(const QString& pngPath, int screenMode, const QString& page);
