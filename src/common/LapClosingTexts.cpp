/*
 * Works out the lap page's closing texts from plain inputs and hands them back in result structs,
 * without touching a label itself. lapPassTable goes through the thirty entries and builds the
 * times, distances and running averages, whose captions have the form lapAverageHeading expects.
 * lapTitleTexts covers the titles and dates, with or without a comparison. In the optional results
 * an unset value means the label stays as it is, while an empty text means it is cleared.
 */
#include "common/LapClosingTexts.h"

#include <algorithm>

#include "common/FieldNumbers.h"
#include "common/LapTableRules.h"
#include "common/RefDistanceTable.h"
#include "platform/Dora.h"
#include "store/TimeText.h"

namespace graphs {

namespace {

// A past or shown test's date as the labels show it.
QString closingDate(const QString& date) {
    return refDistanceDate(store::trimBlanks(date));
}

QString closingCount(int shown, int tests) {
    return QStringLiteral(" ( %1 / %2 )").arg(shown).arg(tests);
}

QString closingSpeedTitle(int speedUnit) {
    return speedUnit != 0 ? QStringLiteral("分速・歩行推移グラフ")
                          : QStringLiteral("時速・歩行推移グラフ");
}

QString closingRefDate(const QString& shownDate) {
    return QStringLiteral("検査日 ： ") + closingDate(shownDate) +
           QStringLiteral(" ( REF データ )");
}

}  // namespace

LapPassResult lapPassTable(const LapPassInput& in) {
    LapPassResult r;
    r.lapDistance = in.lapDistance;
    const QString length = store::trimBlanks(in.lapLength);
    const std::optional<int> length16 = mainwindow::wholeNumber16(length);
    // Working copies, because what lapDistanceBox returns for one lap is the input for the next.
    // Once a stored distance has filled an empty box, for instance, later laps find the box filled
    // and leave it alone.
    QString walkDistance = in.walkDistance;
    QString box = in.distanceBox;
    double mmin = 0;
    double mminSum = 0;
    double kmhSum = 0;
    int remainderM = 0;
    for (int i = 0; i < 30; ++i) {
        const QString entry = store::trimBlanks(in.entries[std::size_t(i)]);
        int seconds = 0;
        if (!lapEntryEmpty(entry)) {
            // An entry that is no time counts as a lap without time, never as negative seconds.
            seconds = lapEntrySeconds(entry);
            r.lapSecTotal += seconds;
            // The divisor is the lap's position, not the number of entries so far: 60 seconds each
            // in laps 1 and 3 alone give 120 / 3 = 40 seconds. The speed averages below divide the
            // same way. Each lap overwrites the caption, so the last one written stands.
            r.averageLapTime = averageLapTimeText(r.lapSecTotal, i + 1);
            if (length16) {
                // With a length of 50 the third lap gives 150. If the length is no number, the
                // distance passed in stays in force.
                r.lapDistance = (i + 1) * *length16;
            }
            const LapDistanceBox next =
                lapDistanceBox(walkDistance, box, in.walkRemainder, r.lapDistance, remainderM);
            // Has to be compared before the working copy is replaced, and is then held: after the
            // first blanking both texts are equal again.
            r.walkDistanceBlanked = r.walkDistanceBlanked || next.walkDistance != walkDistance;
            walkDistance = next.walkDistance;
            remainderM = next.remainderM;
            if (next.box) {
                box = *next.box;
                r.distanceBox = box;
            }
        }
        r.lapSec[std::size_t(i)] = seconds;
        r.maxSec = std::max(r.maxSec, seconds);
        // A lap without time gets no captions and adds nothing to the speed sums, which also keeps
        // the division below away from zero.
        if (seconds <= 0) {
            continue;
        }
        // Only the last four characters of the length go into the caption, and the speed is worked
        // out from the number read back out of it.
        const QString lengthCaption =
            QStringLiteral("/ ") + (QStringLiteral("  ") + length).right(4) + QStringLiteral(" m");
        r.lengths[std::size_t(i)] = lengthCaption;
        if (const std::optional<int> metres = lapCaptionLength(lengthCaption)) {
            // The cast avoids a whole-number division. 50 metres in 60 seconds give 50 m/min, and
            // from that 3 km/h. The length is the same for all laps, so if its caption holds no
            // number, mmin remains 0 throughout.
            mmin = double(*metres) / seconds * 60;
            mminSum += mmin;
        }
        r.averageMmin = averageMminText(mminSum, i + 1);
        r.mmin[std::size_t(i)] = lapMminText(mmin);
        const double kmh = mmin * 60 / 1000;
        kmhSum += kmh;
        r.averageKmh = averageKmhText(kmhSum, i + 1);
        r.kmh[std::size_t(i)] = lapKmhText(kmh);
    }
    return r;
}

LapAverageHeading lapAverageHeading(const QString& averageLapTime, const QString& mminAverage,
                                    const QString& kmhAverage, int speedUnit) {
    LapAverageHeading h;
    h.averageSpeed = speedUnit != 0 ? mminAverage.trimmed() : kmhAverage.trimmed();
    h.copyToKmhLine = speedUnit == 0;
    // The bare heading, with no time behind it, is the sign that no lap had an entry. The speed
    // caption is then cut behind its colon, so that "平均 分速 ：32.5(m)" becomes "平均 分速 ：".
    h.noLap = averageLapTime == QStringLiteral("平均ラップタイム：");
    if (h.noLap) {
        const qsizetype colon = h.averageSpeed.indexOf(QStringLiteral("："));
        h.averageSpeed = h.averageSpeed.left(colon + 1).trimmed();
    }
    return h;
}

LapTitleTexts lapTitleTexts(const LapTitleInput& in) {
    int pastTests = 0;
    int latest = 0;
    for (int i = 1; i <= 30; ++i) {
        // Element 0 is the shown test, so counting starts at 1. pastTests ends as the last index
        // holding a date, gaps included, while latest is the newest day whatever the order of the
        // dates.
        const int day = platform::dora::JDate2Num(in.histDates[std::size_t(i)]);
        if (day != 0) {
            pastTests = i;
            latest = std::max(latest, day);
        }
    }
    LapTitleTexts t;
    int k = in.cmpIndex;
    if (in.cmpCount != 0) {
        if (in.displayMode != 0) {
            // With four past tests and index 2 the title ends in "( 2 / 5 )", as the shown test is
            // counted in the total.
            t.title = QStringLiteral("ラップタイム推移グラフ") +
                      closingCount(k == 11 ? 0 : k, pastTests + 1);
        } else {
            // In the speed display index 11 turns into 0 for the rest of the function and is
            // returned that way; in the lap-time display it stays 11 and takes the branches of its
            // own below.
            if (k == 11) {
                k = 0;
            }
            t.title = closingSpeedTitle(in.speedUnit) + closingCount(k, pastTests + 1);
        }
        // Written only while the shown test itself is selected; for other indexes the kept labels
        // go on holding its averages for comparison.
        if (k == 0) {
            t.keptLapTime = in.averageLapTime;
            t.keptSpeed = in.averageSpeed;
        }
        if (k == 11) {
            t.cmpNumber = QString();
            t.cmpDate = QString();
            // The range matches the 31 elements of histDates. An index outside it writes none of
            // these labels and no date line.
            t.clearAverages = true;
        } else if (k >= 0 && k <= 30) {
            const QString number = QString::number(k + 1);
            t.refHeading = QStringLiteral(" REF ：");
            t.cmpNumber = QStringLiteral("No_") + number + QStringLiteral(" ：");
            t.cmpDate = QStringLiteral("検査日 ： ") + closingDate(in.histDates[std::size_t(k)]) +
                        QStringLiteral(" ( No_") + number + QStringLiteral(" 選択データ)");
            t.refDate = closingRefDate(in.histDates[0]);
        }
    } else {
        if (in.dual == 1) {
            t.title = in.speedUnit != 0 ? QStringLiteral("ラップタイム・分速 推移グラフ")
                                        : QStringLiteral("ラップタイム・時速 推移グラフ");
        } else if (in.displayMode != 0) {
            t.title = QStringLiteral("ラップタイム推移グラフ");
        } else {
            t.title = closingSpeedTitle(in.speedUnit);
        }
        t.cmpDate = QString();
        t.refHeading = QString();
        t.refDate = closingRefDate(in.histDates[0]);
        t.keptLapTime = in.averageLapTime;
        t.keptSpeed = in.averageSpeed;
        t.cmpNumber = QString();
        t.clearAverages = true;
    }
    t.cmpIndex = k;

    // Runs with and without a comparison. Index 11 with refMode 0 spans from the header's date to
    // the newest past test; another valid index appends the date of that one test.
    const QString header = in.shownDateLine.trimmed();
    if (k == 11) {
        t.dateLine = in.refMode == 0 ? header + QStringLiteral(" ～ ") +
                                           closingDate(platform::dora::JNum2Date(latest))
                                     : header;
    } else if (k >= 0 && k <= 30) {
        t.dateLine = header + QStringLiteral(" - ") + closingDate(in.histDates[std::size_t(k)]);
    }
    return t;
}

std::vector<double> lapMinuteTickXs(int minutes) {
    std::vector<double> xs;
    for (int m = 0; m <= minutes; ++m) {
        // For 6 minutes, tick 3 lies at 20 + 3 * 1400 / 6 = 720. Zero minutes give a single tick
        // at 20 instead of a division by zero, and a negative count gives none.
        xs.push_back(minutes == 0 ? 20 : 20 + m * 1400.0 / minutes);
    }
    return xs;
}

std::vector<LapMinuteCaption> lapMinuteCaptions(int minutes) {
    std::vector<LapMinuteCaption> captions;
    for (int m = 0; m <= minutes; ++m) {
        // The captions spread over 960 of the 1000 units, so the last one still has 40 units for
        // its text. The text is padded to two characters, " 3" or "10", to keep the digits
        // aligned.
        captions.push_back({minutes == 0 ? 0 : m * (1000.0 - 40) / minutes,
                            (QStringLiteral("     ") + QString::number(m)).right(2)});
    }
    return captions;
}

std::array<QString, 3> lapStandardCaptions(const QString& lapTime, const QString& mmin,
                                           const QString& kmh) {
    return {QStringLiteral("標準ラップタイム ：") + store::trimBlanks(lapTime),
            QStringLiteral("標準 分速 ：") + store::trimBlanks(mmin) + QStringLiteral("(m)"),
            QStringLiteral("標準 時速 ：") + store::trimBlanks(kmh) + QStringLiteral("(Km)")};
}

}  // namespace graphs
