/*
 * Decides which keys and texts a Borg box takes and where the focus goes next, working from its
 * arguments alone. The text checks all read numbers through readNumber, while inBlock, moveOn and
 * phaseCaption rest on the same box numbering and must change together.
 */
#include "common/BorgEntryRules.h"

#include <QRegularExpression>
#include <cmath>
#include <optional>

namespace borg {

namespace {

// A plain decimal such as "5", "0.", ".5" or "0.5"; none for anything else.
std::optional<double> readNumber(const QString& text) {
    // The pattern has no place for a sign or an exponent, so "-1" and "1e1" count as no number.
    static const QRegularExpression decimal(QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!decimal.match(text).hasMatch()) {
        return std::nullopt;
    }
    return text.toDouble();
}

bool roundedAbove(const QString& text, int top) {
    const std::optional<double> value = readNumber(text.trimmed());
    // Text that is no number counts as above. Halves go to the even neighbour: with a top of 10,
    // "10.5" becomes 10 and is not above.
    return !value || std::nearbyint(*value) > top;
}

QString minuteText(int minute) {
    return QStringLiteral(" %1 分").arg(minute);
}

}  // namespace

int scaleMax(int scaleSetting) {
    if (scaleSetting == 0) {
        return 10;
    }
    return scaleSetting == 1 ? 20 : 0;
}

bool keyPasses(int keyAscii) {
    return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == '.' || keyAscii == 8;
}

bool delayedRejects(const QString& text, int top) {
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        return false;
    }
    if (roundedAbove(t, top)) {
        return true;
    }
    // "0." has to pass, or "0.5" could not be typed; "5." and ".5" are refused here.
    return t.contains('.') && t != QStringLiteral("0.") && t != QStringLiteral("0.5");
}

bool keyDownRejects(const QString& text, int top) {
    return !text.trimmed().isEmpty() && roundedAbove(text, top);
}

EnterCheck enterCheck(const QString& text, const QString& focusText, int top) {
    QString t = text.trimmed();
    if (t.isEmpty()) {
        t = focusText.trimmed();
    }
    if (t.isEmpty()) {
        return {true, QStringLiteral("0")};
    }
    const std::optional<double> value = readNumber(t);
    // The value is compared unrounded, unlike in roundedAbove.
    if (t.size() > 3 || !value || *value > top) {
        return {false, QString()};
    }
    return {true, t};
}

bool inBlock(int box, const Blocks& blocks) {
    return (box >= 0 && box <= blocks.pre) || (box >= 25 && box <= blocks.walk + 24) ||
           (box >= 50 && box <= blocks.post + 49);
}

Move moveOn(int from, bool nextOpen, const Blocks& blocks) {
    if (nextOpen) {
        // With post 3 the recovery block ends at 52, so an open box 53 leads to the patient
        // fields.
        if (from + 1 >= blocks.post + 50) {
            return {0, Leave::ToPatient};
        }
        return {from + 1, Leave::None};
    }
    // The next box is closed, so the end of a block jumps to the next one: with pre 3, box 3 leads
    // to 25.
    if (from == blocks.pre) {
        return {25, Leave::None};
    }
    if (from == blocks.walk + 24) {
        return {50, Leave::None};
    }
    if (from == blocks.post + 49) {
        return {0, Leave::ToTestItems};
    }
    return {from, Leave::None};
}

PhaseCaption phaseCaption(int box, const Blocks& blocks) {
    if (box >= 0 && box <= blocks.pre) {
        return {QStringLiteral("歩行前安静"), minuteText(box)};
    }
    if (box >= 25 && box <= blocks.walk + 24) {
        // Box 25 is minute 1, whereas the pre-walk rest starts at minute 0.
        return {QStringLiteral("歩行テスト"), minuteText(box - 24)};
    }
    if (box >= 50 && box <= blocks.post + 49) {
        return {QStringLiteral("歩行後安静"), minuteText(box - 49)};
    }
    return {};
}

}  // namespace borg
