/*
 * Draws the entered Borg values as markers on VSDraw1. The chest and legs entry points share one
 * routine, which walks the 75 slots of the chosen table and turns each value into a height on a
 * scale of 10 or 20. Drawing also changes data: an empty slot that has a place on the axis is
 * stored back as "0".
 */
#include <QString>
#include <array>
#include <optional>

#include "common/RtLogGlobals.h"
#include "common/SettingsGlobals.h"
#include "live/RtBorgEntry.h"
#include "live/RtColours.h"
#include "live/form5.h"
#include "platform/Colors.h"
#include "platform/Drawing.h"
#include "store/ParamGlobals.h"

namespace {

constexpr std::uint32_t kLegsMarker = 16761024;

bool everySlotAwaited(const std::array<QString, 75>& table) {
    for (const QString& slot : table) {
        if (slot != QStringLiteral("100")) {
            return false;
        }
    }
    return true;
}

}  // namespace

void form5::Borg_Dsp1() {
    drawBorgChart(false);
}

void form5::Borg_Dsp2() {
    drawBorgChart(true);
}

// One marker per minute with a value, at the end of its minute and the value's height; a zero
// shows as a white marker just above the foot.
void form5::drawBorgChart(bool legs) {
    // While both tables hold nothing but "100", the routine leaves before the loop.
    if (everySlotAwaited(g_RT_Borg_Chest) && everySlotAwaited(g_RT_Borg_Legs)) {
        return;
    }
    std::array<QString, 75>& table = legs ? g_RT_Borg_Legs : g_RT_Borg_Chest;
    const int mode = legs ? g_Borg_Legs_Mode : g_Borg_Chest_Mode;
    const int totalMin = m_Pre_Rest_Min + m_Walk_Min + m_Post_Rest_Min;
    const int f = live::rtUnitsPerSecond(totalMin);
    const int runSec = totalMin * 60;
    const double bottom = VSDraw1->scaleHeight();
    const double scaleMax = g_Borg_Scale_Max == 1 ? 20 : 10;
    for (int j = 0; j < 75; ++j) {
        const std::optional<double> x =
            live::rtBorgChartX(j, m_Pre_Rest_Min, m_Walk_Min, m_Post_Rest_Min, f);
        if (!x) {
            continue;
        }
        QString& slot = table[j];
        if (slot.isEmpty()) {
            slot = QStringLiteral("0");
        }
        const bool zero = slot == QStringLiteral("0");
        const QString shown = zero ? QStringLiteral("0.1") : slot;
        const double value = live::rtBorgNumber(shown);
        // A value of 5 on a canvas 200 high rises 100 on the scale of 10 and 50 on the scale of
        // 20.
        double height = value * bottom / scaleMax;
        if (height == 0) {
            height = 0.05;
        }
        // A slot still at "100" is skipped by the limit of 20. The mode is tested only after the
        // write above, so empty slots become "0" even for a part whose mode is 1.
        if (mode == 1 || static_cast<int>(value) > 20) {
            continue;
        }
        // A legs value equal to the chest value of the same minute falls on the same spot, so it
        // asks for the narrow marker.
        const bool narrow = legs && shown.trimmed() == g_RT_Borg_Chest[j].trimmed();
        const live::RtMarkerSize size = live::rtBorgMarkerSize(runSec, bottom, narrow);
        VSDraw1->setPenWidth(0);
        VSDraw1->setPenColor(0);
        VSDraw1->setPenStyle(platform::Drawing::Solid);
        VSDraw1->setBrushStyle(platform::Drawing::SolidFill);
        VSDraw1->setBrushColor(zero   ? platform::colour::kWhite
                               : legs ? kLegsMarker
                                      : live::rtcolour::kLightRed);
        VSDraw1->drawMark(*x - size.halfWidth, bottom - height - size.halfHeight,
                          *x + size.halfWidth, bottom - height + size.halfHeight);
    }
}
