#pragma once

#include <QString>
#include <optional>

// The reference (predicted) six-minute walking distance of a patient and the achievement rate
// of the distance walked, as the main window shows them.
namespace mainwindow::refdist {

// The formula a test carries: 0 "計算式 Ⅱ", the reference equations by sex of the American
// Thoracic Society's guideline; 1 "計算式 Ⅰ", one equation scaled by the height; 2 "計算式 Ⅲ",
// the user's own formula for each sex.
enum Formula { BySex = 0, ByHeight = 1, User = 2 };

// Formula Ⅰ is shown with its spread.
inline const QString kByHeightSpread = QStringLiteral("±82");

struct Patient {
    QString height;  // cm
    QString weight;  // kg
    QString age;     // whole years
    bool male = true;
};

struct Settings {
    int formula = BySex;
    int showRefDistance = 0;
    QString walkMinutes;
    QString maleFormula;
    QString femaleFormula;
};

bool knownFormula(int formula);

// A prediction is made for a six-minute walk, with the display switched on, and height, weight
// and age all given.
bool canPredict(const Patient& patient, const Settings& settings);

// The user's formula with the patient's values put in: "×" and "÷" become "*" and "/", every
// "a" or "A" the height, "b" or "B" the age, "c" or "C" the weight, wherever they stand.
QString userFormulaText(const QString& formula, const Patient& patient);

// The user's formula worked out for the patient; nothing when it gives no number. The
// prediction and the check on the parameter window's formula page both go through it.
std::optional<double> userFormulaValue(const QString& formula, const Patient& patient);

// The predicted distance in metres; nothing when a value is no number or the user's formula
// gives no number.
std::optional<double> predict(const Patient& patient, const Settings& settings);

// The predicted distance as the label shows it: rounded to two decimals, then cut after the
// first (497.56 gives 497.5).
QString shownDistance(double predicted);

// The predicted distance as the comparison with a past test shows it: its plain number text
// cut after the first decimal (544.75 gives 544.7, 866 stays 866).
QString comparedDistance(double predicted);

// Walked distance as a percentage of the shown prediction, cut after the first decimal. With
// `wholeDistance` the distance counts as a 16-bit whole number (halves to even). Empty when the
// distance is no number (or no such whole number) or the prediction is 0.
QString achievementRate(const QString& walkDistance, const QString& shown, bool wholeDistance);

// The rate the main window shows: only under formula Ⅰ is the distance taken whole.
QString achievement(const QString& walkDistance, const QString& shown, int formula);

}  // namespace mainwindow::refdist
