#pragma once

#include <QString>

// The reference walking distance is predicted for a six-minute walk only: what its display
// switch and the walk time decide together.
namespace settings {

enum class ReferenceDistanceAction {
    Nothing,
    Show,          // the distance is shown
    Hide,          // the distance is not shown
    ClearAndWarn,  // the switch is cleared, the distance hidden and the operator told why
    AskToShow,     // the walk became six minutes with the switch off: the operator is asked
};

// The switch's value (0, 1, or 2 for the greyed box) and the walk-time box's text; a text that
// is no whole number of minutes is not six minutes. WalkTimeChanged: the walk time was chosen,
// else the switch was clicked.
ReferenceDistanceAction referenceDistanceAction(int switchValue, const QString& walkMinutes,
                                                bool walkTimeChanged);

}  // namespace settings
