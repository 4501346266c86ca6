/*
 * Decides from the phase clock's caption whether a comment may be opened, and brings the
 * explanation text to its fixed record length.
 */
#include "device/PretestPanel.h"

namespace device {

namespace {
constexpr int kGuideLength = 2000;
}

bool commentRefused(const QString& phaseCaption) {
    const QString caption = phaseCaption.trimmed();
    const int minute = caption.indexOf(QStringLiteral("分"));
    if (minute < 0) {
        return false;
    }
    // Read as a whole number: its leading digits, 0 without any.
    const QString field = caption.mid(minute + 1, 2).trimmed();
    // Without a digit after 分 the seconds count as 0, which refuses unless より applies; 分58 with より
    // gives 58 and refuses, 54 does not.
    int digits = 0;
    while (digits < field.size() && field[digits].isDigit()) {
        ++digits;
    }
    const int seconds = field.left(digits).toInt();
    if (caption.contains(QStringLiteral("まで"))) {
        return seconds <= 5;
    }
    if (caption.contains(QStringLiteral("より"))) {
        return seconds >= 55 && seconds <= 59;
    }
    return seconds == 0;
}

QString pretestGuideField(const QString& text) {
    // Cut first, because leftJustified only pads.
    return text.left(kGuideLength).leftJustified(kGuideLength, u' ');
}

}  // namespace device
