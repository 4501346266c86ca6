#pragma once

#include "store/ParamRecord.h"

namespace settings {

// Every value that the parameter window steps between bounds, moved to the nearest value its
// control offers. A file from an older or damaged program holds values no control can give
// (a reception-error wait of 0 reports a lost link between two frames); read this way, it works
// as the operator could have set it.
void clampToControlRanges(store::Param_Record& record);

}  // namespace settings
