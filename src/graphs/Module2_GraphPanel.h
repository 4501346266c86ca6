#pragma once

namespace Module2 {

// Empties the walk-test graph panel of the main window before a new live test: the graphs,
// their buttons, the Borg captions and every per-minute Borg box ("0").
void Graph_Panel_Clear();

}  // namespace Module2
