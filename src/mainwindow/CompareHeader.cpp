/*
 * Turns the values of one past test's record into the captions, marks and positions that a
 * comparison shows. The functions work from their arguments and return their result; markPastRests
 * instead overwrites samples in the caller's series. Positions are counted in samples from the
 * start of the window: pastBorgSlots yields them, and pastChestSpan and pastLegsSpan give the
 * reach of a mark around them for the window's length.
 */
#include "mainwindow/CompareHeader.h"

#include <cmath>

#include "common/FieldNumbers.h"
#include "common/Module1_Time.h"
#include "common/RefDistance.h"
#include "common/TestDataCheck.h"
#include "store/TestFileNames.h"

namespace mainwindow::cmpheader {

namespace {

// Stands in captions only; the report texts of a PastReference stay empty when there is no value.
const QString kNoValue = QStringLiteral("___");
constexpr int kRestMark = 355;
constexpr int kRestEntries = 10;

QString orNoValue(const QString& text) {
    return text.isEmpty() ? kNoValue : text;
}

}  // namespace

QString pastRecordPath(const QString& folder, const QString& name, double key) {
    return store::recordFilePath(folder,
                                 store::testBaseName(trimBlanks(name), store::fileKeyDigits(key)));
}

// The pieces are cut by position, characters 0 to 3, 5 to 6 and 8 to 9, so the separators are
// skipped whatever they are.
QString pastDateCaption(const QString& testDate) {
    const QString d = trimBlanks(testDate);
    return QStringLiteral("検査日：") + d.mid(0, 4) + QStringLiteral("年") + d.mid(5, 2) +
           QStringLiteral("月") + d.mid(8, 2) + QStringLiteral("日");
}

void markPastRests(const store::Test_Record& record, std::vector<int>& series) {
    // Entries are counted from 1, and the cap keeps a larger stored count from reaching past entry
    // 10.
    const int rests = std::min<int>(record.Rest_Marker_Count, kRestEntries);
    for (int i = 1; i <= rests; ++i) {
        const qint64 start = record.Rest_Marker_Start[std::size_t(i)];
        if (start == 0) {
            return;
        }
        const qint64 end = record.Rest_Marker_End[std::size_t(i)];
        // The end sample belongs to the rest: start 5 and end 8 in a series of 7 samples marks 5
        // and 6. A negative start begins at 0.
        for (qint64 j = std::max<qint64>(start, 0); j <= end && j < qint64(series.size()); ++j) {
            series[std::size_t(j)] = kRestMark;
        }
    }
}

std::optional<PastReference> pastReference(const store::Test_Record& record,
                                           const PastReferenceSettings& settings) {
    const QString distance = trimBlanks(record.Walk_Distance);
    // Tested before the formula, so a record without a distance blanks the captions even when its
    // formula is unknown.
    if (distance.isEmpty()) {
        return PastReference{kNoValue, kNoValue, kNoValue, {}, {}};
    }
    if (!refdist::knownFormula(record.Ref_Distance_Formula)) {
        return std::nullopt;
    }
    // The past test's own values and formula; the user's formula is the one set now.
    const refdist::Patient patient{record.Height, record.Weight, record.Age, record.Sex == 0};
    const refdist::Settings formula{record.Ref_Distance_Formula, record.Show_Ref_Distance,
                                    settings.walkMinutes, settings.maleFormula,
                                    settings.femaleFormula};
    PastReference out{distance, kNoValue, kNoValue, {}, {}};
    if (!refdist::canPredict(patient, formula)) {
        return out;
    }
    const std::optional<double> predicted = refdist::predict(patient, formula);
    if (!predicted) {
        return out;
    }
    out.reference = refdist::comparedDistance(*predicted);
    // The rate needs the bare distance, so it is taken before the spread text is appended to the
    // reference below.
    out.achievement = refdist::achievementRate(distance, out.reference, true);
    if (record.Ref_Distance_Formula == refdist::ByHeight) {
        out.reference += refdist::kByHeightSpread;
    }
    out.referenceCaption = orNoValue(out.reference);
    out.achievementCaption = orNoValue(out.achievement);
    return out;
}

QString pastDurationText(int seconds) {
    const QString text = Module1::Sec_To_HMS(seconds, 0);
    // Drops the four characters "00時間": 385 seconds, "00時間06分25秒", becomes "06分25秒".
    return text.startsWith(QStringLiteral("00")) ? text.mid(4, 20) : text;
}

int pastWindowLength(int preMinutes, int walkMinutes, int postMinutes, int interval) {
    if (interval <= 0) {
        return 0;
    }
    // Rounded once, on the sum: 3, 6 and 3 minutes at 7 seconds give 102.86, so 103 samples, where
    // rounding each minute to 9 would give 108.
    const double perMinute = 60.0 / interval;
    return int(
        std::nearbyint(preMinutes * perMinute + walkMinutes * perMinute + postMinutes * perMinute));
}

// Slots 0 to 24 belong to the pre-walk rest, 25 to 49 to the walk and 50 to 74 to the recovery;
// the caps keep a long phase out of the next one's slots.
std::vector<PastBorgSlot> pastBorgSlots(const PastBorgInputs& in) {
    std::vector<PastBorgSlot> marks;
    if (in.interval <= 0) {
        return marks;
    }
    const int m = int(std::nearbyint(60.0 / in.interval));
    for (int i = 0; i <= std::min(in.preRestSteps, 24); ++i) {
        // At 5 seconds per sample m is 12; a shortfall of 20 drops slots 0 and 1 and keeps slot 2
        // at 24.
        if (i * m >= in.preRestShortfall) {
            marks.push_back({i, i * m, m});
        }
    }
    for (int i = 25; i <= std::min(24 + in.walkSteps, 49); ++i) {
        marks.push_back({i, (i - 24) * m + in.preRestSamples, m});
    }
    const std::optional<double> walk = readNumber(in.walkMinutes);
    // Without a readable walk time the recovery has no starting point, so just the marks found so
    // far are returned.
    if (!walk || in.postRestSteps <= 0) {
        return marks;
    }
    const double perStep = double(in.postRestSamples) / in.postRestSteps;
    for (int i = 50; i <= std::min(49 + in.postRestSteps, 74); ++i) {
        // With 36 recovery samples in 3 steps and a shortfall of 10, the limit is 26: steps at 12
        // and 24 stay, 36 is left out.
        if (perStep * (i - 49) > in.postRestSamples - in.tailShortfall) {
            continue;
        }
        const double p = *walk * 60 / in.interval + in.preRestSamples + (i - 49) * m;
        marks.push_back({i, int(std::nearbyint(p)), m});
    }
    return marks;
}

// 720 samples give 4 on both sides; 100 give 0.05 before and 1 after; 90 give 0.045 and 1.8.
MarkSpan pastChestSpan(int windowLength) {
    const double n = windowLength;
    if (windowLength > 105) {
        return {n / 180, n / 180};
    }
    return {n / 2000, windowLength >= 91 ? n / 100 : n / 50};
}

// At 720 samples an equal legs mark reaches 2.4 instead of 4. From 91 to 105 samples equalsChest
// makes no difference.
MarkSpan pastLegsSpan(int windowLength, bool equalsChest) {
    const double n = windowLength;
    if (windowLength > 105) {
        return equalsChest ? MarkSpan{n / 300, n / 300} : MarkSpan{n / 180, n / 180};
    }
    if (windowLength >= 91) {
        return {n / 100, n / 100};
    }
    return {n / 50, equalsChest ? n / 100 : n / 50};
}

}  // namespace mainwindow::cmpheader
