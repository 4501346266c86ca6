/*
 * Decides which Borg prompt cells open for the three phase lengths, converts chime choices to
 * counts and keeps scale wording within its limit. That limit is counted in code page 932 bytes,
 * not characters.
 */
#include "settings/BorgSettings.h"

#include "common/BorgInputBoxes.h"
#include "settings/ParamLoadRules_III_IV.h"
#include "store/Cp932.h"
#include "store/TimeText.h"

namespace settings {

BorgPromptCells borgPromptCells(const QString& preRest, const QString& walk,
                                const QString& postRest) {
    // A closed phase opens nothing: a length of -1 leaves the rest and 0 the other blocks shut.
    std::array<int, 3> lengths = {-1, 0, 0};
    const QString* texts[3] = {&preRest, &walk, &postRest};
    BorgPromptCells cells;
    cells.complete = true;
    for (int phase = 0; phase < 3; ++phase) {
        const std::optional<int> minutes = analysis::phaseMinutes(*texts[phase]);
        // For "3", "x", "5" the lengths stay 3, 0, 0: the last phase is not read.
        if (!minutes) {
            cells.complete = false;
            break;
        }
        lengths[phase] = *minutes;
    }
    cells.open = analysis::openBorgBoxes(lengths[0], lengths[1], lengths[2]);
    return cells;
}

std::optional<int> chimeCount(const QString& text) {
    const QString shown = store::trimBlanks(text);
    // Compares with chimeText's own wording, so a new count must be added here to be recognised.
    for (const int count : {0, 1, 2, 3, 4, 5, 6, 7, 8, 3600}) {
        if (chimeText(count) == shown) {
            return count;
        }
    }
    return std::nullopt;
}

bool wordingFits(const QString& text) {
    const QString kept = store::trimBlanks(text);
    return kept.isEmpty() || store::cp932::byteLength(kept) <= kBorgWordingBytes;
}

QString wordingCutByOne(const QString& text) {
    QString kept = store::trimBlanks(text);
    // A surrogate pair goes as a whole, and the size test keeps back() off an empty string.
    kept.chop(kept.size() >= 2 && kept.back().isLowSurrogate() ? 2 : 1);
    // The cut can leave a blank at the end, so the text is trimmed again.
    return store::trimBlanks(kept);
}

QString confirmedWording(const QString& text) {
    return store::cp932::fitText(text, kBorgWordingBytes);
}

const QStringList& defaultBorgWording() {
    // Built once at the first call, so the returned reference stays valid for later callers.
    static const QStringList words = {
        QStringLiteral("なにも感じない"), QStringLiteral("ひじょうに弱い"),
        QStringLiteral("かなり弱い"),     QStringLiteral("弱い"),
        QStringLiteral("ちょうどよい"),   QStringLiteral("ややきつい"),
        QStringLiteral("きつい"),         QStringLiteral("きつい"),
        QStringLiteral("かなりきつい"),   QStringLiteral("かなりきつい"),
        QStringLiteral("かなりきつい"),   QStringLiteral("ひじょうに強い"),
    };
    return words;
}

}  // namespace settings
