#pragma once

#include <memory>
#include <vector>

namespace graphs {

// The values the trend curves' traces share, kept by the graphs' owner between drawings: a
// drawing takes them again once no trace of the one before reads them, and so writes its values
// into memory it holds instead of growing new storage.
struct TrendValues {
    std::shared_ptr<std::vector<int>> spo2;
    std::shared_ptr<std::vector<int>> pulse;
};

}  // namespace graphs
