/*
 * Checks the lap-entry rules as plain functions, without a window: how typed text becomes minutes
 * and seconds, which keys a box takes, and which box follows the one just filled.
 */
#include <gtest/gtest.h>

#include "mainwindow/LapTimeEntry.h"

using namespace mainwindow::lapentry;

namespace {

// Digits alone fill MMSS from the right and those after the fourth are dropped: "130" is 01:30,
// "12345" is 12:34. With a point, the last two digits before it are minutes and the seconds are
// filled from the left, so "5.3" is 05:30 but "5.03" is 05:03. Seconds over 59 carry: "0575" is
// 06:15. The carry counts towards the hour limit, so "5960" is refused. Nothing, or a zero time,
// empties the box.
TEST(LapTimeEntry, TypedLapTimesOnEnter) {
    struct Case {
        const char* typed;
        LapEntry::Kind kind;
        const char* result;
    };
    const Case cases[] = {
        {"05分30秒", LapEntry::Kept, "05分30秒"},
        {"05分30秒1", LapEntry::Kept, "05分30秒1"},
        {"5", LapEntry::Changed, "00分05秒"},
        {"130", LapEntry::Changed, "01分30秒"},
        {"0530", LapEntry::Changed, "05分30秒"},
        {"12345", LapEntry::Changed, "12分34秒"},
        {"5.3", LapEntry::Changed, "05分30秒"},
        {"5.03", LapEntry::Changed, "05分03秒"},
        {".5", LapEntry::Changed, "00分50秒"},
        {"5.", LapEntry::Changed, "05分00秒"},
        {"123.4", LapEntry::Changed, "23分40秒"},
        {"0090", LapEntry::Changed, "01分30秒"},
        {"99", LapEntry::Changed, "01分39秒"},
        {"0575", LapEntry::Changed, "06分15秒"},
        {"5959", LapEntry::Changed, "59分59秒"},
        {"0060", LapEntry::Changed, "01分00秒"},
        {"", LapEntry::Changed, ""},
        {"0", LapEntry::Changed, ""},
        {"00", LapEntry::Changed, ""},
        {"0000", LapEntry::Changed, ""},
        {"05分3秒", LapEntry::Changed, ""},
        {"12345秒", LapEntry::Changed, "12分34秒"},
        {" 130 ", LapEntry::Changed, "01分30秒"},
        // An hour or more would wrap round into a short lap, or into none.
        {"7530", LapEntry::Refused, ""},
        {"9999", LapEntry::Refused, ""},
        {"6000", LapEntry::Refused, ""},
        {"5960", LapEntry::Refused, ""},
        // What is left of an edited list entry is no minutes and seconds.
        {"05分30", LapEntry::Refused, ""},
        {"1.2.3", LapEntry::Refused, ""},
    };
    for (const Case& c : cases) {
        const LapEntry e = normaliseLapEntry(QString::fromUtf8(c.typed));
        EXPECT_EQ(e.kind, c.kind) << c.typed;
        // The text is compared for refused entries too: it must be empty.
        EXPECT_EQ(e.text, QString::fromUtf8(c.result)) << c.typed;
    }
}

TEST(LapTimeEntry, KeysAndTheNextBox) {
    // Iterating a QByteArray leaves out the terminating null that a bare string literal would add
    // as one more key.
    for (const char key : QByteArray("0123456789\b\r")) {
        EXPECT_TRUE(acceptsKey(key, "1")) << int(key);
    }
    for (const char key : QByteArray("a:-/ ")) {
        EXPECT_FALSE(acceptsKey(key, "1")) << key;
    }
    EXPECT_TRUE(acceptsKey('.', "5"));
    // A second point is refused, since one already parts minutes from seconds.
    EXPECT_FALSE(acceptsKey('.', "5."));

    EXPECT_EQ(nextLapBox(0), 1);
    EXPECT_EQ(nextLapBox(14), 15);
    EXPECT_EQ(nextLapBox(27), 28);
    // The step from 27 to 28 is the last; 28 and 29 have no next box.
    EXPECT_EQ(nextLapBox(28), std::nullopt);
    EXPECT_EQ(nextLapBox(29), std::nullopt);
}

}  // namespace
