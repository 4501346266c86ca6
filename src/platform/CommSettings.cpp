/*
 * Reads a serial line description field by field, and gives up at the first field that does not
 * fit, so a caller gets complete settings or none.
 */
#include "platform/CommSettings.h"

#include <QStringList>

namespace platform {

std::optional<CommSettings> CommSettings::parse(const QString& text) {
    const QStringList fields = text.split(QLatin1Char(','));
    // Empty fields count: "9600,N,8," splits into four and fails later, at the stop bits.
    if (fields.size() != 4) {
        return std::nullopt;
    }
    CommSettings settings;

    bool ok = false;
    settings.baud = fields[0].trimmed().toInt(&ok);
    if (!ok || settings.baud <= 0) {
        return std::nullopt;
    }

    // Upper-cased first, so "n" is taken as "N".
    const QString parity = fields[1].trimmed().toUpper();
    if (parity == QLatin1String("N")) {
        settings.parity = Parity::None;
    } else if (parity == QLatin1String("E")) {
        settings.parity = Parity::Even;
    } else if (parity == QLatin1String("O")) {
        settings.parity = Parity::Odd;
    } else if (parity == QLatin1String("M")) {
        settings.parity = Parity::Mark;
    } else if (parity == QLatin1String("S")) {
        settings.parity = Parity::Space;
    } else {
        return std::nullopt;
    }

    settings.dataBits = fields[2].trimmed().toInt(&ok);
    // After a failed conversion the number is 0, so ok is tested along with the range 5 to 8.
    if (!ok || settings.dataBits < 5 || settings.dataBits > 8) {
        return std::nullopt;
    }

    // Compared as text, not as a number: "1.50" or "2.0" is refused.
    const QString stop = fields[3].trimmed();
    if (stop == QLatin1String("1")) {
        settings.stopBits = StopBits::One;
    } else if (stop == QLatin1String("1.5")) {
        settings.stopBits = StopBits::OneAndHalf;
    } else if (stop == QLatin1String("2")) {
        settings.stopBits = StopBits::Two;
    } else {
        return std::nullopt;
    }
    return settings;
}

}  // namespace platform
