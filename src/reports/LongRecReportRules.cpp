#include "reports/LongRecReportRules.h"

#include <algorithm>

#include "platform/Colors.h"
#include "store/TimeText.h"

namespace reports::longrecreport {

namespace {
constexpr int kLongRecBelowLength = 5;
constexpr int kLongRecHourPanels = 37;
const QString kLongRecColon = QStringLiteral("：");
}  // namespace

QString belowCaption(const QString& caption) {
    const int from = caption.indexOf(QLatin1Char('<')) + 1;
    return store::trimBlanks(caption.mid(from, kLongRecBelowLength)) + kLongRecColon;
}

QString withColon(const QString& caption) {
    return store::trimBlanks(caption) + kLongRecColon;
}

QString bracketed(const QString& caption) {
    return QStringLiteral("( ") + store::trimBlanks(caption) + QStringLiteral(" )");
}

QString longestDeclineClock(const QString& caption) {
    const QString t = store::trimBlanks(caption);
    return t.isEmpty() ? QStringLiteral("00:00:00") : t;
}

std::uint32_t countCellBack(std::uint32_t windowBack) {
    return windowBack == platform::syscolor::kButtonFace ? platform::colour::kWhite : windowBack;
}

int hourBandsPrinted(int lastPanel) {
    return std::clamp(lastPanel + 1, 0, kLongRecHourPanels);
}

}  // namespace reports::longrecreport
