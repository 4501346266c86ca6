#include <gtest/gtest.h>

#include "patients/PatientChoice.h"

namespace {

// The protocol fields give the number their first two characters begin with.
TEST(PatientChoice, ProtocolMinutesFromTheFieldsFirstTwoCharacters) {
    const std::pair<const char*, int> cases[] = {
        {"3", 3}, {" 6 ", 6}, {"10", 10}, {"123", 12}, {"4分", 4}, {"", 0}, {"x3", 0},
    };
    for (const auto& [text, minutes] : cases) {
        EXPECT_EQ(patients::protocolMinutes(QString::fromUtf8(text)), minutes) << text;
    }
}

// The box shows the walk test's phases, or the length of a continuous measurement with its
// own end of the name line.
TEST(PatientChoice, TheBoxLinesOfAWalkTestAndOfAContinuousMeasurement) {
    const patients::ChoiceLines walk =
        patients::choiceLines(QStringLiteral(" P7 "), QStringLiteral("田中"), 0, 3, 6, 3, {});
    EXPECT_EQ(walk.id, QStringLiteral("ID    [  P7  ]"));
    EXPECT_EQ(walk.name, QStringLiteral("名前 [  田中  ] "));
    EXPECT_EQ(walk.length, QStringLiteral("歩行テスト時間  ：  [  3 - 6 - 3　］ 分"));
    const patients::ChoiceLines continuous = patients::choiceLines(
        QStringLiteral("P7"), QStringLiteral("田中"), 2, 3, 6, 3, QStringLiteral(" 6 時間"));
    EXPECT_EQ(continuous.name, QStringLiteral("名前 [  田中  ]  "));
    EXPECT_EQ(continuous.length, QStringLiteral("連続測定時間  ：  [   6 時間　］"));
    EXPECT_EQ(patients::phaseCaption(12), QStringLiteral("〔  12 分  〕"));
}

}  // namespace
