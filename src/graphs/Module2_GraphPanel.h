#pragma once

namespace Module2 {

// Empties the walk-test graph panel of the main window before new data arrive: the cursor
// read-out, the graphs (which stop taking the mouse), the scale, span and sample-list buttons
// (locked until a drawing enables them), the Borg captions, the time axis ("0" under every
// tick), every per-minute Borg box ("0") and the rest texts.
void Graph_Panel_Clear();

}  // namespace Module2
