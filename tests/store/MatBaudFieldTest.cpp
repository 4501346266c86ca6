/*
 * Checks how a baud rate is packed into a signed 16-bit field and back: rates up to 32767 stand as
 * they are, larger multiples of 100 become negative hundreds, so 115200 is stored as -1152, and
 * other rates get no value.
 */
#include <gtest/gtest.h>

#include "store/MatBaudField.h"

TEST(MatBaudField, EveryOfferedRateFitsItsFieldAndReadsBack) {
    struct Case {
        int rate;
        std::optional<qint16> field;
    };
    const Case cases[] = {
        {0, 0},
        {4800, 4800},
        {19200, 19200},
        {32767, 32767},
        {38400, -384},
        {57600, -576},
        {115200, -1152},
        {921600, -9216},
        {3276800, -32768},
        {38401, std::nullopt},
        {3276900, std::nullopt},
        {-9600, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store::matBaudField(c.rate), c.field) << c.rate;
        if (c.field) {
            EXPECT_EQ(store::matBaudRate(*c.field), c.rate) << c.rate;
        }
    }
}
