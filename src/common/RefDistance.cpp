/*
 * Predicts a walking distance from a patient's texts and rates the distance walked against it. The
 * predicted number becomes a caption text first, and the rate is worked out from that shortened
 * text, so it agrees with what the user sees. Values that cannot be read travel through as an
 * empty optional or an empty string.
 */
#include "common/RefDistance.h"

#include "common/FieldNumbers.h"
#include "common/TestDataCheck.h"
#include "platform/FormulaEval.h"

namespace mainwindow::refdist {

bool knownFormula(int formula) {
    return formula == BySex || formula == ByHeight || formula == User;
}

bool canPredict(const Patient& patient, const Settings& settings) {
    // Only presence is tested here; predict rejects texts that are no numbers. The minutes are
    // compared as text, so "6.0" does not pass.
    return !trimBlanks(patient.height).isEmpty() && !trimBlanks(patient.weight).isEmpty() &&
           !trimBlanks(patient.age).isEmpty() && trimBlanks(settings.walkMinutes) == u"6" &&
           settings.showRefDistance == 1;
}

QString userFormulaText(const QString& formula, const Patient& patient) {
    const QString height = trimBlanks(patient.height);
    const QString age = trimBlanks(patient.age);
    const QString weight = trimBlanks(patient.weight);
    QString text = trimBlanks(formula);
    // In this order, each over the text the earlier ones left.
    const std::pair<QString, QString> replacements[] = {
        {"×", "*"}, {"÷", "/"}, {"a", height}, {"A", height},
        {"b", age}, {"B", age}, {"c", weight}, {"C", weight},
    };
    // With height 170 and age 60, "a×2-b" becomes "170*2-60". The patient texts go in trimmed but
    // otherwise unchecked.
    for (const auto& [from, to] : replacements) {
        text.replace(from, to, Qt::CaseSensitive);
    }
    return text;
}

std::optional<double> userFormulaValue(const QString& formula, const Patient& patient) {
    return platform::FormulaEval::evaluate(userFormulaText(formula, patient));
}

std::optional<double> predict(const Patient& patient, const Settings& settings) {
    const std::optional<double> h = readNumber(patient.height);
    const std::optional<double> w = readNumber(patient.weight);
    const std::optional<double> a = readNumber(patient.age);
    // All three values must be readable, even for a user formula that names only one of them. The
    // walk minutes and the display switch are left to canPredict.
    if (!h || !w || !a) {
        return std::nullopt;
    }
    switch (settings.formula) {
        case BySex:
            // A man of 170 cm, 65 kg and 60 years gets 1286.9 - 301.2 - 114.4 - 309 = 562.3 m.
            return patient.male ? 7.57 * *h - 5.02 * *a - 1.76 * *w - 309
                                : 2.11 * *h - 2.29 * *w - 5.78 * *a + 667;
        case ByHeight:
            // The same man gets (454 - 52.2 - 42.9) * 1.7 = 610.13 m.
            return (454 - 0.87 * *a - 0.66 * *w) * *h / 100;
        case User:
            return userFormulaValue(patient.male ? settings.maleFormula : settings.femaleFormula,
                                    patient);
        default:
            return std::nullopt;
    }
}

QString shownDistance(double predicted) {
    // Rounding comes before the cut, so 497.996 shows as 498.0, where comparedDistance gives
    // 497.9.
    return cutAfterFirstDecimal(fixedText(predicted, 2));
}

QString comparedDistance(double predicted) {
    return cutAfterFirstDecimal(decimalText(predicted));
}

QString achievement(const QString& walkDistance, const QString& shown, int formula) {
    return achievementRate(walkDistance, shown, formula == ByHeight);
}

QString achievementRate(const QString& walkDistance, const QString& shown, bool wholeDistance) {
    std::optional<double> walked = readNumber(walkDistance);
    if (walked && wholeDistance) {
        const std::optional<int> whole = wholeNumber16(*walked);
        // A distance outside the 16-bit range becomes no value and so ends in an empty rate.
        walked = whole ? std::optional<double>(*whole) : std::nullopt;
    }
    const std::optional<double> predicted = readNumber(shown);
    if (!walked || !predicted || *predicted == 0) {
        return {};
    }
    // 450 m walked against a shown 610.1 is 73.75..., given as 73.7.
    return cutAfterFirstDecimal(decimalText(*walked / *predicted * 100));
}

}  // namespace mainwindow::refdist
