/*
 * Turns the switch value and the walk-time text into one action for the caller to carry out. No
 * state is read or changed here, so equal arguments give equal answers.
 */
#include "settings/ReferenceDistanceRule.h"

#include "settings/ParamLoadRules.h"

namespace settings {

ReferenceDistanceAction referenceDistanceAction(int switchValue, const QString& walkMinutes,
                                                bool walkTimeChanged) {
    bool number = false;
    const bool sixMinutes = trimmed(walkMinutes).toInt(&number) == 6 && number;
    switch (switchValue) {
        case 1:
            return sixMinutes ? ReferenceDistanceAction::Show
                              : ReferenceDistanceAction::ClearAndWarn;
        case 0:
            // At 0 the event decides: a click gives Hide whatever the time, a change to six gives
            // AskToShow.
            if (!walkTimeChanged) {
                return ReferenceDistanceAction::Hide;
            }
            return sixMinutes ? ReferenceDistanceAction::AskToShow
                              : ReferenceDistanceAction::Nothing;
        default:
            return ReferenceDistanceAction::Nothing;
    }
}

}  // namespace settings
