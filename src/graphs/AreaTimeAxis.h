#pragma once

#include <QString>
#include <utility>
#include <vector>

// The time axis of the target heart-rate page: the span both graphs show after the walk start,
// chosen from the protocol and the SpO2 recovery point, and the ten time captions under each.
namespace graphs {

struct AreaTimeInput {
    QString preRestMinutes;
    QString walkMinutes;
    QString postRestMinutes;
    int interval = 0;
    // Absolute sample index of the SpO2 recovery point, and the first sample of the opened
    // test's window.
    int recoveryIndex = 0;
    int windowFirst = 0;
};

struct AreaTimeAxis {
    // The recovery point does not lie after the walk start, or no span reaches it: the page
    // shows the no-recovery message instead of graphs.
    bool noRecovery = false;
    // Every layout but the standard 3-6-3 one starts from an empty SpO2 area graph.
    bool clearSpo2First = false;
    int third = 0;
    // The horizontal extent of both surfaces, and the span in samples the later stages draw to.
    double extent = 0;
    int spanSamples = 0;
    // Label74 captions in the order they are written; an empty text empties the label.
    std::vector<std::pair<int, QString>> captions;
};

AreaTimeAxis areaTimeAxis(const AreaTimeInput& in);

// A time caption of the shorter layouts: "m:ss" below ten minutes, "mm:ss" from ten on.
QString areaMinuteCaption(int seconds);

}  // namespace graphs
