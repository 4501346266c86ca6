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
