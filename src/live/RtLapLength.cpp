/*
 * Prefers the window's text even when it is empty, else the stored global.
 */
#include "live/RtLapLength.h"

#include "store/ParamGlobals.h"

namespace live {

QString shownLapLength(const std::optional<QString>& windowText) {
    return windowText.value_or(g_Lap_Length);
}

}  // namespace live
