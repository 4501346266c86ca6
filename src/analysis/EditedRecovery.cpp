/*
 * Recomputes a recovery against a reference chosen by the operator and handles the texts of the
 * panel where it is edited. Times pass between whole seconds and the "mm分ss秒" form:
 * recoveryTimeSeconds reads it, while recoveryTimeList and typedRecoveryTime produce it through
 * recoveryTimeText. The functions keep no state and report an unreadable input through their
 * return value.
 */
#include "analysis/EditedRecovery.h"

#include <algorithm>

#include "analysis/RestReference.h"
#include "common/BorgInputBoxes.h"
#include "store/RoundHalfEven.h"

namespace analysis {

EditedRecovery editedRecovery(RecoveryQuantity quantity, const SampleSeries& series, qint32 first,
                              const PhaseLengths& lengths, int interval,
                              const PhaseStatistics& stats, int reference) {
    // The one edited number fills both members, so the same object serves either quantity.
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
    // The asterisk texts stand where there is no value or recovery to compare. Otherwise the
    // earlier time must be 4, 2 or 1 seconds, the times accepted here as a first sample.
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
    // For SpO2 a reference of 94 against a value of 95 gives true; for the pulse rate 90 against
    // 88 does. Equal numbers give false.
    return quantity == RecoveryQuantity::Spo2 ? *reference < *value : *reference > *value;
}

int recoveryPhaseSeconds(const QString& postRestMinutes) {
    bool ok = false;
    const double minutes = postRestMinutes.trimmed().toDouble(&ok);
    return ok ? store::roundHalfEven(minutes * 60) : 0;
}

QStringList recoveryTimeList(int recoverySeconds) {
    // The dashes take index 0, so second s sits at index s + 1; 180 seconds make 182 entries.
    QStringList list{QStringLiteral("-----")};
    for (int s = 0; s <= recoverySeconds; ++s) {
        list << recoveryTimeText(s);
    }
    return list;
}

namespace {

// Two places of a typed time as a number; none unless both are digits.
std::optional<int> recoveryTwoDigits(const QString& places) {
    if (places.size() != 2 || !places[0].isDigit() || !places[1].isDigit()) {
        return std::nullopt;
    }
    return places.toInt();
}

}  // namespace

int recoveryTimeSeconds(const QString& time) {
    // The digits are taken by position: "01分30秒" gives 01 and 30, so 90 seconds. The character
    // between them is not checked, and a pair that is not two digits adds 0.
    const std::optional<int> minutes = recoveryTwoDigits(time.left(2));
    const std::optional<int> seconds = recoveryTwoDigits(time.mid(3, 2));
    return minutes.value_or(0) * 60 + seconds.value_or(0);
}

TypedRecoveryTime typedRecoveryTime(const QString& typed, int recoverySeconds) {
    const QString t = typed.trimmed();
    const qsizetype secondMark = t.indexOf(u'秒');
    // A text already in finished form leaves here, before the padding below, which is meant for
    // bare digits.
    if (secondMark == 5 && t.indexOf(u'分') == 2) {
        return {TypedRecoveryTime::Accepted, t};
    }
    QString text = t;
    if (secondMark >= 0 && secondMark != 5) {
        text = QStringLiteral("0000");
    }
    QString minutePlaces;
    QString secondPlaces;
    if (const qsizetype dot = text.indexOf(u'.'); dot >= 0) {
        // Minutes are padded on the left and seconds on the right, so "1.5" becomes 01 and 50,
        // which is 110 seconds.
        minutePlaces = (QStringLiteral("00") + text.left(dot)).right(2);
        secondPlaces = (text.mid(dot + 1) + QStringLiteral("00")).left(2);
    } else {
        // Without a point the last two digits are the seconds: "190" becomes "0190", 1 minute and
        // 90 seconds, and is shown as 2 minutes 30.
        const QString padded = text.rightJustified(4, u'0');
        minutePlaces = padded.left(2);
        secondPlaces = padded.mid(2, 2);
    }
    const std::optional<int> minutes = recoveryTwoDigits(minutePlaces);
    const std::optional<int> seconds = recoveryTwoDigits(secondPlaces);
    if (!minutes || !seconds) {
        return {TypedRecoveryTime::NotATime, QString()};
    }
    const int total = *minutes * 60 + *seconds;
    // An hour or more is refused even when the recovery phase is longer, since the text has places
    // for minutes and seconds only.
    if (total > recoverySeconds || total >= 3600) {
        return {TypedRecoveryTime::PastRecovery, QString()};
    }
    return {TypedRecoveryTime::Accepted, recoveryTimeText(total)};
}

bool typedByHand(const QString& text) {
    const QString t = text.trimmed();
    // The empty check is needed because all_of is true for an empty range.
    return !t.isEmpty() &&
           std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit() || c == u'.'; });
}

}  // namespace analysis
