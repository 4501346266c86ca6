#include <gtest/gtest.h>

#include "store/TestFileKind.h"

using store::TestFileKind;

// The RT-capture window writes its test date "yyyy-mm-dd": the hyphen after the year is the
// mark, not a hyphen anywhere else in the date.
TEST(TestFileKind, ToldByTheTestDate) {
    const struct {
        const char* date;
        TestFileKind kind;
    } cases[] = {
        {"yyyy/mm/dd", TestFileKind::PreRegistered},
        {" yyyy/mm/dd  ", TestFileKind::PreRegistered},
        {"yyyy/mm/d", TestFileKind::Measured},
        {"2015-06-30", TestFileKind::RtCapture},
        {" 2015-06-30", TestFileKind::RtCapture},
        {"2015/06/30", TestFileKind::Measured},
        {"2015/06-30", TestFileKind::Measured},
        {"15-06/30", TestFileKind::Measured},
        {"2015-", TestFileKind::RtCapture},
        {"2015", TestFileKind::Measured},
        {"", TestFileKind::Measured},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(store::testFileKind(QString::fromUtf8(c.date)), c.kind) << c.date;
    }
}
