/*
 * Reads the phase minutes of a file and of the settings from text, compares them phase by phase,
 * and packs minutes into a code.
 */
#include "live/RtWalkTime.h"

#include <QString>

namespace live {

std::array<std::optional<int>, 3> rtWalkMinutes(const RtWalkTimeTexts& texts) {
    std::array<std::optional<int>, 3> out;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        bool ok = false;
        // Reading as a 16-bit number means "3.5" and "40000" both count as no number.
        const int value = texts[i].trimmed().toShort(&ok);
        if (ok) {
            out[i] = value;
        }
    }
    return out;
}

bool rtWalkTimeDiffers(const RtWalkTimeTexts& setting, const RtWalkTimeTexts& file) {
    const auto a = rtWalkMinutes(setting);
    const auto b = rtWalkMinutes(file);
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!a[i] || !b[i] || *a[i] != *b[i]) {
            return true;
        }
    }
    return false;
}

QString rtWalkTimeCode(int pre, int walk, int post) {
    QString code;
    for (int minutes : {pre, walk, post}) {
        // The added zero matters only for one digit: 6 gives "06", while 12 goes through "012"
        // back to "12".
        code += (QStringLiteral("0") + QString::number(minutes)).right(2);
    }
    return code;
}

}  // namespace live
