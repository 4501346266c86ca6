#pragma once

#include <QtGlobal>
#include <functional>
#include <vector>

#include "analysis/ResultPublishing.h"

namespace analysis {

// Carries the publishing out on the main window and the launcher; a write that fails is
// passed over. A Recompute step is handed to `recompute` with its quantity and index.
void applyLabelWrites(const std::vector<LabelWrite>& writes,
                      const std::function<void(int quantity, qint64 index)>& recompute);

}  // namespace analysis
