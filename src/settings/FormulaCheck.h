#pragma once

#include <QString>
#include <array>
#include <optional>

// The user's reference-distance formulas as the parameter window's formula page edits and
// checks them.
namespace settings::formula {

// The reference equations by sex written with the keypad's symbols.
inline const QString kExampleMale = QStringLiteral("((7.57 × a) - (5.02 × b) - (1.76 × c)) - 309");
inline const QString kExampleFemale =
    QStringLiteral("((2.11 × a) - (5.78 × b) - (2.29 × c)) + 667");

inline const QString kCheckTitle = QStringLiteral(" 計算式 Ⅲ");
inline const QString kSampleLine =
    QStringLiteral("※ データ例 [ 身長 = 170cm、年齢 = 75歳、体重 = 59kg ] ");

// The formula worked out for the sample patient (170 cm, 75 years, 59 kg) by the same rule as
// the prediction, as text cut after the first decimal, never rounded ("497.56" gives "497.5");
// nothing when the formula is blank or gives no number.
std::optional<QString> sampleResult(const QString& formula);

// The first two lines of the check's message: the results come first, so a wrong men's
// formula beside a right women's one puts the women's result above the men's error.
std::array<QString, 2> checkLines(const QString& male, const QString& female);

// Whether a typed character may enter a formula box: digits, ".", the blank and Backspace.
// Letters, operators and brackets come from the keypad alone.
bool typedIntoFormula(int keyAscii);

}  // namespace settings::formula
