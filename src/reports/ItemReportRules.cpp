/*
 * Works out texts and test numbers from the arguments alone, without reading any window. Compared
 * tests count from 1 in the lists but are numbered from 2, which is why 1 is added to an index
 * throughout.
 */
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
    // The flow goes back as passed; the trimmed copy serves only the test above.
    return {QStringLiteral("酸素使用( L/min)："), flow};
}

QString walkStopText(const QString& caption) {
    const QString t = store::trimBlanks(caption);
    return t.isEmpty() ? QStringLiteral("歩行中止タイム：_________") : t;
}

int comparedTestNumber(int lapCmpIndex, int loadIndex) {
    // A choice of 4 gives 5; a choice of 11 with load index 2 gives 3.
    return lapCmpIndex == kNoLapChoice ? loadIndex + 1 : lapCmpIndex + 1;
}

std::optional<int> loadedTestNumber(const QString& loadedDate, int lapCmpIndex,
                                    const std::vector<QString>& comparedDates) {
    const int count = int(comparedDates.size());
    if (loadedDate.isEmpty()) {
        return std::nullopt;
    }
    // The choice is tried first because dates can repeat: with dates A, B, A and A loaded, choice
    // 3 gives 4, while the search below would give 2.
    if (lapCmpIndex >= 1 && lapCmpIndex <= count &&
        comparedDates[std::size_t(lapCmpIndex - 1)] == loadedDate) {
        return lapCmpIndex + 1;
    }
    for (int k = 1; k <= count; ++k) {
        if (comparedDates[std::size_t(k - 1)] == loadedDate) {
            return k + 1;
        }
    }
    return std::nullopt;
}

QString comparedNoteText(int number) {
    return QStringLiteral("薄色  =  No_") + QString::number(number) +
           QStringLiteral("  比較データ");
}

}  // namespace reports
