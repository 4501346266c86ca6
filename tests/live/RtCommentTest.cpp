/*
 * Checks the line that live::rtCommentLine makes of a comment: trimmed text closed by a carriage
 * return, after a phase stamp if one is wanted.
 */
#include <gtest/gtest.h>

#include "live/RtComment.h"

namespace {

struct CommentCase {
    int phase;
    const char* elapsed;
    bool stamped;
    const char* line;
};

}  // namespace

TEST(RtComment, LineCarriesThePhaseAndItsTime) {
    // Phase 0 shows no time, the 経過： prefix is cut, and unknown phase 7 keeps only the separator.
    const CommentCase cases[] = {
        {0, "00分05秒", true, "開始前 ： 息切れ\r"},
        {1, "02分10秒", true, "前__02分10秒 ： 息切れ\r"},
        {2, " 03分12秒 ", true, "歩__03分12秒 ： 息切れ\r"},
        {3, "経過：01分00秒", true, "後__01分00秒 ： 息切れ\r"},
        {4, "00分30秒", true, "終__ 00分30秒 ： 息切れ\r"},
        {7, "00分30秒", true, " ： 息切れ\r"},
        {2, "03分12秒", false, "息切れ\r"},
    };
    for (const CommentCase& c : cases) {
        EXPECT_EQ(live::rtCommentLine(c.phase, QString::fromUtf8(c.elapsed),
                                      QStringLiteral(" 息切れ "), c.stamped),
                  QString::fromUtf8(c.line))
            << c.phase << " " << c.stamped;
    }
}
