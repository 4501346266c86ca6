#include <gtest/gtest.h>

#include "device/AdapterNameField.h"

namespace {

// The key filter reads a character's code page 932 code as a signed 16-bit number: double-byte
// characters come out negative and pass, single-byte katakana and punctuation do not.
TEST(AdapterNameField, KeyFilterBySignedCodePageCode) {
    struct Case {
        char32_t character;
        bool accepted;
    };
    const Case cases[] = {
        {U'7', true},  {U'K', true},  {U'x', true},  {U' ', true},  {8, true},
        {13, true},    {U'あ', true}, {U'漢', true}, {U'Ａ', true}, {U'-', false},
        {U'_', false}, {U'!', false}, {U'ｱ', false}, {U'~', false}, {0x1F600, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(device::adapterNameKeyAccepted(static_cast<int>(c.character)), c.accepted)
            << "U+" << std::hex << static_cast<int>(c.character);
    }
    EXPECT_EQ(device::adapterSignedKeyCode(U'あ'), static_cast<std::int16_t>(0x82A0));
    EXPECT_EQ(device::adapterSignedKeyCode(U'ｱ'), 0xB1);
}

}  // namespace
