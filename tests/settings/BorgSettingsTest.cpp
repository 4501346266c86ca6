/*
 * Checks the Borg settings rules as plain functions, without any window: which prompt cells the
 * three phase lengths open, how many chimes a choice gives, and how a confirmed wording is cut.
 * Each test runs a table of texts against expected results. Cells are compared as sets of indexes,
 * so that a mismatch lists the cells themselves.
 */
#include <gtest/gtest.h>

#include <set>

#include "settings/BorgSettings.h"
#include "store/Cp932.h"

namespace {

std::set<int> openCells(const settings::BorgPromptCells& cells) {
    std::set<int> open;
    for (int i = 0; i <= 74; ++i) {
        if (cells.open[i]) {
            open.insert(i);
        }
    }
    return open;
}

// Both ends of a range count: {25, 30} gives six cells.
std::set<int> span(std::initializer_list<std::pair<int, int>> ranges) {
    std::set<int> cells;
    for (const auto& [first, last] : ranges) {
        for (int i = first; i <= last; ++i) {
            cells.insert(i);
        }
    }
    return cells;
}

// Minute m is cell m before the walk, 24 + m during it and 49 + m after it; only the first phase
// has a minute 0. An unreadable length closes its own phase and those after it, so an empty first
// length closes everything although 6 and 3 are good.
TEST(BorgPromptCells, PhaseLengthsOpenTheirCellsAndAnEmptyLengthClosesTheRest) {
    const struct {
        const char* pre;
        const char* walk;
        const char* post;
        std::set<int> open;
        bool complete;
    } cases[] = {
        {"3", "6", "3", span({{0, 3}, {25, 30}, {50, 52}}), true},
        {"20", "20", "20", span({{0, 20}, {25, 44}, {50, 69}}), true},
        {"1", "1", "1", span({{0, 1}, {25, 25}, {50, 50}}), true},
        {"", "6", "3", {}, false},
        {"2", "", "3", span({{0, 2}}), false},
        {"2", "5", "x", span({{0, 2}, {25, 29}}), false},
    };
    for (const auto& c : cases) {
        const settings::BorgPromptCells cells = settings::borgPromptCells(
            QString::fromUtf8(c.pre), QString::fromUtf8(c.walk), QString::fromUtf8(c.post));
        EXPECT_EQ(openCells(cells), c.open) << c.pre << "/" << c.walk << "/" << c.post;
        EXPECT_EQ(cells.complete, c.complete) << c.pre << "/" << c.walk << "/" << c.post;
    }
}

// Zero is a real choice (OFF), distinct from no count. Blanks around an entry are ignored, but the
// one before 回 is required.
TEST(BorgChimes, ChoicesGiveTheirCountsAndOtherTextNone) {
    const struct {
        const char* text;
        std::optional<int> count;
    } cases[] = {
        {"OFF", 0},         {" 1 回 ", 1},          {"8 回", 8},
        {"連続", 3600},     {"9 回", std::nullopt}, {"1回", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(settings::chimeCount(QString::fromUtf8(c.text)), c.count) << c.text;
    }
}

// Full-width kana take two bytes, half-width ones a single byte. The abc row holds 3 + 18 = 21
// bytes; its last kana goes whole, leaving 19.
TEST(BorgWording, EnterCutsToTwentyCp932BytesFromTheEnd) {
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"ひじょうに強い", "ひじょうに強い"},
        {"あいうえおかきくけこさ", "あいうえおかきくけこ"},
        {"abcdefghijklmnopqrstu", "abcdefghijklmnopqrst"},
        {"abcあいうえおかきくけ", "abcあいうえおかきく"},
        // A cut that leaves a blank at the end drops it too.
        {"abcdefghijklmnopqrs あ", "abcdefghijklmnopqrs"},
        {"  弱い  ", "弱い"},
        {"", ""},
        {"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅ", "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄ"},
    };
    for (const auto& c : cases) {
        const QString kept = settings::confirmedWording(QString::fromUtf8(c.typed));
        EXPECT_EQ(kept, QString::fromUtf8(c.kept)) << c.typed;
        EXPECT_LE(store::cp932::byteLength(kept), 20) << c.typed;
    }
}

}  // namespace
