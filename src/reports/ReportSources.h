#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <array>

#include "platform/ControlArray.h"
#include "platform/Label.h"
#include "platform/VSDraw.h"

// Reading the main window for a report: a control the window does not hold reads as empty, so
// a report never fails on a field another part of the program has not placed yet.
namespace reports {

template <typename T>
QString sourceCaption(const platform::ControlArray<T>& controls, int index) {
    const T* c = controls.at(index);
    return c ? c->caption() : QString();
}

template <typename T>
QString sourceText(const platform::ControlArray<T>& controls, int index) {
    const T* c = controls.at(index);
    return c ? c->text() : QString();
}

// The print date, the report title and the facility name of the parameter window.
QString reportTitleText(int titleField);
QString reportFacilityText();

class ReportPage;

// The picture of a drawing surface; empty for one the window does not hold.
QImage drawingPicture(const platform::VSDraw* surface);
// The picture of a trend graph for a report: the graph as drawn, or, while past tests are
// compared (the graphs then show them), the snapshot kept in the comparison panel's Picture1.
QImage trendPicture(const platform::VSDraw* graph, int snapshotIndex);

// The patient block both walk-test reports print at their head, from the main window's header
// lines, age, height, weight, recording times and staff: slots 0 to 16 of `header`.
void fillPatientHeader(ReportPage& page, const std::array<int, 18>& header);

}  // namespace reports
