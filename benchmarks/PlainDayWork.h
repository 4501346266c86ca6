#pragma once

// The floor an opening of a recording is held against: what a plain program does to show the
// same file, with none of the windows' bookkeeping. It reads and decodes the sample file, makes
// three statistics passes over the series, reduces each series to the lowest and highest value
// of each pixel column of its graph and draws the two graphs at the graphs' size.
#include <benchmark/benchmark.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <vector>

#include "store/SampleFile.h"

namespace benchsupport {

struct PlainGraph {
    QSize size;
    // The value at the graph's bottom and the values across its height.
    int bottom = 0;
    int span = 1;
};

struct PlainColumn {
    int low;
    int high;
};

// Valid values only: SpO2 20..100 and a pulse rate that is no code.
inline bool plainValid(int spo2, int pulse) {
    return spo2 >= 20 && spo2 <= 100 && pulse > 0 && pulse < 254;
}

// Each pixel column's lowest and highest valid value of `values`, a series beside spo2 and pulse.
inline std::vector<PlainColumn> plainColumns(const std::vector<int>& values,
                                             const std::vector<int>& spo2,
                                             const std::vector<int>& pulse, int columns) {
    std::vector<PlainColumn> out(std::size_t(std::max(columns, 0)), PlainColumn{1 << 30, -1});
    const std::size_t n = values.size();
    for (std::size_t k = 0; k < n && columns > 0; ++k) {
        if (!plainValid(spo2[k], pulse[k])) {
            continue;
        }
        PlainColumn& c = out[k * std::size_t(columns) / n];
        c.low = std::min(c.low, values[k]);
        c.high = std::max(c.high, values[k]);
    }
    return out;
}

inline QImage plainGraphImage(const std::vector<PlainColumn>& columns, const PlainGraph& g) {
    QImage image(g.size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QColor(Qt::blue));
    const double perValue = double(g.size.height()) / g.span;
    const auto y = [&](int v) { return int(g.size.height() - (v - g.bottom) * perValue); };
    int lastY = -1;
    for (int x = 0; x < int(columns.size()); ++x) {
        const PlainColumn& c = columns[std::size_t(x)];
        if (c.high < 0) {
            lastY = -1;
            continue;
        }
        const int top = y(c.high);
        const int bottom = y(c.low);
        if (lastY >= 0) {
            painter.drawLine(x - 1, lastY, x, top);
        }
        painter.drawLine(x, top, x, bottom);
        lastY = bottom;
    }
    return image;
}

// One whole plain showing of the file at `path` on graphs of the given sizes.
inline void plainDayWork(benchmark::State& state, const QString& path, const PlainGraph& spo2Graph,
                         const PlainGraph& pulseGraph, std::size_t expectedSamples) {
    for (auto _ : state) {
        const store::SampleFileContent content = store::readSampleFile(path);
        const std::size_t n = content.samples.size();
        std::vector<int> spo2(n);
        std::vector<int> pulse(n);
        for (std::size_t k = 0; k < n; ++k) {
            spo2[k] = content.samples.spo2(k);
            pulse[k] = content.samples.pulse(k);
        }
        // The means, the extremes and the time below 90 %.
        long long spo2Sum = 0;
        long long pulseSum = 0;
        int valid = 0;
        for (std::size_t k = 0; k < n; ++k) {
            if (plainValid(spo2[k], pulse[k])) {
                spo2Sum += spo2[k];
                pulseSum += pulse[k];
                ++valid;
            }
        }
        int spo2Low = 1000;
        int pulseHigh = 0;
        for (std::size_t k = 0; k < n; ++k) {
            if (plainValid(spo2[k], pulse[k])) {
                spo2Low = std::min(spo2Low, spo2[k]);
                pulseHigh = std::max(pulseHigh, pulse[k]);
            }
        }
        int below = 0;
        for (std::size_t k = 0; k < n; ++k) {
            below += int(plainValid(spo2[k], pulse[k]) && spo2[k] < 90);
        }
        benchmark::DoNotOptimize(spo2Sum + pulseSum + valid + spo2Low + pulseHigh + below);
        const QImage a =
            plainGraphImage(plainColumns(spo2, spo2, pulse, spo2Graph.size.width()), spo2Graph);
        const QImage b =
            plainGraphImage(plainColumns(pulse, spo2, pulse, pulseGraph.size.width()), pulseGraph);
        benchmark::DoNotOptimize(a.constBits());
        benchmark::DoNotOptimize(b.constBits());
        if (n != expectedSamples) {
            state.SkipWithError("the sample file does not hold the recording");
            return;
        }
    }
}

}  // namespace benchsupport
