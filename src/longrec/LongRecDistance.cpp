/*
 * Prepares the texts of the walking-distance frame by passing the inputs and global settings to
 * the shared distance rules and dressing what they return. The reference needs a known formula, an
 * accepted patient and a walked distance, in that order; the speeds need only the distance.
 * Besides returning its result, the reference call can clear g_Distance_Entered.
 */
#include "longrec/LongRecDistance.h"

#include "common/MainWindowGlobals.h"
#include "common/SettingsGlobals.h"
#include "mainwindow/DistanceFieldRules.h"
#include "store/ParamGlobals.h"
#include "store/TimeText.h"

namespace longrec {

namespace {

namespace refdist = mainwindow::refdist;

// A rate below 1 is shown without the 0 before its point.
QString distanceRateText(const QString& rate) {
    // "0.5" becomes ".5", while "10.5" stays, as only the start is tested.
    return rate.startsWith(QStringLiteral("0.")) ? rate.mid(1) : rate;
}

}  // namespace

ReferenceShown referenceDistance(const refdist::Patient& patient, const QString& walkDistance,
                                 int formula) {
    ReferenceShown out;
    if (!refdist::knownFormula(formula)) {
        return out;
    }
    out.computed = true;
    const refdist::Settings settings{formula, g_Show_Ref_Distance, g_Walk_Minutes,
                                     g_Ref_Dist_Formula_Male, g_Ref_Dist_Formula_Female};
    const QString walked = store::trimBlanks(walkDistance);
    const bool refused = !refdist::canPredict(patient, settings);
    if (!refused && !walked.isEmpty()) {
        if (const std::optional<double> predicted = refdist::predict(patient, settings)) {
            const QString shown = refdist::shownDistance(*predicted);
            // Uses the shown text before the spread is added, so the achievement is worked from a
            // plain number.
            out.achievement = distanceRateText(refdist::achievement(walked, shown, formula));
            out.reference = formula == refdist::ByHeight ? shown + refdist::kByHeightSpread : shown;
        }
    }
    if (g_Distance_Entered == 1 && refused && g_Show_Ref_Distance == 1) {
        // Clearing the request gives one warning per entry; an unknown formula returns earlier and
        // leaves it set.
        g_Distance_Entered = 0;
        out.warn = true;
    }
    return out;
}

SpeedLine walkSpeedLine(const QString& walkDistance, const QString& walkMinutes) {
    const QString distance = store::trimBlanks(walkDistance);
    if (distance.isEmpty()) {
        return {};
    }
    const mainwindow::distance::WalkSpeeds speeds =
        mainwindow::distance::walkSpeeds(distance, walkMinutes);
    return {speeds.perMinute + QStringLiteral(" m"), speeds.perHour + QStringLiteral(" km")};
}

}  // namespace longrec
