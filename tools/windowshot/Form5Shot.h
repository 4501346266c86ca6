#pragma once

class QString;

// The RT-capture window opened from the launcher, with a patient chosen and the run panels up.
bool shootRtCaptureWindow(const QString& pngPath, int screenMode);
