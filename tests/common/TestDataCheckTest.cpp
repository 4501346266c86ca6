/*
 * Checks how edited patient and test data are compared with the stored values before saving. A
 * scan object is fed one field after another, tidies the edited text in place and remembers the
 * label of the last field that differed, which then goes into the question put to the user. Borg
 * boxes pass through the same scan, limited to the minutes that the protocol uses. The derived
 * lung ratio and smoking index are checked last.
 */
#include "common/TestDataCheck.h"

#include <gtest/gtest.h>

using namespace mainwindow;

TEST(TestDataCheck, TrimKeepsFullWidthBlanksAndCopiesCutAtNul) {
    // Only the ordinary blanks go; the full-width blank after the name is text and stays.
    EXPECT_EQ(trimBlanks("  山田　 "), QStringLiteral("山田　"));
    EXPECT_EQ(normalisedCopy(QStringLiteral("ABC  ") + QChar(u'\0') + "junk"), "ABC");
    EXPECT_EQ(normalisedCopy("   "), "");
}

TEST(TestDataCheck, LastDifferenceNamesTheQuestion) {
    ChangeScan scan;
    QString name = "山田    ";
    QString lap = "01分00秒";
    QString date = "2016/01/05";
    scan.text("患者名", "佐藤", name);
    scan.text("検査日", "**********", date, false);
    // All three texts differ, and the later label replaces the earlier ones, so the lap time is
    // named.
    scan.text(lapLabel(3), "01分10秒", lap);
    EXPECT_TRUE(scan.changed());
    EXPECT_EQ(scan.label(), QStringLiteral("ラップタイム３"));
    // The scan writes the trimmed text back through its argument, so the caller's string changes.
    EXPECT_EQ(name, "山田");
    EXPECT_EQ(lapLabel(30), QStringLiteral("ラップタイム３０"));
    EXPECT_EQ(changeQuestion("患者名"),
              QStringLiteral("患者情報 [ 患者名 ] に変更があります、置き換えて保存しますか。"));
}

TEST(TestDataCheck, SameTextsAndNumbersAreNoChange) {
    ChangeScan scan;
    QString copy = " 170 ";
    scan.text("身長", "170  ", copy);
    scan.number("性別", 1, 1);
    EXPECT_FALSE(scan.changed());
    scan.number("有無", 0, 1);
    EXPECT_EQ(scan.label(), "有無");
}

TEST(TestDataCheck, BorgSlotsOfAProtocol) {
    const BorgSlots protocol{3, 6, 3};
    for (int i = 0; i < kBorgSlots; ++i) {
        // Each phase has its own block of slots, starting at 0, 25 and 50. The first block runs
        // one slot past its minutes: 3 minutes use 0 to 3, while 6 use 25 to 30 and 3 use 50 to
        // 52.
        const bool expected = i <= 3 || (i >= 25 && i <= 30) || (i >= 50 && i <= 52);
        EXPECT_EQ(protocol.inUse(i), expected) << i;
    }
    // Because of that extra slot, slot 0 is in use even with no minutes set.
    EXPECT_TRUE((BorgSlots{0, 0, 0}.inUse(0)));
    EXPECT_FALSE((BorgSlots{0, 0, 0}.inUse(25)));
    EXPECT_EQ(protocol.minuteName(0), QStringLiteral("歩行前安静 1分目"));
    // Minutes count from 1 within the block: 27 - 25 + 1 = 3.
    EXPECT_EQ(protocol.minuteName(27), QStringLiteral("歩行テスト 3分目"));
    EXPECT_EQ(protocol.minuteName(52), QStringLiteral("歩行後安静 3分目"));
}

TEST(TestDataCheck, BorgScanNormalisesBoxesAndNamesTheChangedMinute) {
    std::array<QString, kBorgSlots> boxes;
    std::array<double, kBorgSlots> values{};
    boxes[10] = "0";
    // Slot 26 is the only rated minute, and its 2 differs from the stored 0.5.
    boxes[26] = "2";
    values[26] = 0.5;
    ChangeScan scan;
    QString unreadable;
    ASSERT_TRUE(scanBorg(scan, QStringLiteral("下肢部_修正 Borg データ　"), boxes, values,
                         BorgSlots{3, 6, 3}, unreadable));
    EXPECT_EQ(scan.label(), QStringLiteral("下肢部_修正 Borg データ　歩行テスト 2分目"));
    // A minute without a rating stays empty, and is no change against the stored 0.
    EXPECT_EQ(boxes[0], "");
    EXPECT_EQ(boxes[10], "");
    EXPECT_EQ(boxes[40], "");

    ChangeScan same;
    // With the stored value equal to the box, a fresh scan over the boxes already tidied finds
    // nothing.
    values[26] = 2;
    ASSERT_TRUE(scanBorg(same, "", boxes, values, BorgSlots{3, 6, 3}, unreadable));
    EXPECT_EQ(unreadable, "");
    EXPECT_FALSE(same.changed());
}

TEST(TestDataCheck, BorgBoxWithoutANumberStopsTheScanAndIsNamed) {
    std::array<QString, kBorgSlots> boxes;
    std::array<double, kBorgSlots> values{};
    boxes[1] = "a";
    boxes[2] = "";
    // Outside the protocol a box is not read, whatever it holds.
    boxes[60] = "b";
    ChangeScan scan;
    QString unreadable;
    EXPECT_FALSE(scanBorg(scan, QStringLiteral("胸部_修正 Borg データ　"), boxes, values,
                          BorgSlots{3, 6, 3}, unreadable));
    EXPECT_EQ(boxes[2], "");
    EXPECT_EQ(unreadable, QStringLiteral("胸部_修正 Borg データ　歩行前安静 2分目"));
    EXPECT_EQ(
        borgNotNumberNotice(unreadable),
        QStringLiteral("[ 胸部_修正 Borg データ　歩行前安静 2分目 ] に 数値 を入力して下さい。"));

    // Box 60 still holds its letter, so success here shows that it is skipped.
    boxes[1] = "1";
    EXPECT_TRUE(scanBorg(scan, "", boxes, values, BorgSlots{3, 6, 3}, unreadable));
}

TEST(TestDataCheck, LungRatioAndSmokingIndex) {
    struct Case {
        const char* a;
        const char* b;
        const char* ratio;
        bool ok;
    };
    // The ratio is the second value as a percentage of the first, to one decimal: 2000 / 2500
    // gives 80.0. A first value of 0, 0.5 or nothing leaves the ratio empty yet still counts as
    // ok; a letter or 40000 does not.
    const Case cases[] = {{"2500", "2000", "80.0", true}, {"0", "2000", "", true},
                          {"", "2000", "", true},         {"3000", "2000", "66.7", true},
                          {"x", "2000", "", false},       {"40000", "2000", "", false},
                          {"0.5", "2000", "", true}};
    for (const Case& c : cases) {
        bool ok = false;
        EXPECT_EQ(fev1Ratio(c.a, c.b, ok), QString(c.ratio)) << c.a;
        EXPECT_EQ(ok, c.ok) << c.a;
    }
    bool ok = false;
    EXPECT_EQ(smokingIndex("20", "30", ok), "600");
    // A product of zero is shown as an empty text, and this is no error.
    EXPECT_EQ(smokingIndex("20", "0", ok), "");
    EXPECT_TRUE(ok);
}
