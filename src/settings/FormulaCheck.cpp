/*
 * Tries the two user formulas on one fixed sample patient and words the outcome for the check
 * message. checkLines runs sampleResult on both formulas first and then picks its two lines by
 * which of them gave a number. A blank formula gives none, so it is reported like a faulty one.
 */
#include "settings/FormulaCheck.h"

#include "common/FieldNumbers.h"
#include "common/RefDistance.h"
#include "platform/KeyCodes.h"

namespace settings::formula {

namespace {

QString formulaResultLine(bool male, const QString& result) {
    return (male ? QStringLiteral("男性") : QStringLiteral("女性")) +
           QStringLiteral("の計算式は正しく計算されました。[ 結果 = ") + result +
           QStringLiteral(" m  ] ");
}

QString formulaErrorLine(bool male) {
    return male ? QStringLiteral("[　男性の 計算式に誤りがあります。 ] ")
                : QStringLiteral("[　女性の 計算式に誤りがあります。 ] ");
}

}  // namespace

std::optional<QString> sampleResult(const QString& formula) {
    if (formula.trimmed().isEmpty()) {
        return std::nullopt;
    }
    // The order here is height, weight, age, while a, b, c in the formulas are height, age,
    // weight. The men's example gives 1286.9 - 376.5 - 103.84 - 309 = 497.56.
    const mainwindow::refdist::Patient sample{QStringLiteral("170"), QStringLiteral("59"),
                                              QStringLiteral("75")};
    const std::optional<double> value = mainwindow::refdist::userFormulaValue(formula, sample);
    if (!value) {
        return std::nullopt;
    }
    return mainwindow::cutAfterFirstDecimal(mainwindow::decimalText(*value));
}

std::array<QString, 2> checkLines(const QString& male, const QString& female) {
    const std::optional<QString> men = sampleResult(male);
    const std::optional<QString> women = sampleResult(female);
    if (men && women) {
        return {formulaResultLine(true, *men), formulaResultLine(false, *women)};
    }
    if (men) {
        return {formulaResultLine(true, *men), formulaErrorLine(false)};
    }
    if (women) {
        return {formulaResultLine(false, *women), formulaErrorLine(true)};
    }
    return {formulaErrorLine(true), formulaErrorLine(false)};
}

bool typedIntoFormula(int keyAscii) {
    // Character codes are compared: "5" (53) passes, "+" (43) does not.
    return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == '.' || keyAscii == ' ' ||
           keyAscii == platform::keys::kBackspace;
}

}  // namespace settings::formula
