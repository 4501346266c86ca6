#pragma once

class QString;

// The RT-capture window opened from the launcher over three pre-registered patients, the newest
// chosen from its list. page "form5" shows it ready for the start; "form5patient" with the
// patient area opened again; "form5walk" in the fourth minute of a 3/6/3 walk run on the
// program's clock, with two laps, a closed rest and the Borg values given; "form5summary" with
// the walk-data list of that run after its save.
bool shootRtCaptureWindow(const QString& pngPath, int screenMode, const QString& page);
