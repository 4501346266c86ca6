#include <gtest/gtest.h>

#include "store/TimeText.h"

// A date already in the form is given back as it is, valid or not, as a parsed one would be.
TEST(TimeText, DatesTakeTheForm) {
    const struct {
        const char* text;
        const char* formatted;
    } cases[] = {
        {"2016/3/1", "2016/03/01"},     {"2016-03-01", "2016/03/01"},
        {" 2016/03/01 ", "2016/03/01"}, {"2016/03/01", "2016/03/01"},
        {"2016/02/30", "2016/02/30"},   {"2016/2/30", "2016/2/30"},
        {"2016/13/01", "2016/13/01"},   {"0000/01/01", "0000/01/01"},
        {"yyyy/mm/dd", "yyyy/mm/dd"},   {"2016/03-01", "2016/03-01"},
        {"２016/03/01", "２016/03/01"}, {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(store::formatDateText(QString::fromUtf8(c.text)), QString::fromUtf8(c.formatted))
            << c.text;
    }
}

// A time already in the form is given back as it is; one that is no time of day, unchanged.
TEST(TimeText, TimesTakeTheForm) {
    const struct {
        const char* text;
        const char* formatted;
    } cases[] = {
        {"9:5", "09:05:00"},        {"9:05:03", "09:05:03"},
        {" 09:05:03 ", "09:05:03"}, {"09:05:03", "09:05:03"},
        {"23:59:59", "23:59:59"},   {"00:00:00", "00:00:00"},
        {"24:00:00", "24:00:00"},   {"12:60:00", "12:60:00"},
        {"12:00:60", "12:00:60"},   {"hh:mm:ss", "hh:mm:ss"},
        {"１2:00:00", "１2:00:00"}, {"12-00-00", "12-00-00"},
        {"123:00:00", "123:00:00"}, {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(store::formatTimeText(QString::fromUtf8(c.text)), QString::fromUtf8(c.formatted))
            << c.text;
    }
}

TEST(TimeText, TrimsOrdinaryBlanksOrBothKinds) {
    struct Case {
        QString text;
        QString ordinary;
        QString wide;
    };
    const Case cases[] = {
        {QStringLiteral("　Ｎｏ１"), QStringLiteral("　Ｎｏ１"), QStringLiteral("Ｎｏ１")},
        {QStringLiteral("  Ｎｏ２ 　"), QStringLiteral("Ｎｏ２ 　"), QStringLiteral("Ｎｏ２")},
        {QStringLiteral("　　　"), QStringLiteral("　　　"), QString()},
        {QStringLiteral(" a　b "), QStringLiteral("a　b"), QStringLiteral("a　b")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store::trimBlanks(c.text), c.ordinary);
        EXPECT_EQ(store::trimWideBlanks(c.text), c.wide);
    }
}
