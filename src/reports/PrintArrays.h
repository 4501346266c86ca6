#pragma once

// The print arrays of the report job: the shown window's samples copied out of the recording.
namespace reports {

// Empties the arrays to the window's size plus ten and copies samples first to first + samples
// (the window and the sample after it) into elements 0 on; the counts take the window's size.
// Samples beyond the recording stay empty.
void fillPrintArrays(int first, int samples);

// Overwrites the arrays from element 0 with every n-th sample from first to first + samples;
// the counts keep the unthinned size. An n below 1 counts as 1.
void thinPrintArrays(int first, int samples, int n);

}  // namespace reports
