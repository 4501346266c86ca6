/*
 * Builds the result captions of the area page from the walk and recovery sums. Each share is a
 * percentage of the two sums together, rounded on its decimal digits by areaPercentText. The three
 * band rows are cumulative, each holding its own band and the shallower ones.
 */
#include "graphs/AreaResultTexts.h"

#include "common/FieldNumbers.h"

namespace graphs {

namespace {

const QString kAreaPercentSign = QStringLiteral(" %");

QString areaWholeText(double area) {
    return mainwindow::decimalText(area);
}

}  // namespace

QString areaPercentText(double share) {
    // Work on the digits of the 15-digit text, so 12.345 is not taken for 12.344999...
    const QString text = mainwindow::decimalText(share);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? text : text.left(point);
    const QString decimals = point < 0 ? QString() : text.mid(point + 1);
    // The padding makes the single decimal of 12.3 count as 30 hundredths, not 3.
    qint64 hundredths = whole.toLongLong() * 100 + decimals.left(2).leftJustified(2, '0').toInt();
    // The third decimal alone decides the rounding: 12.345 becomes 1234 hundredths, then 1235, and
    // reads 12.35.
    if (decimals.size() >= 3 && decimals.at(2) >= QLatin1Char('5')) {
        ++hundredths;
    }
    return mainwindow::decimalText(static_cast<double>(hundredths) / 100.0);
}

QString areaShareCaption(double area, const QString& share) {
    // The padding keeps short values aligned and cuts nothing: area 42 with share 12.5 reads "
    // 42 ( 12.5 % )".
    return areaWholeText(area).rightJustified(5) + QStringLiteral(" (") +
           (share + kAreaPercentSign).rightJustified(7) + QStringLiteral(" )");
}

AreaResultCaptions areaResultCaptions(const AreaSums& sums) {
    const double total = sums.walk + sums.recovery;
    const auto share = [total](double part) {
        // With no area at all the share is a plain 0, which avoids dividing by zero.
        return total == 0 ? QStringLiteral("0") : areaPercentText(part * 100 / total);
    };
    AreaResultCaptions out;
    out.walk = areaShareCaption(sums.walk, share(sums.walk));
    out.recovery = areaShareCaption(sums.recovery, share(sums.recovery));
    double row = 0;
    QString shares[3];
    for (int band = 0; band < 3; ++band) {
        // row is not reset between bands: bands of 30, 15 and 5 in a total of 50 give 60, 90 and
        // 100 %.
        row += sums.walkBand[band] + sums.recoveryBand[band];
        shares[band] = share(row);
        out.rowArea[band] = areaWholeText(row);
        out.rowShare[band] = shares[band] + kAreaPercentSign;
    }
    // A row that already holds the whole area leaves the deeper rows at zero.
    for (int band = 0; band < 2; ++band) {
        // The rounded text is compared, so a share of 99.996, which rounds to 100, also zeroes the
        // rows below it.
        if (shares[band] == QLatin1String("100")) {
            for (int deeper = band + 1; deeper < 3; ++deeper) {
                out.rowArea[deeper] = QStringLiteral("0");
                out.rowShare[deeper] = QStringLiteral("0") + kAreaPercentSign;
            }
        }
    }
    return out;
}

}  // namespace graphs
