#pragma once

#include <QDate>
#include <QString>

namespace reports {

struct ReportPlacement {
    int height = 0;
    int left = 0;
    int top = 0;
};

// Where a report window goes when it becomes active: 0.9 of the screen height (single
// precision), centred by halving the differences rounded to whole twips (halves to even),
// truncating towards zero.
ReportPlacement reportPlacement(int screenWidth, int screenHeight, int windowWidth);

// Half the difference as the windows centre themselves: (screen - window) \ 2.
int centredOffset(int screen, int window);

// The print date "yyyy年mm月dd日".
QString printDate(const QDate& date);

}  // namespace reports
