#pragma once

namespace Module1 {

// The closing stage of the walk-window cut: the graph-creation button, the Borg boxes of the
// phase lengths, the Borg marks on both trend graphs with the per-position Borg curves, and the
// default pointer.
void Walk_Window_Borg_Marks();

}  // namespace Module1
