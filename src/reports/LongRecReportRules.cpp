/*
 * Small text, colour and count conversions between the long-recording window and its printed
 * reports. Each function works on its arguments alone and keeps no state.
 */
#include "reports/LongRecReportRules.h"

#include <QRegularExpression>

#include <algorithm>

#include "platform/Colors.h"

namespace reports::longrecreport {

namespace {
constexpr int kLongRecBelowLength = 5;
constexpr int kLongRecHourPanels = 37;
const QString kLongRecColon = QStringLiteral("：");
}  // namespace

QString belowCaption(const QString& caption) {
    static const QRegularExpression kReferenceSign(QStringLiteral("[<≦]"));
    // indexOf gives -1 without a sign, so the + 1 starts at the first character. In "SpO2 ≦  90"
    // the sign is at 5, the cut starts at 6 and trimming leaves "90".
    const int from = caption.indexOf(kReferenceSign) + 1;
    return caption.mid(from, kLongRecBelowLength).trimmed() + kLongRecColon;
}

QString withColon(const QString& caption) {
    return caption.trimmed() + kLongRecColon;
}

QString bracketed(const QString& caption) {
    return QStringLiteral("( ") + caption.trimmed() + QStringLiteral(" )");
}

QString longestDeclineClock(const QString& caption) {
    const QString t = caption.trimmed();
    return t.isEmpty() ? QStringLiteral("00:00:00") : t;
}

std::uint32_t countCellBack(std::uint32_t windowBack) {
    return windowBack == platform::syscolor::kButtonFace ? platform::colour::kWhite : windowBack;
}

int hourBandsPrinted(int lastPanel) {
    // The panel index counts from 0: -1 prints no band, 0 prints one, and 36 or more prints 37.
    return std::clamp(lastPanel + 1, 0, kLongRecHourPanels);
}

}  // namespace reports::longrecreport
