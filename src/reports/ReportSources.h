#pragma once

#include <QColor>
#include <QImage>
#include <QString>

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

// The picture of a drawing surface; empty for one the window does not hold.
QImage drawingPicture(const platform::VSDraw* surface);

}  // namespace reports
