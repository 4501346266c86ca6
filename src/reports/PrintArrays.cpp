/*
 * Copies a stretch of the sample series into the global print arrays. fillPrintArrays sizes and
 * fills them; thinPrintArrays then overwrites their front with every n-th sample.
 */
#include "reports/PrintArrays.h"

#include <algorithm>
#include <cstddef>

#include "reports/ReportGlobals.h"
#include "store/ShownSeries.h"

namespace reports {

namespace {

void printSampleCopy(int from, int to) {
    if (from < 0 || to < 0) {
        return;
    }
    const auto src = static_cast<std::size_t>(from);
    const auto dst = static_cast<std::size_t>(to);
    // One size check serves the three print arrays because fillPrintArrays gives them the same
    // length. A source index past the end of a series leaves that target slot as it was.
    if (dst >= g_Print_Spo2.size()) {
        return;
    }
    if (src < g_Sample_Spo2.size()) {
        g_Print_Spo2[dst] = g_Sample_Spo2[src];
    }
    if (src < g_Sample_Pulse.size()) {
        g_Print_Pulse[dst] = g_Sample_Pulse[src];
    }
    if (src < g_Sample_Time.size()) {
        g_Print_Time[dst] = g_Sample_Time[src];
    }
}

}  // namespace

void fillPrintArrays(int first, int samples) {
    g_Print_Count = samples;
    g_Csv_Count = samples;
    g_Print_Start = first;
    // With first 100 and 50 samples the arrays get 161 slots; the inclusive loop fills 0 to 50 and
    // the rest stay zero or empty.
    const auto size = static_cast<std::size_t>(std::max(0, samples + first + 10) + 1);
    g_Print_Spo2.assign(size, 0);
    g_Print_Pulse.assign(size, 0);
    g_Print_Time.assign(size, QString());
    for (int j = first; j <= first + samples; ++j) {
        printSampleCopy(j, j - first);
    }
}

void thinPrintArrays(int first, int samples, int n) {
    // A step below 1 would keep the loop from advancing.
    const int step = n < 1 ? 1 : n;
    int k = 0;
    // It reads the sample series, not the print arrays, so thinning again does not add up. With
    // first 0, 10 samples and n 4, samples 0, 4 and 8 land in slots 0, 1 and 2.
    for (int i = first; i <= first + samples; i += step) {
        printSampleCopy(i, k++);
    }
}

}  // namespace reports
