/*
 * Pins the wording of the merge's questions and refusals; a delay is shown without its sign, so
 * -75 s reads 00:01:15.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "live/RtMergeTexts.h"

namespace {

using namespace live::rtmerge;

TEST(RtMergeTexts, DelaysAndDates) {
    EXPECT_TRUE(lateQuestion(0).contains("遅れ時間： （ - 00:00:00 )     "));
    EXPECT_TRUE(lateQuestion(-75).contains("（ - 00:01:15 )"));
    EXPECT_EQ(correctionQuestion(-75),
              "測定データ の 時刻誤差、 （- 00:01:15  秒 ） を補正しますか？     ");
    EXPECT_TRUE(dateFailureText(" 2024/03/01 ", "2024-03-02")
                    .contains("\r\r2024/03/01 <> 2024/03/02\r\r※ 選択した"));
    EXPECT_TRUE(startFailureText().contains(
        "測定データの中に RT_キャプチャ の 測定開始時刻 が有りません "));
    // Twenty pieces mean nineteen carriage returns, which fixes the height of the question.
    EXPECT_EQ(lateQuestion(5).split(u'\r').size(), 20);
}

}  // namespace
