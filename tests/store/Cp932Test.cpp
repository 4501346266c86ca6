/*
 * Checks the conversion between QString and code page 932 bytes, and the fixed-width fields and
 * length limits built on it. Lengths and limits count encoded bytes, not characters, so a
 * double-byte character takes two and must never be halved. The tests go from plain round trips
 * through unmappable text and invalid bytes to padding, trimming and cutting.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "store/Cp932.h"

namespace cp932 = store::cp932;

namespace {

// Copies up to the first zero byte, so data containing a zero needs the constructor with an
// explicit length.
QByteArray bytes(const char* literal) {
    return QByteArray(literal);
}

// Each pair must hold in both directions; characters that only encode to these bytes, without
// being decoded from them, belong in a separate test.
struct Mapping {
    const char* text;  // UTF-8
    const char* cp932;
};

// Where code page 932 differs from plain Shift_JIS, and its NEC and IBM extension rows.
const Mapping kMappings[] = {
    {"ペディオン", "\x83\x79\x83\x66\x83\x42\x83\x49\x83\x93"},
    {"～", "\x81\x60"},
    {"－", "\x81\x7C"},
    {"￢", "\x81\xCA"},
    {"∥", "\x81\x61"},
    {"①", "\x87\x40"},
    {"ⅠⅡⅢⅣ", "\x87\x54\x87\x55\x87\x56\x87\x57"},
    {"髙", "\xFB\xFC"},
    {"ｶﾀｶﾅ", "\xB6\xC0\xB6\xC5"},
    {"Aa 1-\\~", "Aa 1-\\~"},
};

}  // namespace

TEST(Cp932, EncodesAndDecodesTheCodePageRows) {
    for (const Mapping& m : kMappings) {
        const QString text = QString::fromUtf8(m.text);
        SCOPED_TRACE(m.text);
        EXPECT_EQ(cp932::encode(text), bytes(m.cp932));
        EXPECT_EQ(cp932::decode(bytes(m.cp932)), text);
        // Five full-width katakana give 10 bytes, while four half-width ones give 4.
        EXPECT_EQ(cp932::byteLength(text), static_cast<int>(qstrlen(m.cp932)));
    }
}

// A field of ASCII alone reads as the same characters as when a double-byte one follows them.
TEST(Cp932, EveryAsciiByteDecodesToItselfAloneOrBesideDoubleBytes) {
    QByteArray ascii;
    // Starts at 1 because the zero byte is checked on its own below, with an explicit length.
    for (int b = 1; b < 0x80; ++b) {
        ascii.append(char(b));
    }
    QString expected;
    for (int b = 1; b < 0x80; ++b) {
        expected.append(QChar(b));
    }
    EXPECT_EQ(cp932::decode(ascii), expected);
    EXPECT_EQ(cp932::decode(ascii + "\x83\x79"), expected + QString::fromUtf8("ペ"));
    // Unlike fromFixed, decode does not stop at a zero byte: it becomes a zero character and the
    // "A" after it is kept.
    EXPECT_EQ(cp932::decode(QByteArray("\0A", 2)), QString(QChar(0)) + u'A');
}

TEST(Cp932, JisFormsOfTheDifferingCharactersEncodeToTheirCodePageBytes) {
    // Text typed on Linux often holds these forms; they must not turn into "?".
    EXPECT_EQ(cp932::encode(QString::fromUtf8("〜−¬‖")), bytes("\x81\x60\x81\x7C\x81\xCA\x81\x61"));
}

TEST(Cp932, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach) {
    EXPECT_EQ(cp932::encode(QString::fromUtf8("a😀b한c")), bytes("a?b?c"));
    // The emoji is two QChars but one character, so it counts as a single "?": 1 + 2 = 3 bytes.
    EXPECT_EQ(cp932::byteLength(QString::fromUtf8("😀ペ")), 3);
}

TEST(Cp932, InvalidBytesDecodeToReplacementCharacters) {
    const QString bad(QChar(0xFFFD));
    // The literal is split because "A" is a hex digit and would otherwise be read as part of the
    // \x80 escape.
    EXPECT_EQ(cp932::decode(bytes("\x80"
                                  "A")),
              bad + "A");
    EXPECT_EQ(cp932::decode(bytes("A\x81")), "A" + bad);    // lead byte cut off at the end
    EXPECT_EQ(cp932::decode(bytes("\x81 B")), bad + " B");  // no valid trail byte
    // Each bad byte gives its own replacement, and decoding picks up again at the valid pair
    // behind them.
    EXPECT_EQ(cp932::decode(bytes("\xFF\xFF\x83\x79")), bad + bad + QString::fromUtf8("ペ"));
}

TEST(Cp932, FixedFieldsArePaddedWithBlanksAndNeverSplitACharacter) {
    struct Case {
        const char* text;
        int n;
        QByteArray field;
    };
    // "ペディ" needs 6 bytes; in a field of 5 two characters take 4 and a blank fills the last byte.
    // Where not even the first character fits, the field is all blanks.
    const Case cases[] = {
        {"ABC", 5, "ABC  "},
        {"", 3, "   "},
        {"ABCDEF", 3, "ABC"},
        {"ペディ", 5, "\x83\x79\x83\x66 "},
        {"aペ", 2, "a "},
        {"髙", 1, " "},
        {"ｶﾀｶﾅ", 3, "\xB6\xC0\xB6"},
        {"ABC", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " in " << c.n);
        const QByteArray field = cp932::toFixed(QString::fromUtf8(c.text), c.n);
        EXPECT_EQ(field, c.field);
        EXPECT_EQ(field.size(), c.n);
    }
}

TEST(Cp932, FixedFieldsReadToTheFirstZeroAndTrimOnlyAsciiBlanks) {
    struct Case {
        QByteArray field;
        const char* text;
    };
    // The field is cut at the first zero before trimming, so "AB" followed by two blanks and zeros
    // gives "AB". Blanks go from both ends, but a tab stays.
    const Case cases[] = {
        {QByteArray("ABC\0XYZ", 7), "ABC"},
        {QByteArray("AB  \0\0\0", 7), "AB"},
        {QByteArray(8, '\0'), ""},
        {"  \x83\x79  ", "ペ"},
        {"\x81\x40"
         "AB\x81\x40 ",
         "　AB　"},  // full-width blanks stay
        {"\tA ", "\tA"},
        {"     ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(cp932::fromFixed(c.field), QString::fromUtf8(c.text));
    }
}

// The limit is in bytes: eleven kana need 22, so ten remain at a limit of 20. With "AB" in front,
// 2 + 9 × 2 = 20 leaves nine. Nine kana and a blank take 19 bytes, the next kana would make 21,
// and dropping it exposes the blank, which is trimmed to leave 18. Outer blanks are removed even
// from a text that fits.
TEST(Cp932, AFittedTextIsCutByWholeCharactersAndLosesTheBlankACutLeaves) {
    const struct {
        QString text;
        int limit;
        QString expected;
    } cases[] = {
        {QStringLiteral("あいうえおかきくけこさ"), 20, QStringLiteral("あいうえおかきくけこ")},
        {QStringLiteral("ABあいうえおかきくけこ"), 20, QStringLiteral("ABあいうえおかきくけ")},
        {QStringLiteral("  abc  "), 20, QStringLiteral("abc")},
        // A blank uncovered by a cut goes too.
        {QStringLiteral("あいうえおかきくけ こ"), 20, QStringLiteral("あいうえおかきくけ")},
        {QString(100, u'あ'), 200, QString(100, u'あ')},
        {QString(100, u'あ') + u'a', 200, QString(100, u'あ')},
        {QStringLiteral("   "), 20, QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp932::fitText(c.text, c.limit), c.expected) << c.text.toStdString();
    }
}
