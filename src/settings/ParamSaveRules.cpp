#include "settings/ParamSaveRules.h"

#include <QLocale>
#include <cmath>

#include "platform/Dora.h"
#include "store/TimeText.h"

namespace settings {

QString fixedText(const QString& text, int n) {
    return text.left(n).leftJustified(n, QLatin1Char(' '));
}

std::optional<qint16> integerOf(const QString& text) {
    bool ok = false;
    const double value = QLocale::c().toDouble(store::trimBlanks(text), &ok);
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    // The default rounding mode rounds halves to the even neighbour.
    const double whole = std::nearbyint(value);
    if (whole < -32768.0 || whole > 32767.0) {
        return std::nullopt;
    }
    return static_cast<qint16>(whole);
}

std::optional<qint16> narrowed(int value) {
    if (value < -32768 || value > 32767) {
        return std::nullopt;
    }
    return static_cast<qint16>(value);
}

std::optional<qint16> borgDisplayCode(int checkState) {
    switch (checkState) {
        case 0:
            return 10;
        case 1:
            return 100;
        case 2:
            return 1000;
        default:
            return std::nullopt;
    }
}

std::optional<QString> walkStartOffsetFor(const QString& preRestMinutes) {
    const std::optional<qint16> minutes = integerOf(preRestMinutes);
    if (!minutes) {
        return std::nullopt;
    }
    return platform::dora::Num2Time(*minutes * 60);
}

}  // namespace settings
