/*
 * Fixes the rules by which the item reports turn window captions into printed text and number the
 * compared tests, and the step from a platform code to a system name. Each function is given plain
 * values and its return value is compared, so no window is needed. In the numbering the shown test
 * is 1, and the compared tests follow from 2.
 */
#include "reports/ItemReportRules.h"

#include <gtest/gtest.h>

#include "reports/OsRecord.h"

using namespace reports;

TEST(ItemReportRules, HeaderValueIsCutFromTheSixthCharacter) {
    // The caption is trimmed first, or the leading blanks of the third case would shift the cut
    // onto the colon. In "性別 ：  男性" the sixth character is the second blank after the colon, and
    // it is trimmed away in turn. In the last case the twelve characters taken are that blank and
    // eleven digits.
    const std::pair<const char*, const char*> cases[] = {
        {"性別 ：  男性", "男性"},
        {"身長 ：  160.5 cm", "160.5 cm"},
        {"  性別 ：  女性  ", "女性"},
        {"性別 ：", ""},
        {"", ""},
        // At most twelve characters after the heading.
        {"身長 ：  1234567890123456", "12345678901"},
    };
    for (const auto& [caption, value] : cases) {
        EXPECT_EQ(headerValueFromSixth(QString::fromUtf8(caption)), QString::fromUtf8(value))
            << caption;
    }
}

TEST(ItemReportRules, OxygenCaptionFollowsWhetherAFlowIsGiven) {
    const QString used = QStringLiteral("酸素使用( L/min)：");
    const QString none = QStringLiteral("酸素なし( L/min)：");
    // The captions are references to the two strings above, which outlive the table.
    const struct {
        const char* flow;
        const QString& caption;
        const char* printed;
    } cases[] = {
        {"2", used, "2"},       {" 2.5 ", used, " 2.5 "}, {"", none, "_____"},
        {"   ", none, "_____"}, {"___", none, "_____"},   {"_______", none, "_____"},
        {"1_", used, "1_"},
    };
    // Blank text or nothing but underscores means no flow and prints five underscores, whatever
    // its length. Any other text prints unchanged, outer blanks included.
    for (const auto& c : cases) {
        const OxygenTexts t = oxygenTexts(QString::fromUtf8(c.flow));
        EXPECT_EQ(t.caption, c.caption) << c.flow;
        EXPECT_EQ(t.flow, QString::fromUtf8(c.printed)) << c.flow;
    }
}

TEST(ItemReportRules, WalkStopLineOrItsUnderscores) {
    EXPECT_EQ(walkStopText(QString()), QStringLiteral("歩行中止タイム：_________"));
    EXPECT_EQ(walkStopText(QStringLiteral("   ")), QStringLiteral("歩行中止タイム：_________"));
    // A given line loses only its outer blanks; those around the colon stay.
    EXPECT_EQ(walkStopText(QStringLiteral(" 歩行中止タイム ： 03分10秒 ")),
              QStringLiteral("歩行中止タイム ： 03分10秒"));
}

TEST(ItemReportRules, NoteNamesTheComparedTest) {
    // Index 2 gives No 3, because index 0 is the shown test with number 1.
    EXPECT_EQ(comparedNoteText(comparedTestNumber(2, 1)),
              QStringLiteral("薄色  =  No_3  比較データ"));
    EXPECT_EQ(comparedTestNumber(0, 3), 1);
    EXPECT_EQ(comparedTestNumber(1, 3), 2);
    // Nothing chosen on the lap page: the past test loaded last, not a twelfth test.
    EXPECT_EQ(comparedTestNumber(11, 2), 3);
}

TEST(ItemReportRules, LoadedTestIsNumberedByItsDateAmongTheComparedTests) {
    // Position 0 here is test 2, so the dates belong to tests 2, 3 and 4. The lap page's index 1
    // means position 0. If its date is not the loaded one, the first equal date counts:
    // 2026年05月18日 with index 1 gives 3.
    const std::vector<QString> dates = {QStringLiteral("2026年08月24日"),
                                        QStringLiteral("2026年05月18日"),
                                        QStringLiteral("2026年05月18日")};
    const struct {
        const char* loaded;
        int lapCmpIndex;
        std::optional<int> number;
    } cases[] = {
        // The lap page marks the first past test, the report prints the second.
        {"2026年05月18日", 1, 3},
        {"2026年08月24日", 1, 2},
        // Two tests of one day: the lap page's choice decides when it is one of them.
        {"2026年05月18日", 3, 4},
        {"2026年05月18日", 11, 3},
        {"2025年01月01日", 1, std::nullopt},
        {"", 1, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(loadedTestNumber(QString::fromUtf8(c.loaded), c.lapCmpIndex, dates), c.number)
            << c.loaded << " " << c.lapCmpIndex;
    }
}

TEST(OsRecord, PlatformCodesGiveNameFamilyAndVersion) {
    // Code 0 drops the version given: 6.1 goes in and 0 comes out.
    const auto unknown = osRecordFor(0, 6.1f);
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->name, QStringLiteral("Unidentified"));
    EXPECT_EQ(unknown->platform, 0);
    EXPECT_EQ(unknown->version, 0);

    const auto old = osRecordFor(1, 4.1f);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->name, QStringLiteral("Windows 95, ver. 4.1"));
    EXPECT_EQ(old->platform, 1);

    const auto nt = osRecordFor(2, 6.1f);
    ASSERT_TRUE(nt);
    EXPECT_EQ(nt->name, QStringLiteral("Windows NT, ver. 6.1"));
    EXPECT_EQ(nt->platform, 2);
    // The version is a float widened to double, so it would not equal the literal 6.1.
    EXPECT_EQ(nt->version, double(6.1f));

    // Codes outside 0 to 2 give no record at all.
    EXPECT_FALSE(osRecordFor(3, 6.1f));
    EXPECT_FALSE(osRecordFor(-1, 6.1f));
}
