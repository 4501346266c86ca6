#pragma once

// The reference walking distance of the main window.
namespace Module1 {

// Recomputes the reference walking distance and the achievement rate of the patient shown on
// Form2 (Label40 2 and 3) from height, weight, age, sex and walking distance, for the formula
// of the shown test. When the walking-distance box asked for it (g_Distance_Entered) and the
// prediction is refused for want of a value or of a six-minute walk, it says so once. Ends by
// giving the walking-distance box the window background.
void Yosoku_Walk_distance();

}  // namespace Module1
