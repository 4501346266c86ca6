#pragma once

#include <QString>
#include <array>
#include <optional>

// The walking-distance comparison: the table rows and plotted values of the shown test (slot 0)
// and up to nine past tests, read from their comparison texts.
namespace graphs {

constexpr int kRefDistanceSlots = 10;

struct RefDistanceTexts {
    std::array<QString, kRefDistanceSlots> dates;
    std::array<QString, kRefDistanceSlots> walks;
    std::array<QString, kRefDistanceSlots> refs;
    std::array<QString, kRefDistanceSlots> achievements;
    // The shown test's walk phase in minutes; it serves every slot's speeds.
    QString walkMinutes;
};

struct RefDistanceRow {
    QString date;
    QString walk;
    QString achievement;
    QString ref;
    QString perMinute;
    QString perHour;
    // Whole metres; 0 means the slot has no such point.
    int walkM = 0;
    int refM = 0;
    // The ± half-range of the reference.
    int rangeM = 0;
};

struct RefDistanceTable {
    std::array<RefDistanceRow, kRefDistanceSlots> rows;
    // The largest (reference + 82) × 1.1 over the slots with a reference, 0 when none has one.
    int maxDistance = 0;
};

RefDistanceTable refDistanceTable(const RefDistanceTexts& texts);

// A decimal text with blanks around it as a whole number, a half to the even neighbour.
std::optional<int> refDistanceWhole(const QString& text);

// A date text as "yyyy年mm月dd日"; a text that is no date stays as it is.
QString refDistanceDate(const QString& text);

}  // namespace graphs
