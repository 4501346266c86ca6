/*
 * Maps boxes to free items and back, filters typed keys by the kind of box, and on Enter shortens
 * the text and picks the next box. The functions keep no state.
 */
#include "common/TestItemRules.h"

#include "platform/KeyCodes.h"
#include "store/Cp932.h"
#include "store/TimeText.h"

namespace testitems {

namespace {

using platform::keys::kBackspace;

bool isDigit(int keyAscii) {
    return keyAscii >= '0' && keyAscii <= '9';
}

bool isBloodPressure(int box) {
    return box >= 0 && box <= 5;
}

bool isBloodGas(int box) {
    return box >= 10 && box <= 12;
}

}  // namespace

int freeItemOfBox(int box) {
    if (box >= 6 && box <= 9) {
        return box - 5;
    }
    if (box >= 13 && box <= 28) {
        return box - 8;
    }
    return 0;
}

int boxOfFreeItem(int item) {
    // The item is not checked: 4 gives box 9 and 5 gives box 13, but the 0 that freeItemOfBox
    // returns for other boxes would give box 5, a blood pressure box.
    return item <= 4 ? item + 5 : item + 8;
}

Keys boxKeys(int box, bool numericItem) {
    if (isBloodPressure(box)) {
        return Keys::Digits;
    }
    if (isBloodGas(box)) {
        return Keys::Decimal;
    }
    return numericItem ? Keys::Decimal : Keys::Any;
}

int lengthLimit(int box) {
    if (isBloodPressure(box)) {
        return 3;
    }
    return isBloodGas(box) ? 6 : 10;
}

bool keyPasses(Keys keys, int keyAscii, const QString& text) {
    if (keys == Keys::Any || keyAscii == kBackspace || isDigit(keyAscii)) {
        return true;
    }
    return keys == Keys::Decimal && keyAscii == '.' && !text.contains(u'.');
}

int nextBox(int box) {
    switch (box) {
        case 5:
            return 10;
        case 12:
            return kToDiagnosis;
        case 9:
            return 13;
        case 28:
            return 0;
        default:
            return box + 1;
    }
}

QString fitToByteLimit(const QString& text, int limit) {
    QString kept = store::trimBlanks(text);
    while (true) {
        // The trimmed text is measured but the untrimmed one is returned, and the emptiness test
        // ends the loop before chop could run on nothing.
        const QString trimmed = store::trimBlanks(kept);
        if (trimmed.isEmpty() || store::cp932::byteLength(trimmed) <= limit) {
            return kept;
        }
        // A surrogate pair goes as a whole, since cutting one unit would leave half a character.
        kept.chop(kept.size() >= 2 && kept.back().isLowSurrogate() ? 2 : 1);
    }
}

bool ageKeyPasses(int keyAscii) {
    return !((keyAscii >= 32 && keyAscii <= 47) || keyAscii > 57);
}

}  // namespace testitems
