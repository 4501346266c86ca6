#pragma once

#include <QString>

// Values the RT-capture window's reset derives from the phase minutes.
namespace live::rt {

// Units of the indicator graph per second of a test of `totalMin` minutes: short tests get
// more room per second so the graph stays readable.
int graphUnitsPerSecond(int totalMin);
// The indicator graph's width in units: totalMin × 60 × units per second.
int graphWidth(int totalMin);
// The three phase minutes as two digits each, pre-walk, walk, post-walk: 3/6/3 → "030603".
QString walkTimeCode(int preRestMin, int walkMin, int postRestMin);

}  // namespace live::rt
