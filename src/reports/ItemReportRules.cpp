#include "reports/ItemReportRules.h"

#include "store/TimeText.h"

namespace reports {

namespace {
constexpr int kNoLapChoice = 11;
}

QString headerValueFromSixth(const QString& caption) {
    return store::trimBlanks(store::trimBlanks(caption).mid(5, 12));
}

OxygenTexts oxygenTexts(const QString& flow) {
    const QString f = store::trimBlanks(flow);
    const bool none = f.isEmpty() || f.count(QLatin1Char('_')) == f.size();
    if (none) {
        return {QStringLiteral("酸素なし( L/min)："), QStringLiteral("_____")};
    }
    return {QStringLiteral("酸素使用( L/min)："), flow};
}

QString walkStopText(const QString& caption) {
    const QString t = store::trimBlanks(caption);
    return t.isEmpty() ? QStringLiteral("歩行中止タイム：_________") : t;
}

int comparedTestNumber(int lapCmpIndex, int loadIndex) {
    return lapCmpIndex == kNoLapChoice ? loadIndex + 1 : lapCmpIndex + 1;
}

QString comparedNoteText(int number) {
    return QStringLiteral("薄色  =  No_") + QString::number(number) +
           QStringLiteral("  比較データ");
}

}  // namespace reports
