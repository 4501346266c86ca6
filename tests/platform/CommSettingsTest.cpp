/*
 * Feeds comma-separated serial line texts to CommSettings::parse, which answers with an optional.
 * One table pairs texts with the settings they must yield; the other lists texts that must yield
 * an empty optional.
 */
#include <gtest/gtest.h>

#include "platform/CommSettings.h"

using platform::CommSettings;
using Parity = CommSettings::Parity;
using StopBits = CommSettings::StopBits;

TEST(CommSettings, ParsesTheFieldsWithBlanksAroundThem) {
    struct Case {
        const char* text;
        CommSettings expected;
    };
    const Case cases[] = {
        {"9600,N,8,1", {9600, Parity::None, 8, StopBits::One}},
        // numbers joined after a conversion that puts a blank in front of them
        {"9600,N, 8, 1", {9600, Parity::None, 8, StopBits::One}},
        {" 19200 , e , 7 , 2 ", {19200, Parity::Even, 7, StopBits::Two}},
        {"4800,O,5,1.5", {4800, Parity::Odd, 5, StopBits::OneAndHalf}},
        {"115200,M,8,1", {115200, Parity::Mark, 8, StopBits::One}},
        {"1200,s,6,1", {1200, Parity::Space, 6, StopBits::One}},
    };
    for (const Case& c : cases) {
        const auto parsed = CommSettings::parse(QString::fromLatin1(c.text));
        // ASSERT rather than EXPECT: the next line dereferences the optional, which must not
        // happen when it is empty.
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
    }
}

TEST(CommSettings, RefusesTextsThatAreNotFourValidFields) {
    // The data bits are probed on both sides of the accepted 5 to 8, with 4 and 9.
    const char* const texts[] = {
        "",           "9600,N,8",    "9600,N,8,1,0", "fast,N,8,1", "0,N,8,1",    "-9600,N,8,1",
        "9600,X,8,1", "9600,,8,1",   "9600,N,9,1",   "9600,N,4,1", "9600,N,8,3", "9600,N,8,one",
        "9600;N;8;1", "9600,NN,8,1",
    };
    for (const char* text : texts) {
        EXPECT_FALSE(CommSettings::parse(QString::fromLatin1(text)).has_value()) << text;
    }
}
