#pragma once

#include "live/RtMerge.h"

namespace live {
class RtImportFrame;
}

// What the steps of the walk-test graph merged from an RT-capture log and a downloaded recording
// share on the main window.
namespace live::rtmergewin {

// The recording in memory, as the match and the walk-start search read it.
rtmerge::Recording shownRecording();

// Ends the creation mode as its button's second press does.
void resetCreation(RtImportFrame& f);

}  // namespace live::rtmergewin
