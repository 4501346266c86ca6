/*
 * Decides which keys the smoking and grade boxes accept and keeps the diagnosis collection in step
 * with its field, all without state.
 */
#include "patients/TestDataFieldRules.h"

#include "platform/KeyCodes.h"
#include "store/TimeText.h"

namespace patients::testdata {

namespace {

using platform::keys::kBackspace;
using store::trimBlanks;
constexpr int kFirstNumeral = 0x2160;  // Ⅰ
constexpr int kLastNumeral = 0x2163;   // Ⅳ

QString withoutLeadingBlanks(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' ')) {
        ++i;
    }
    return text.mid(i);
}

}  // namespace

bool smokingKeyPasses(int keyAscii) {
    return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == kBackspace;
}

bool gradeKeyPasses(int box, int keyAscii) {
    if (box == 0) {
        return (keyAscii >= '1' && keyAscii <= '5') || keyAscii == kBackspace;
    }
    return keyAscii >= kFirstNumeral && keyAscii <= kLastNumeral;
}

DiagnosisText diagnosisPicked(const QString& collected, const QString& name) {
    // From an empty collection "A" gives "  A", shown as "A"; adding "B" gives "  A  B", shown as
    // "A  B".
    const QString joined = collected + QStringLiteral("  ") + trimBlanks(name);
    return {joined, withoutLeadingBlanks(joined)};
}

std::optional<QString> diagnosisTyped(const QString& fieldText, const QString& collected) {
    const QString typed = trimBlanks(fieldText);
    // Both sides are trimmed because the collection can carry leading blanks that the field does
    // not show; compared raw, an untouched text would count as edited.
    if (typed == trimBlanks(collected)) {
        return std::nullopt;
    }
    return typed + QStringLiteral("  ");
}

}  // namespace patients::testdata
