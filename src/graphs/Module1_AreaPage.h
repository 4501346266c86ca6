#pragma once

// The target heart-rate page: the SpO2 area graph of the walk and the recovery and the
// pulse-rate graph against the target zones.
namespace Module1 {

// Time axis, frames, target zones, the sample pass with the area sums and the result captions.
void Area_Recovery_Calc();
// Phase lines, recovery markers and time ticks over what Area_Recovery_Calc drew.
void Area_HR_Graph_Draw();
// Both vertical axes back to the standard scale ("AUTO").
void Area_HR_Scale_Reset();

}  // namespace Module1

namespace graphs {

// The page as every caller draws it: Area_Recovery_Calc, then Area_HR_Graph_Draw.
void redrawAreaPage();

}  // namespace graphs
