/*
 * Hands a report the picture of a drawing surface, or an empty image for null.
 */
#include "reports/ReportSources.h"

namespace reports {

QImage drawingPicture(const platform::VSDraw* surface) {
    return surface ? surface->picture() : QImage();
}

}  // namespace reports
