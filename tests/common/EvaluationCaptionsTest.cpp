/*
 * Checks the page captions with their padding, which is part of the expected text. A long
 * recording blanks pages 0 to 5 with 30 spaces, and a page past the last gives an empty text.
 */
#include "common/EvaluationCaptions.h"

#include <gtest/gtest.h>

using mainwindow::evaluationCaption;

TEST(EvaluationCaptions, BlanksKeptAndOnlyTheLastPageForALongRecording) {
    EXPECT_EQ(evaluationCaption(0, false), QStringLiteral("          歩行距離         "));
    EXPECT_EQ(evaluationCaption(5, false), QStringLiteral("   　  目標心拍数　　　  "));
    EXPECT_EQ(evaluationCaption(6, false), QStringLiteral("   ************* 　 "));
    for (int page = 0; page <= 5; ++page) {
        EXPECT_EQ(evaluationCaption(page, true), QString(30, ' ')) << page;
    }
    EXPECT_EQ(evaluationCaption(6, true), QStringLiteral("     SAS データ解析     "));
    EXPECT_EQ(evaluationCaption(7, false), QString());
}
