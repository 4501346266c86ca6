#pragma once

// The floor an opening of a recording is held against: the least a program can do to show the
// same file, with none of the windows' bookkeeping. It reads and decodes the sample file, makes
// one statistics pass over the series (the means, the extremes and the time below 90 %),
// reduces each series to the lowest and highest valid value of each pixel column of its graph
// and draws each graph as a polyline through those values, at the graph's size.
#include <benchmark/benchmark.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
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

// Each pixel column's lowest and highest valid value of the series `valueOf(k)` gives.
template <class Value>
std::vector<PlainColumn> plainColumns(const store::SampleRecords& samples, Value valueOf,
                                      int columns) {
    std::vector<PlainColumn> out(std::size_t(std::max(columns, 0)), PlainColumn{1 << 30, -1});
    const std::size_t n = samples.size();
    for (std::size_t k = 0; k < n && columns > 0; ++k) {
        if (!plainValid(samples.spo2(k), samples.pulse(k))) {
            continue;
        }
        PlainColumn& c = out[k * std::size_t(columns) / n];
        const int v = valueOf(k);
        c.low = std::min(c.low, v);
        c.high = std::max(c.high, v);
    }
    return out;
}

// The columns drawn as one polyline down each column and on to the next, broken where a column
// holds no valid value.
inline QImage plainGraphImage(const std::vector<PlainColumn>& columns, const PlainGraph& g) {
    QImage image(g.size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QColor(Qt::blue));
    const double perValue = double(g.size.height()) / g.span;
    const auto y = [&](int v) { return int(g.size.height() - (v - g.bottom) * perValue); };
    std::vector<QPoint> line;
    line.reserve(columns.size() * 2);
    const auto drawLine = [&] {
        if (!line.empty()) {
            painter.drawPolyline(line.data(), int(line.size()));
            line.clear();
        }
    };
    for (int x = 0; x < int(columns.size()); ++x) {
        const PlainColumn& c = columns[std::size_t(x)];
        if (c.high < 0) {
            drawLine();
            continue;
        }
        line.emplace_back(x, y(c.high));
        line.emplace_back(x, y(c.low));
    }
    drawLine();
    return image;
}

struct PlainShowing {
    QImage spo2;
    QImage pulse;
    std::size_t samples = 0;
};

// One whole plain showing of the file at `path` on graphs of the given sizes.
inline PlainShowing plainShowing(const QString& path, const PlainGraph& spo2Graph,
                                 const PlainGraph& pulseGraph) {
    const store::SampleFileContent content = store::readSampleFile(path);
    const store::SampleRecords& samples = content.samples;
    const std::size_t n = samples.size();
    long long spo2Sum = 0;
    long long pulseSum = 0;
    int valid = 0;
    int spo2Low = 1000;
    int pulseHigh = 0;
    int below = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const int spo2 = samples.spo2(k);
        const int pulse = samples.pulse(k);
        if (plainValid(spo2, pulse)) {
            spo2Sum += spo2;
            pulseSum += pulse;
            ++valid;
            spo2Low = std::min(spo2Low, spo2);
            pulseHigh = std::max(pulseHigh, pulse);
            below += int(spo2 < 90);
        }
    }
    benchmark::DoNotOptimize(spo2Sum + pulseSum + valid + spo2Low + pulseHigh + below);
    const auto spo2Of = [&](std::size_t k) { return int(samples.spo2(k)); };
    const auto pulseOf = [&](std::size_t k) { return int(samples.pulse(k)); };
    return {plainGraphImage(plainColumns(samples, spo2Of, spo2Graph.size.width()), spo2Graph),
            plainGraphImage(plainColumns(samples, pulseOf, pulseGraph.size.width()), pulseGraph),
            n};
}

inline void plainDayWork(benchmark::State& state, const QString& path, const PlainGraph& spo2Graph,
                         const PlainGraph& pulseGraph, std::size_t expectedSamples) {
    for (auto _ : state) {
        const PlainShowing shown = plainShowing(path, spo2Graph, pulseGraph);
        benchmark::DoNotOptimize(shown.spo2.constBits());
        benchmark::DoNotOptimize(shown.pulse.constBits());
        if (shown.samples != expectedSamples) {
            state.SkipWithError("the sample file does not hold the recording");
            return;
        }
    }
}

}  // namespace benchsupport
