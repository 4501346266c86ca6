/*
 * Checks the two lookups behind the receive threshold: a maker's name gives a maker kind, and the
 * reception form with that kind gives the threshold. Both return an empty optional for input they
 * do not know.
 */
#include "common/ReceiveRule.h"

#include <gtest/gtest.h>

namespace {

TEST(ReceiveRule, ThresholdByReceptionFormAndMakerKind) {
    // Form 0 gives 3 for kinds 0 and 1, form 1 gives 10 and 18. The {} rows expect no threshold at
    // all, which differs from a threshold of 0.
    struct Case {
        int rxForm;
        int makerKind;
        std::optional<int> threshold;
    };
    const Case cases[] = {
        {0, 0, 3},   {0, 1, 3},  {1, 0, 10},  {1, 1, 18},     {0, 2, {}},     {1, 4, {}},
        {1, -1, {}}, {2, 0, {}}, {-1, 1, {}}, {1, 32767, {}}, {32767, 0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(common::receiveThreshold(c.rxForm, c.makerKind), c.threshold)
            << c.rxForm << " " << c.makerKind;
    }
}

// The default catalogue spells its first maker "NONIN": a maker is known in any case and
// without its outer blanks.
TEST(ReceiveRule, MakerNamesCountInAnyCase) {
    for (const char* ubix : {"Ubix", "ubix", "UBIX "}) {
        EXPECT_EQ(common::receiveMakerKind(QString::fromUtf8(ubix)), common::kMakerKindUbix)
            << ubix;
    }
    for (const char* nonin : {"Nonin", "NONIN", " Nonin"}) {
        EXPECT_EQ(common::receiveMakerKind(QString::fromUtf8(nonin)), common::kMakerKindNonin)
            << nonin;
    }
    // Blanks inside a name are kept, so "Non in" is no maker.
    for (const char* other : {"Masimo", "Non in", ""}) {
        EXPECT_EQ(common::receiveMakerKind(QString::fromUtf8(other)), std::nullopt) << other;
    }
}

}  // namespace
