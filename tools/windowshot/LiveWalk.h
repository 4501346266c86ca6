#pragma once

#include <QString>

// The main window's graph page halfway through a simulated six-minute walk test of a patient
// of a long name, chosen on the live panel first: the samples come through the live sample step
// on a virtual clock, with a rest, Borg values and a comment mark on the way, and the pointer
// over the SpO2 graph. With waiting, the same measurement a few samples after its start, while
// it still waits for the samples its check needs. Saves a picture of the window; false when it
// cannot be saved.
bool shootLiveWalk(const QString& pngPath, int screenMode, bool waiting);
