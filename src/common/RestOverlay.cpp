/*
 * Records rest presses in a table and turns that table into bars and marker lines for the live
 * graphs. recordRestEdge alternates between opening and closing a rest. restOverlay copies the
 * window's SpO2 values, overwrites the rested samples with kRestCode, then walks the window once,
 * advancing x by elapsed time and noting where bars and markers fall. The table holds references,
 * so both functions change the caller's data. Its rests sit in slots 1 to 10, while the bars are
 * numbered from 0.
 */
#include "common/RestOverlay.h"

#include <cmath>

#include "common/FieldNumbers.h"
#include "common/LiveGraphScale.h"

namespace live {

namespace {

int roundInt(double value) {
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2.
    return static_cast<int>(std::nearbyint(value));
}

// Width of the marker lines: wider for short protocols sampled often.
int markerWidth(const RestOverlaySettings& s) {
    const std::optional<int> pre = mainwindow::wholeNumber16(s.preMinutes);
    const std::optional<int> walk = mainwindow::wholeNumber16(s.walkMinutes);
    const std::optional<int> post = mainwindow::wholeNumber16(s.postMinutes);
    if (!pre || !walk || !post || s.sampleInterval == 0) {
        return 1;
    }
    // Ten minutes in all at interval 1 gives 10 and width 3; at interval 2 it gives 5 and width 2.
    // Interval 0 was turned away above, before this division.
    const double r = static_cast<double>(*pre + *walk + *post) / s.sampleInterval;
    if (r >= 4 && r <= 7) {
        return 2;
    }
    if (r >= 8 && r <= 20) {
        return 3;
    }
    return 1;
}

}  // namespace

bool recordRestEdge(RestTable table, int liveSampleNo) {
    if (table.edge == 0) {
        // A full table takes no further rest; the end of the last one is still recorded.
        if (table.count >= kMaxRests) {
            return false;
        }
        // The count rises before the write, so the first rest lands in slot 1, and the full-table
        // test above keeps the index within the 11 elements.
        table.count += 1;
        table.start[table.count] = liveSampleNo;
        table.edge = 1;
        table.drawCount = table.count;
    } else if (table.edge == 1) {
        if (table.count >= 1 && table.count <= kMaxRests) {
            table.end[table.count] = liveSampleNo;
        }
        table.edge = 0;
    }
    return true;
}

RestOverlay restOverlay(const std::vector<int>& spo2, const std::vector<QString>& time,
                        const std::vector<int>& pulse, RestTable table, std::vector<int>& marked,
                        const RestOverlaySettings& s) {
    RestOverlay overlay;
    const long long F = s.windowFirst;
    const long long W = s.windowSamples;
    // Computed in 64 bits so that the sum cannot overflow an int.
    const long long markedBound = F + W + s.sampleCount;
    if (markedBound >= 0) {
        marked.resize(static_cast<std::size_t>(markedBound) + 1, 0);
    }
    const auto within = [](const auto& array, long long i) {
        return i >= 0 && i < static_cast<long long>(array.size());
    };
    // Copying the series again wipes earlier rest codes from the window before the table is
    // applied anew.
    for (long long i = F; i <= F + W; ++i) {
        if (within(spo2, i) && within(marked, i)) {
            marked[i] = spo2[i];
        }
    }
    for (int n = 1; n <= table.count && n <= kMaxRests; ++n) {
        // A start of 0 means an unused slot and ends the list.
        if (table.start[n] == 0) {
            break;
        }
        // An open rest marks a single sample for now; the closing press in recordRestEdge later
        // overwrites this end.
        if (table.end[n] == 0) {
            table.end[n] = table.start[n];
        }
        for (long long i = table.start[n]; i <= table.end[n]; ++i) {
            if (within(marked, i)) {
                // 355 cannot be mistaken for a reading, as SpO2 is a percentage. Both ends of the
                // rest are included.
                marked[i] = kRestCode;
            }
        }
    }

    overlay.markerWidth = markerWidth(s);
    const std::optional<double> pre = mainwindow::readNumber(s.preMinutes);
    const std::optional<double> walk = mainwindow::readNumber(s.walkMinutes);
    // One minute of rest and six of walk give a cap of 420. If either length is unreadable the cap
    // is not applied.
    const double barCap = pre && walk ? *pre * 60 + *walk * 60 : 0;
    // Every bar and marker is shifted right by this starting offset.
    double x = s.preRestShortfall;
    bool inRun = false;
    long long j = 0;
    int k = 0;
    // The time of the next sample, read already for the step before it.
    qint32 nextSeconds = 0;
    long long nextIndex = -1;
    for (long long i = F; i <= F + W - 1; ++i) {
        // These tests come before walked is set, so a window whose first sample fails them reports
        // no walk.
        if (!within(time, i) || time[i].isEmpty() || (s.rangeState == 2 && i == s.rangeEndSample) ||
            s.dataInvalid) {
            break;
        }
        overlay.walked = true;
        // The i != 0 tests here and below keep an index left at 0 from drawing a line at the first
        // sample.
        if (i != 0 && i == static_cast<long long>(s.walkStopSample) - 1) {
            overlay.markers.push_back({MarkerLine::Kind::WalkStop, x});
        }
        if (s.showRecoveryMarkers) {
            if (i != 0 && i == s.spo2RecoveryIndex) {
                overlay.markers.push_back({MarkerLine::Kind::Spo2Recovery, x});
            }
            if (i != 0 && i == s.pulseRecoveryIndex) {
                overlay.markers.push_back({MarkerLine::Kind::PulseRecovery, x});
            }
        }
        // With x equal to the sample number, rests at 10-12 and 20-22 run like this: 10 sets
        // barStart[0], 11 and 12 move barEnd[0] to 12. The run is still open at 20, where the gap
        // from j closes it, raises k and sets barStart[1]. Sample 21 opens the new run, and its x
        // - 1 gives 20 again; 22 sets barEnd[1].
        if (within(marked, i) && marked[i] == kRestCode && k <= kMaxRests) {
            if (!inRun) {
                inRun = true;
                overlay.barStart[k] = k == 0 ? roundInt(x) : roundInt(x - 1);
                j = i;
            } else if (i == j + 1) {
                j = i;
                overlay.barEnd[k] = roundInt(x);
            } else {
                inRun = false;
                ++k;
                if (k <= kMaxRests) {
                    overlay.barStart[k] = roundInt(x);
                }
            }
            if (k <= kMaxRests && pre && walk && barCap < overlay.barEnd[k]) {
                overlay.barEnd[k] = static_cast<int>(barCap);
            }
        }
        if (!within(spo2, i + 1) || !within(pulse, i + 1)) {
            continue;
        }
        // Zero in both series marks the end of the recorded samples.
        if (spo2[i + 1] == 0 && pulse[i + 1] == 0) {
            break;
        }
        if (!within(time, i + 1) || s.sampleInterval == 0) {
            continue;
        }
        const qint32 t1 = nextIndex == i ? nextSeconds : live::sampleSeconds(time[i]);
        qint32 t2 = live::sampleSeconds(time[i + 1]);
        nextSeconds = t2;
        nextIndex = i + 1;
        // Past midnight the clock restarts: 86399 to 1 becomes 86399 to 86401, a step of 2 s.
        if (t1 > t2) {
            t2 += 86400;
        }
        // x counts sampling intervals, so a pause in the samples widens the step: 6 s at interval
        // 2 moves it by 3.
        x += static_cast<double>(t2 - t1) / s.sampleInterval;
    }
    return overlay;
}

}  // namespace live
