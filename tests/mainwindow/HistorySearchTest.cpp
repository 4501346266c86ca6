/*
 * Pins the search rule of the history list: searchMatches() tests whether a stored value begins
 * with the search text, and searchRows() applies such a test to the id or name cell of each row
 * and numbers the rows it keeps.
 */
#include <gtest/gtest.h>

#include "mainwindow/HistorySearch.h"

namespace {

// Cell 0 stays empty, because searchRows() writes the new row number there.
store::TestListRow row(const char* id, const char* name) {
    store::TestListRow r;
    r.cells[1] = QString::fromUtf8(id);
    r.cells[2] = QString::fromUtf8(name);
    return r;
}

TEST(HistorySearch, AStoredValueMatchesWhenItBeginsWithTheSearchText) {
    // Blanks around either text are ignored, so " 1234" is found by "12". A search text with
    // nothing left matches nothing, not even an empty value, and letter case counts: "Yama" does
    // not find "yamada".
    const struct {
        const char* stored;
        const char* search;
        bool matches;
    } cases[] = {
        {"1234", "12", true},       {"1234", " 12 ", true},    {" 1234", "12", true},
        {"1234", "1234", true},     {"1234", "12345", false},  {"3124", "12", false},
        {"1234", "", false},        {"", "", false},           {"1234", "   ", false},
        {"山田太郎", "山田", true}, {"yamada", "Yama", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            mainwindow::searchMatches(QString::fromUtf8(c.stored), QString::fromUtf8(c.search)),
            c.matches)
            << c.stored << " / " << c.search;
    }
}

TEST(HistorySearch, RowsFoundKeepTheirOrderAndAreNumberedAgain) {
    const std::vector<store::TestListRow> rows = {row("120", "佐藤"), row("300", "山田"),
                                                  row("1201", "山本"), row("12", "田中")};
    const auto byId = mainwindow::searchRows(rows, mainwindow::SearchField::Id, "12");
    ASSERT_EQ(byId.size(), 3u);
    // The rows keep the order of the list, 120, 1201, 12, and are not sorted by id. Only 300 drops
    // out.
    EXPECT_EQ(byId[0].cells[1], "120");
    EXPECT_EQ(byId[1].cells[1], "1201");
    EXPECT_EQ(byId[2].cells[1], "12");
    // Numbers are padded to two places, and 12, fourth in the full list, becomes " 3".
    EXPECT_EQ(byId[0].cells[0], " 1");
    EXPECT_EQ(byId[2].cells[0], " 3");

    const auto byName = mainwindow::searchRows(rows, mainwindow::SearchField::Name, "山");
    ASSERT_EQ(byName.size(), 2u);
    EXPECT_EQ(byName[1].cells[2], "山本");
    // An empty search gives no rows, not the full list.
    EXPECT_TRUE(mainwindow::searchRows(rows, mainwindow::SearchField::Name, "").empty());
}

}  // namespace
