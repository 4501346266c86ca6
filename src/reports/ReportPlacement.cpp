/*
 * Works out a report window's place on the screen and writes the print date.
 */
#include "reports/ReportPlacement.h"

#include <cmath>

namespace reports {

// A window larger than the screen gives a negative offset: -3 becomes -1.
int centredOffset(int screen, int window) {
    return (screen - window) / 2;
}

ReportPlacement reportPlacement(int screenWidth, int screenHeight, int windowWidth) {
    const float height = 0.9f * static_cast<float>(screenHeight);
    ReportPlacement placement;
    placement.height = static_cast<int>(std::nearbyint(height));
    placement.left = centredOffset(screenWidth, windowWidth);
    // For a screen height of 15360 the window takes 13824, and the remaining 1536 is halved to
    // 768.
    placement.top = static_cast<int>(std::nearbyint(static_cast<float>(screenHeight) - height)) / 2;
    return placement;
}

// An invalid date leaves only "年月日".
QString printDate(const QDate& date) {
    const QString shortForm = date.toString(QStringLiteral("yyyy/MM/dd"));
    return shortForm.mid(0, 4) + QStringLiteral("年") + shortForm.mid(5, 2) + QStringLiteral("月") +
           shortForm.mid(8, 2) + QStringLiteral("日");
}

}  // namespace reports
