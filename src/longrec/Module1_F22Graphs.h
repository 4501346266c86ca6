#pragma once

// The captions of the range graphs' time axis; the range handlers and the opening of a
// recording write them after the analysis refresh.
namespace Module1 {

void F22_Time_Axis_Labels();

}  // namespace Module1
