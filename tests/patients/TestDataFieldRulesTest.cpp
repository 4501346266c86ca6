/*
 * Checks the key filters and the diagnosis text rules of the test data fields by plain calls,
 * without a window. The text that diagnosisPicked gives back as collected is what the next pick or
 * Enter is handed.
 */
#include "patients/TestDataFieldRules.h"

#include <gtest/gtest.h>

namespace {

using namespace patients::testdata;

TEST(TestDataFieldRules, CharacterFilters) {
    // Backspace (8) passes the smoking filter and grade filter 0 but not filter 1, which of these
    // keys takes only 0x2160 and 0x2163; 0x215F and 0x2164 probe just outside that range.
    const struct {
        int key;
        bool smoking;
        bool grade;
        bool stage;
    } cases[] = {
        {'0', true, false, false},     {'1', true, true, false},     {'5', true, true, false},
        {'6', true, false, false},     {'9', true, false, false},    {8, true, true, false},
        {13, false, false, false},     {'a', false, false, false},   {'.', false, false, false},
        {0x2160, false, false, true},  {0x2163, false, false, true}, {0x2164, false, false, false},
        {0x215F, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(smokingKeyPasses(c.key), c.smoking) << c.key;
        EXPECT_EQ(gradeKeyPasses(0, c.key), c.grade) << c.key;
        EXPECT_EQ(gradeKeyPasses(1, c.key), c.stage) << c.key;
    }
}

TEST(TestDataFieldRules, ChosenDiagnosesCollectTwoBlanksApart) {
    DiagnosisText first = diagnosisPicked(QString(), QStringLiteral(" COPD "));
    EXPECT_EQ(first.collected, QStringLiteral("  COPD"));
    EXPECT_EQ(first.shown, QStringLiteral("COPD"));
    DiagnosisText second = diagnosisPicked(first.collected, QStringLiteral("喘息"));
    EXPECT_EQ(second.collected, QStringLiteral("  COPD  喘息"));
    EXPECT_EQ(second.shown, QStringLiteral("COPD  喘息"));
}

TEST(TestDataFieldRules, EnterTakesOnlyAnEditedDiagnosis) {
    EXPECT_FALSE(diagnosisTyped(QStringLiteral("COPD  喘息"), QStringLiteral("  COPD  喘息")));
    // Enter puts two blanks behind the typed text and a pick puts two before its name, which makes
    // the four below.
    EXPECT_EQ(diagnosisTyped(QStringLiteral(" 肺線維症 "), QStringLiteral("  COPD")),
              QStringLiteral("肺線維症  "));
    // A name chosen after such an Enter follows the typed text after four blanks.
    EXPECT_EQ(diagnosisPicked(QStringLiteral("肺線維症  "), QStringLiteral("COPD")).shown,
              QStringLiteral("肺線維症    COPD"));
}

}  // namespace
