#pragma once

namespace Module1 {

// Opens the main window's per-minute Borg input boxes (chest and legs) that the phase lengths
// in g_Pre_Rest_Minutes, g_Walk_Minutes and g_Post_Rest_Minutes allow, and greys the others.
// A length that is no number keeps the count of the previous run.
void Borg_Input_Enable();

}  // namespace Module1
