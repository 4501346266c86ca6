#include "analysis/EditedRecovery.h"

#include "analysis/BorgInputBoxes.h"
#include "analysis/RestReference.h"

namespace analysis {

EditedRecovery editedRecovery(RecoveryQuantity quantity, const SampleSeries& series, qint32 first,
                              const PhaseLengths& lengths, int interval,
                              const PhaseStatistics& stats, int reference) {
    const RestReference edited{reference, reference};
    EditedRecovery result;
    if (quantity == RecoveryQuantity::Spo2) {
        result.point = *spo2Recovery(series, first, lengths, interval, edited, stats.walk);
        result.best = stats.recovery.spo2Max;
    } else {
        result.point = *pulseRecovery(series, first, lengths, interval, edited, stats.walk);
        result.best = stats.recovery.pulseMin;
    }
    return result;
}

std::optional<int> captionNumber(const QString& caption) {
    return phaseMinutes(caption);
}

bool steppedPastFirstSample(RecoveryQuantity quantity, const QString& valueCaption,
                            const QString& resultText, const QString& earlierTime,
                            const QString& referenceCaption) {
    const QString earlier = earlierTime.trimmed();
    if (valueCaption.trimmed() == QStringLiteral("****") ||
        resultText.trimmed() == QStringLiteral("*******") ||
        (earlier != QStringLiteral("00分04秒") && earlier != QStringLiteral("00分02秒") &&
         earlier != QStringLiteral("00分01秒"))) {
        return false;
    }
    const std::optional<int> reference = captionNumber(referenceCaption);
    const std::optional<int> value = captionNumber(valueCaption);
    if (!reference || !value) {
        return false;
    }
    return quantity == RecoveryQuantity::Spo2 ? *reference < *value : *reference > *value;
}

}  // namespace analysis
