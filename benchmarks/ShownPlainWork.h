#pragma once

// The least work of showing a day (PlainDayWork.h) with its repaint: the two graphs' images shown
// by two widgets of a window of their own on the X server, counted until the server has drawn
// them (ShownWindow.h).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <utility>

#include "PlainDayWork.h"
#include "ShownWindow.h"

namespace benchsupport {

// A widget that shows an image as it is, with nothing under it to paint first.
class PlainImageView : public QWidget {
public:
    explicit PlainImageView(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void showImage(QImage image) {
        m_image = std::move(image);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, m_image); }

private:
    QImage m_image;
};

inline void shownPlainDayWork(benchmark::State& state, const QString& path,
                              const PlainGraph& spo2Graph, const PlainGraph& pulseGraph,
                              std::size_t expectedSamples) {
    QWidget window;
    PlainImageView spo2(&window);
    PlainImageView pulse(&window);
    spo2.setGeometry(0, 0, spo2Graph.size.width(), spo2Graph.size.height());
    pulse.setGeometry(0, spo2Graph.size.height(), pulseGraph.size.width(),
                      pulseGraph.size.height());
    window.resize(std::max(spo2Graph.size.width(), pulseGraph.size.width()),
                  spo2Graph.size.height() + pulseGraph.size.height());
    if (!showAndPaint(window, false)) {
        state.SkipWithError("the window was never exposed");
        return;
    }
    ShownTotals totals;
    std::size_t samples = 0;
    for (auto _ : state) {
        totals.add(measureShown([&] {
            PlainShowing shown = plainShowing(path, spo2Graph, pulseGraph);
            samples = shown.samples;
            spo2.showImage(std::move(shown.spo2));
            pulse.showImage(std::move(shown.pulse));
        }));
    }
    totals.report(state);
    if (samples != expectedSamples) {
        state.SkipWithError("the sample file does not hold the recording");
    }
    window.hide();
    settleExposures();
}

}  // namespace benchsupport
