#include <gtest/gtest.h>

#include "longrec/LongRecDiagnosis.h"

namespace {

// "リセット" drops the last name picked; the kept text ends with the blank before it.
TEST(LongRecDiagnosis, ResetDropsTheLastName) {
    const struct {
        const char* text;
        const char* kept;
    } cases[] = {
        {"肺気腫  喘息", "肺気腫  "},
        {"  肺気腫  喘息  結核 ", "肺気腫  喘息  "},
        {"肺気腫", ""},
        {"   ", ""},
        {"肺気腫　喘息", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(longrec::diagnosisAfterReset(QString::fromUtf8(c.text)),
                  QString::fromUtf8(c.kept))
            << c.text;
    }
}

}  // namespace
