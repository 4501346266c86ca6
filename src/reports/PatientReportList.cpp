/*
 * Computes the cells of the patient report's sixteen-row data list from texts already printed or
 * entered. patientListCells first works out the rows that depend on the graph or a comparison,
 * then blanks those that do not apply, and last fills the rows that hold regardless. The helpers
 * read figures out of text and skip what they cannot read, so a bad cell does not stop the list.
 * Nothing is kept between calls.
 */
#include "PatientReportList.h"

#include <cmath>
#include <limits>

namespace reports {

namespace {

// These marks must match the printed placeholders character for character, since they are compared
// with the cells to tell a missing figure, date or rest.
const QString kListNoFigure = QStringLiteral("___");
const QString kListNoDate = QStringLiteral("________________");
const QString kListNoRest = QStringLiteral("_________");
const QString kListMale = QStringLiteral("男性");

// The minimum starts above every score a row can hold, so a real minimum always replaces it:
// the Borg rows take both the 10-point and the 20-point scale.
constexpr double kListSpo2Start = 100;
constexpr double kListPulseStart = 350;
constexpr double kListBorgStart = 21;

// Swaps the short placeholder for the list's longer one; other texts, an empty one included, pass
// unchanged.
QString listCopy(const QString& cell) {
    return cell == kListNoFigure ? kListBlank : cell;
}

int listRestSeconds(const QString& length) {
    const QString s = length.trimmed();
    bool minutesOk = false;
    bool secondsOk = false;
    // The digits are taken by position, skipping the character at index 2: "05分30秒" gives 5 and
    // 30, so 330 seconds. "5分30秒" gives "5分" as its minutes, which is no number, and counts 0.
    const int minutes = s.mid(0, 2).trimmed().toInt(&minutesOk);
    const int seconds = s.mid(3, 2).trimmed().toInt(&secondsOk);
    // A length that is no time adds nothing.
    return minutesOk && secondsOk ? minutes * 60 + seconds : 0;
}

struct ListRange {
    double max = 0;
    double min = 0;
};

// Joins the highest of the maxima and the lowest of the minima: maxima 97, 98, 96 and minima 95,
// 88, 93 give " 98/ 88". Unreadable cells are passed over.
QString listPair(const std::array<QString, 3>& maxima, const std::array<QString, 3>& minima,
                 double start, bool borg, bool rowOff) {
    ListRange r{0, start};
    for (const QString& text : maxima) {
        if (const auto v = listFigure(text, borg); v && *v > r.max) {
            r.max = *v;
        }
    }
    for (const QString& text : minima) {
        if (const auto v = listFigure(text, borg); v && *v < r.min) {
            r.min = *v;
        }
    }
    // Both values still at their start means no figure was taken. Borg scores that are all 0 still
    // print " 0/ 0", because the minimum has then moved from 21 to 0.
    if ((r.max == 0 && r.min == start) || rowOff) {
        return kListBlank;
    }
    return listNumber(r.max) + QLatin1Char('/') + listNumber(r.min);
}

std::array<QString, 3> listPrevious(const PatientListSource& s, std::array<int, 3> cells) {
    std::array<QString, 3> out;
    for (int i = 0; i < 3; ++i) {
        // A cell missing from the map becomes an empty text, which listFigure rejects, so it has
        // no part in the maximum or minimum.
        const auto it = s.previousResults.find(cells[i]);
        out[i] = it == s.previousResults.end() ? QString() : it->second;
    }
    return out;
}

QString listPressure(const QString& sys, const QString& dia) {
    // The systolic text alone decides whether the row prints.
    if (sys.trimmed().isEmpty()) {
        return kListBlank;
    }
    return sys.trimmed() + QLatin1Char('/') + dia.trimmed();
}

QString listLastChar(const QString& text) {
    const QString t = text.trimmed();
    return t.isEmpty() ? kListBlank : t.right(1);
}

QString listFirstChar(const QString& text) {
    const QString t = text.trimmed();
    return t.isEmpty() ? kListBlank : t.left(1);
}

}  // namespace

std::optional<double> listFigure(const QString& text, bool keepHalves) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) {
        return std::nullopt;
    }
    // Doubling before rounding keeps halves: 3.3 becomes 6.6, then 7, then 3.5. Without halves,
    // 2.5 becomes 2 and 3.5 becomes 4 in the default rounding mode. The range test follows, so it
    // judges the rounded value.
    const double n = keepHalves ? std::round(v * 2) / 2 : std::nearbyint(v);
    if (n < std::numeric_limits<qint16>::min() || n > std::numeric_limits<qint16>::max()) {
        return std::nullopt;
    }
    return n;
}

QString listNumber(double n) {
    return (n < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(std::abs(n));
}

QString restTotalText(const QStringList& lengths) {
    int total = 0;
    for (const QString& length : lengths) {
        total += listRestSeconds(length);
    }
    // A total of 3725 seconds is 62 minutes and 5 seconds and prints "02:05".
    return QStringLiteral("%1:%2")
        .arg((total / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(total % 60, 2, 10, QLatin1Char('0'));
}

PatientListCells patientListCells(const PatientListSource& s) {
    PatientListCells c;
    // The standard column starts blank because only rows 1, 3 and 4 can receive a value below.
    c.standard.fill(kListBlank);
    const auto& now = s.distance[0];
    const auto& prev = s.distance[1];
    // Rows 1 to 4: distance, achievement and the two speeds.
    const std::array<int, 4> column{1, 3, 4, 5};
    // The column list leaves out index 2, the reference distance, which goes to the standard
    // column instead.
    for (int row = 0; row < 4; ++row) {
        c.value[row] = listCopy(now[column[row]]);
        c.previous[row] = listCopy(prev[column[row]]);
    }
    c.standard[0] = listCopy(now[2]);
    const bool male = s.sex == kListMale;
    // A standard speed prints as soon as either test has that speed. A sex text other than "男性",
    // even an empty one, selects the female value.
    if (now[4] != kListNoFigure || prev[4] != kListNoFigure) {
        c.standard[2] = male ? s.stdMminMale : s.stdMminFemale;
    }
    if (now[5] != kListNoFigure || prev[5] != kListNoFigure) {
        c.standard[3] = male ? s.stdKmhMale : s.stdKmhFemale;
    }

    // Rows 5 and 6: the rests.
    const bool timing = s.restTimingOff == 0;
    const bool noPrevious = prev[0] == kListNoDate;
    int n = 0;
    // The shown test marks an unused rest with underscores, the compared test with an empty text,
    // hence two different checks.
    for (const QString& start : s.restStart) {
        n += start.trimmed() != kListNoRest ? 1 : 0;
    }
    int m = 0;
    for (const QString& start : s.cmpRestStart) {
        m += start.trimmed().isEmpty() ? 0 : 1;
    }
    QStringList lengths;
    // The count serves as the end index, so the rests must fill their five places from the front
    // without gaps.
    for (int k = 0; k < n; ++k) {
        lengths << s.restLength[k];
    }
    QStringList cmpLengths;
    for (int k = 0; k < m; ++k) {
        cmpLengths << s.cmpRestLength[k];
    }
    c.value[4] = timing ? listNumber(n) : kListBlank;
    c.previous[4] = timing && !noPrevious ? listNumber(m) : kListBlank;
    c.value[5] = timing ? restTotalText(lengths) : kListBlank;
    c.previous[5] = timing && !noPrevious ? restTotalText(cmpLengths) : kListBlank;

    // Rows 7 to 10: maximum and minimum over the three phases.
    const auto& r = s.results;
    // In the results table each even row holds maxima and the odd row after it the matching
    // minima. For the previous test the same pairs are picked by cell number, in the order of the
    // phases.
    c.value[6] = listPair(r[0], r[1], kListSpo2Start, false, false);
    c.previous[6] = listPair(listPrevious(s, {49, 57, 65}), listPrevious(s, {50, 58, 67}),
                             kListSpo2Start, false, false);
    c.value[7] = listPair(r[2], r[3], kListPulseStart, false, false);
    c.previous[7] = listPair(listPrevious(s, {56, 61, 69}), listPrevious(s, {55, 62, 71}),
                             kListPulseStart, false, false);
    // Mode 1 switches a Borg row off for both tests, whatever scores they hold.
    const bool chestOff = s.borgChestMode == 1;
    const bool legsOff = s.borgLegsMode == 1;
    c.value[8] = listPair(r[4], r[5], kListBorgStart, true, chestOff);
    c.previous[8] = listPair(listPrevious(s, {74, 76, 78}), listPrevious(s, {73, 75, 77}),
                             kListBorgStart, true, chestOff);
    c.value[9] = listPair(r[6], r[7], kListBorgStart, true, legsOff);
    c.previous[9] = listPair(listPrevious(s, {113, 116, 120}), listPrevious(s, {114, 118, 122}),
                             kListBorgStart, true, legsOff);

    // Rows 11 and 12: recovery times.
    const auto previousCell = [&s](int cell) {
        const auto it = s.previousResults.find(cell);
        return it == s.previousResults.end() ? QString() : it->second.trimmed();
    };
    const auto recovery = [](const QString& cell) {
        const QString t = cell.trimmed();
        return t.isEmpty() ? kListBlank : t;
    };
    c.value[10] = recovery(s.spo2Recovery);
    c.value[11] = recovery(s.pulseRecovery);
    // Cells 82 and 83 only decide whether a previous recovery time prints; its text comes from
    // cells 79 and 80.
    c.previous[10] = previousCell(82).isEmpty() ? kListBlank : previousCell(79);
    c.previous[11] = previousCell(83).isEmpty() ? kListBlank : previousCell(80);

    // Without a compared test or a walk graph the previous column loses rows 1 to 12, so this has
    // to run after they are filled.
    if (s.cmpCount == 0 || s.walkGraphMade == 0) {
        for (int row = 0; row < 12; ++row) {
            c.previous[row] = kListBlank;
        }
    }
    // Without a graph rows 5 to 12 are blanked, but the distance and speed rows keep the shown
    // test's values.
    if (s.walkGraphMade == 0) {
        c.clearRestList = true;
        for (int row = 4; row < 12; ++row) {
            c.value[row] = kListBlank;
        }
    }

    // Rows 13 to 16: MRC, GOLD and blood pressure, whatever the comparison state.
    c.value[12] = listLastChar(s.mrc);
    // MRC keeps the last character of its entry and GOLD the first.
    c.previous[12] = listLastChar(s.cmpMrc);
    c.value[13] = listFirstChar(s.gold);
    c.previous[13] = listFirstChar(s.cmpGold);
    c.value[14] = listPressure(s.bpSysBefore, s.bpDiaBefore);
    c.previous[14] = listPressure(s.cmpBpSysBefore, s.cmpBpDiaBefore);
    c.value[15] = listPressure(s.bpSysAfter, s.bpDiaAfter);
    c.previous[15] = listPressure(s.cmpBpSysAfter, s.cmpBpDiaAfter);
    return c;
}

}  // namespace reports
