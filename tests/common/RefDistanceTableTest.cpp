#include <gtest/gtest.h>

#include <QStringList>

#include "common/RefDistanceTable.h"

namespace {

graphs::RefDistanceTexts refTableTexts() {
    graphs::RefDistanceTexts texts;
    texts.walkMinutes = QStringLiteral("6");
    return texts;
}

void refTableSlot(graphs::RefDistanceTexts& texts, int slot, const QString& walk,
                  const QString& ref, const QString& achievement = QStringLiteral("80.0")) {
    texts.dates[slot] = QStringLiteral("2024/05/0%1").arg(slot + 1);
    texts.walks[slot] = walk;
    texts.refs[slot] = ref;
    texts.achievements[slot] = achievement;
}

TEST(RefDistanceTable, ShownTestRowAndLargestDistance) {
    graphs::RefDistanceTexts texts = refTableTexts();
    refTableSlot(texts, 0, " 480 ", "600.9±82", "79.9");
    const graphs::RefDistanceTable table = graphs::refDistanceTable(texts);
    const graphs::RefDistanceRow& row = table.rows[0];
    EXPECT_EQ(
        QStringList({row.date, row.walk, row.ref, row.achievement, row.perMinute, row.perHour})
            .join('|'),
        "2024年05月01日|480 m|600.9±82 m|79.9 %|80.0 m|4.8 Km");
    EXPECT_EQ(row.walkM, 480);
    EXPECT_EQ(row.refM, 601);
    EXPECT_EQ(row.rangeM, 82);
    // (601 + 82) × 1.1 = 751.3
    EXPECT_EQ(table.maxDistance, 751);
}

// Missing and odd texts: what is plotted, what the row keeps, and what counts for the axis.
TEST(RefDistanceTable, MissingAndOddTexts) {
    struct {
        const char* walk;
        const char* ref;
        int walkM;
        int refM;
        int rangeM;
        const char* rowWalk;
        const char* rowRef;
        int maxDistance;
    } const cases[] = {
        {"---", "600.9±82", 0, 0, 0, "", "", 0},
        {"___", "600.9±82", 0, 0, 0, "", "", 0},
        {"", "600.9±82", 0, 0, 0, "", "", 0},
        {"abc", "600.9±82", 0, 0, 0, "", "", 0},
        {"480.5", "600.9±82", 480, 601, 82, "480.5 m", "600.9±82 m", 751},
        {"480", "650", 480, 650, 0, "480 m", "650 m", 805},
        // Without a reference the walk alone sets the axis.
        {"480", "---", 480, 0, 0, "480 m", "--- m", 480},
        // A reference under 100 m does not read from its first five characters; its slot counts
        // as 0 m for the axis, which the walk still covers.
        {"480", "95.3±82", 480, 0, 82, "480 m", "95.3±82 m", 480},
    };
    for (const auto& c : cases) {
        graphs::RefDistanceTexts texts = refTableTexts();
        refTableSlot(texts, 3, c.walk, c.ref);
        const graphs::RefDistanceTable table = graphs::refDistanceTable(texts);
        const graphs::RefDistanceRow& row = table.rows[3];
        EXPECT_EQ(row.walkM, c.walkM) << c.walk << " " << c.ref;
        EXPECT_EQ(row.refM, c.refM) << c.walk << " " << c.ref;
        EXPECT_EQ(row.rangeM, c.rangeM) << c.walk << " " << c.ref;
        EXPECT_EQ(row.walk, c.rowWalk) << c.walk << " " << c.ref;
        EXPECT_EQ(row.ref, c.rowRef) << c.walk << " " << c.ref;
        EXPECT_EQ(table.maxDistance, c.maxDistance) << c.walk << " " << c.ref;
        // The date stays whatever else the row loses.
        EXPECT_EQ(row.date, "2024年05月04日");
        EXPECT_EQ(row.achievement.isEmpty(), c.walkM == 0);
        EXPECT_EQ(row.perMinute.isEmpty(), c.walkM == 0);
    }
}

// Every slot's speed uses the shown test's walk phase; a phase that is no length gives none
// rather than a neighbour's speed.
TEST(RefDistanceTable, SpeedsFromTheShownWalkPhase) {
    graphs::RefDistanceTexts texts = refTableTexts();
    texts.walkMinutes = QStringLiteral("2");
    refTableSlot(texts, 1, "300", "");
    refTableSlot(texts, 2, "125", "");
    graphs::RefDistanceTable table = graphs::refDistanceTable(texts);
    EXPECT_EQ(table.rows[1].perMinute, "150.0 m");
    EXPECT_EQ(table.rows[1].perHour, "9.0 Km");
    EXPECT_EQ(table.rows[2].perMinute, "62.5 m");
    EXPECT_EQ(table.rows[2].perHour, "3.8 Km");

    for (const char* minutes : {"0", "", "x"}) {
        texts.walkMinutes = QString::fromUtf8(minutes);
        table = graphs::refDistanceTable(texts);
        EXPECT_EQ(table.rows[1].walk, "300 m") << minutes;
        EXPECT_TRUE(table.rows[2].perMinute.isEmpty()) << minutes;
        EXPECT_TRUE(table.rows[2].perHour.isEmpty()) << minutes;
    }
}

// The largest reach wins over all slots, and slots without a walk do not count.
TEST(RefDistanceTable, LargestDistanceOverAllSlots) {
    graphs::RefDistanceTexts texts = refTableTexts();
    refTableSlot(texts, 1, "400", "500.0±82");
    refTableSlot(texts, 9, "400", "700.4±82");
    refTableSlot(texts, 5, "---", "900.0±82");
    // (700 + 82) × 1.1 = 860.2
    EXPECT_EQ(graphs::refDistanceTable(texts).maxDistance, 860);
}

TEST(RefDistanceTable, DatesTakeTheTableFormat) {
    EXPECT_EQ(graphs::refDistanceDate("2024/5/1"), "2024年05月01日");
    EXPECT_EQ(graphs::refDistanceDate(" 2024年05月01日 "), "2024年05月01日");
    EXPECT_EQ(graphs::refDistanceDate(""), "");
    EXPECT_EQ(graphs::refDistanceDate("不明"), "不明");
}

}  // namespace
