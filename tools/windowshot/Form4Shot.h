#pragma once

class QString;

// The WristOx settings window after reading a simulated WristOx2 3150 with a programmed
// recording.
bool shootWristOxWindow(const QString& pngPath, int screenMode);
