#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

// The sample-by-sample walk that the marker passes of the shown and the past test share.
namespace graphs {

// Element i of a series, or none outside it.
template <class T>
const T* seriesAt(const std::vector<T>& series, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < series.size() ? &series[i] : nullptr;
}

// How far the graph position moves from sample i to the next one: the seconds between their
// times (a day added across midnight) in intervals. None when the data end after sample i: the
// next sample lies outside the series or holds neither SpO2 nor pulse rate.
std::optional<double> markerStep(const std::vector<int>& spo2, const std::vector<int>& pulse,
                                 const std::vector<QString>& times, int i, int interval);

}  // namespace graphs
