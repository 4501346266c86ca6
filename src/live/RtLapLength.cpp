#include "live/RtLapLength.h"

#include "common/SkipOnFailure.h"
#include "settings/Form10.h"
#include "store/ParamGlobals.h"

namespace live {

QString shownLapLength() {
    QString length = g_Lap_Length;
    if (Forms::Form10_Loaded()) {
        shell::skipOnFailure([&] { length = Forms::Form10().Combo1[0].text(); });
    }
    return length;
}

}  // namespace live
