#include "device/ReceiveRule.h"

#include <gtest/gtest.h>

namespace {

TEST(ReceiveRule, ThresholdByReceptionFormAndMakerKind) {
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
        EXPECT_EQ(device::receiveThreshold(c.rxForm, c.makerKind), c.threshold)
            << c.rxForm << " " << c.makerKind;
    }
}

TEST(ReceiveRule, MakerNamesCountOnlyAsWritten) {
    EXPECT_EQ(device::receiveMakerKind(QStringLiteral("Ubix")), device::kMakerKindUbix);
    EXPECT_EQ(device::receiveMakerKind(QStringLiteral("Nonin")), device::kMakerKindNonin);
    for (const char* other : {"NONIN", "ubix", " Nonin", "Masimo", ""}) {
        EXPECT_EQ(device::receiveMakerKind(QString::fromUtf8(other)), std::nullopt) << other;
    }
}

}  // namespace
