/*
 * Checks the captions shown for an imported patient record: importHeader makes those for weight,
 * age, birth date and sex from the record and the name of the era, while two small functions word
 * the row number and a phase's minutes. Blanks around stored values are trimmed before the unit is
 * added.
 */
#include <gtest/gtest.h>

#include "live/RtImportText.h"

namespace {

struct ImportHeaderCase {
    const char* what;
    // The first line holds the inputs, the second the captions expected from them.
    QString weight, age, year, month, day, era;
    QString weightCaption, ageCaption, birthCaption;
};

// Blank values leave their prefix alone; the Western calendar with no birth date shortens to
// its prefix, another era keeps the long form.
TEST(RtImportText, HeaderCaptions) {
    const ImportHeaderCase cases[] = {
        {"filled", " 52.5", "81 ", "1934", "5", "6", "西暦", "体重：  52.5 kg", "年齢：  81 歳",
         "生年月日：  1934年5月6日"},
        {"blank", "", "", "", "", "", "西暦", "体重：", "年齢：", "生年月日："},
        {"era blank", "", "", "", "", "", "昭和", "体重：", "年齢：", "生年月日：  昭和 年月日"},
        {"era", "60", "80", "9", "1", "2", "昭和", "体重：  60 kg", "年齢：  80 歳",
         "生年月日：  昭和 9年1月2日"},
    };
    for (const ImportHeaderCase& c : cases) {
        store::Test_Record r;
        r.Weight = c.weight;
        r.Age = c.age;
        r.Birth_Year = c.year;
        r.Birth_Month = c.month;
        r.Birth_Day = c.day;
        const live::ImportHeader h = live::importHeader(r, c.era);
        EXPECT_EQ(h.weight, c.weightCaption) << c.what;
        EXPECT_EQ(h.age, c.ageCaption) << c.what;
        EXPECT_EQ(h.birth, c.birthCaption) << c.what;
    }
}

TEST(RtImportText, SexOnlyForItsTwoValues) {
    store::Test_Record r;
    r.Sex = 1;
    EXPECT_EQ(live::importHeader(r, "西暦").sex, QStringLiteral("性別：  女性"));
    r.Sex = 0;
    EXPECT_EQ(live::importHeader(r, "西暦").sex, QStringLiteral("性別：  男性"));
    // Another code gives no caption at all, which the optional keeps apart from an empty text.
    r.Sex = 2;
    EXPECT_FALSE(live::importHeader(r, "西暦").sex.has_value());
}

TEST(RtImportText, RowCaptionAndPhases) {
    EXPECT_EQ(live::importRowCaption(7, QStringLiteral("山田")),
              QStringLiteral("〔  番号_7   山田  〕"));
    // The padded " 3" shows that the minutes are trimmed too.
    EXPECT_EQ(live::importPhaseCaption(QStringLiteral(" 3")), QStringLiteral("〔  3 分  〕"));
}

}  // namespace
