/*
 * Builds the comparison rows slot by slot from texts, and the top of the distance axis along the
 * way. Each text first gets its unit, and the plotted whole metres are then read back from that
 * caption. A slot without a walked distance keeps only its date, and one without a reference keeps
 * its walk and speeds. The axis top grows with each plotted slot, so it is final only after the
 * loop.
 */
#include "common/RefDistanceTable.h"

#include <QDate>
#include <QStringList>
#include <algorithm>

#include "common/FieldNumbers.h"
#include "store/RoundHalfEven.h"
#include "store/TimeText.h"

namespace graphs {

namespace {

// The reference is predicted within ±82 m; the axis leaves a tenth above its top.
constexpr int kRefDistanceRange = 82;
constexpr double kRefDistanceHeadroom = 1.1;

bool refDistanceMissing(const QString& caption) {
    static const QStringList missing = {QString(), QStringLiteral("m"), QStringLiteral("--- m"),
                                        QStringLiteral("___m"), QStringLiteral("___ m")};
    // An empty source text arrives here as " m" and trims to "m", which is why a bare unit counts
    // as missing.
    return missing.contains(caption.trimmed());
}

// The reference's leading number, allowing the unit behind a short value ("650 m").
std::optional<int> refDistanceLead(const QString& caption) {
    // Five characters hold a value such as "610.1" out of "610.1±82 m"; in "650 m" they also take
    // in the unit, which is then cut off.
    QString lead = caption.left(5).trimmed();
    if (lead.endsWith(u'm')) {
        lead.chop(1);
    }
    return refDistanceWhole(lead);
}

// The walk phase in whole seconds; none when it is no positive number.
std::optional<int> refDistancePhaseSeconds(const QString& minutes) {
    const std::optional<double> value = mainwindow::readNumber(minutes);
    if (!value) {
        return std::nullopt;
    }
    const int seconds = store::roundHalfEven(*value * 60.0);
    // Zero is refused because the seconds divide the distance in the speed columns.
    return seconds > 0 ? std::optional<int>(seconds) : std::nullopt;
}

}  // namespace

std::optional<int> refDistanceWhole(const QString& text) {
    const std::optional<double> value = mainwindow::readNumber(text);
    if (!value) {
        return std::nullopt;
    }
    return store::roundHalfEven(*value);
}

QString refDistanceDate(const QString& text) {
    const QString trimmed = store::trimBlanks(text);
    // Most slots are empty, and each format's parse is costly.
    if (trimmed.isEmpty()) {
        return trimmed;
    }
    // The first format that yields a valid date wins; "2023/4/5" comes out as 2023年04月05日.
    for (const char* format : {"yyyy年MM月dd日", "yyyy/MM/dd", "yyyy/M/d", "yyyy-MM-dd"}) {
        const QDate date = QDate::fromString(trimmed, QString::fromUtf8(format));
        if (date.isValid()) {
            return date.toString(QStringLiteral("yyyy年MM月dd日"));
        }
    }
    return trimmed;
}

RefDistanceTable refDistanceTable(const RefDistanceTexts& texts) {
    RefDistanceTable table;
    const std::optional<int> phaseSeconds = refDistancePhaseSeconds(texts.walkMinutes);
    for (int i = 0; i < kRefDistanceSlots; ++i) {
        RefDistanceRow& row = table.rows[i];
        row.date = refDistanceDate(texts.dates[i]);
        row.walk = store::trimBlanks(texts.walks[i]) + QStringLiteral(" m");
        row.ref = store::trimBlanks(texts.refs[i]) + QStringLiteral(" m");
        row.achievement = store::trimBlanks(texts.achievements[i]) + QStringLiteral(" %");

        const QString walk = row.walk.trimmed();
        if (!refDistanceMissing(walk)) {
            // The unit appended above guarantees an "m" to cut at. An unreadable distance becomes
            // 0 and is treated like a missing one.
            row.walkM = refDistanceWhole(walk.left(walk.indexOf(u'm'))).value_or(0);
        }
        // The captions are cleared so that no bare units show, and the slot is left out of the
        // axis and speeds.
        if (row.walkM == 0) {
            row.walk.clear();
            row.ref.clear();
            row.achievement.clear();
            continue;
        }
        // The axis shows every plotted walk, with or without a reference beside it.
        table.maxDistance = std::max(table.maxDistance, row.walkM);
        // Without a usable phase length both speed texts stay empty. 450 m in 360 s gives "75.0 m"
        // a minute and "4.5 Km" an hour.
        if (phaseSeconds) {
            const double perMinute = double(row.walkM) / *phaseSeconds * 60.0;
            row.perMinute = mainwindow::fixedText(perMinute, 1) + QStringLiteral(" m");
            row.perHour =
                mainwindow::fixedText(perMinute * 60.0 / 1000.0, 1) + QStringLiteral(" Km");
        }

        const QString ref = row.ref.trimmed();
        // The row is already complete for its walk here; refM and rangeM stay 0, so no reference
        // point is plotted.
        if (refDistanceMissing(ref)) {
            continue;
        }
        row.refM = refDistanceLead(ref).value_or(0);
        // Takes exactly two characters after the sign, so "610.1±82 m" gives 82.
        if (const qsizetype plusMinus = ref.indexOf(u'±'); plusMinus >= 0) {
            row.rangeM = refDistanceWhole(ref.mid(plusMinus + 1, 2)).value_or(0);
        }
        // Uses the fixed 82 and not the caption's own range: a reference of 610 reaches 692 * 1.1
        // = 761.2, rounded to 761. A longer walk in any slot still wins.
        const double reach = (row.refM + kRefDistanceRange) * kRefDistanceHeadroom;
        if (reach > table.maxDistance) {
            table.maxDistance = store::roundHalfEven(reach);
        }
    }
    return table;
}

}  // namespace graphs
