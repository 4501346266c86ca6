#pragma once

#include <QString>

// The main window's graph page halfway through a simulated six-minute walk test of a patient
// of a long name, chosen on the live panel first: the samples come through the live sample step
// on a virtual clock, with a rest, Borg values and a comment mark on the way. Saves a picture of
// the window; false when it cannot be saved.
bool shootLiveWalk(const QString& pngPath, int screenMode);
