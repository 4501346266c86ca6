#pragma once

namespace Module1 {

// The closing stage of the walk-window cut: the graph-creation button, the Borg boxes of the
// phase lengths, the Borg marks on both trend graphs with the per-position Borg curves, and the
// default pointer.
void Walk_Window_Borg_Marks();

// The closing steps of every walk-window cut: the bands with the grey walk-start and walk-end
// lines on both trend graphs, then the Borg stage, of which a cut started by a graph click keeps
// the boxes and marks as they are (only the button caption, the white graphs and the pointer).
void Walk_Window_Close(int bandRestStart, bool keepBorgBoxes);

}  // namespace Module1
