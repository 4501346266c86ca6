/*
 * Checks the rules for whole texts of the patient panel, as opposed to single keys. Texts are cut
 * to the byte width of their record field, characters that code page 932 lacks are taken out, and
 * IDs and measures are checked for their form. The functions take plain strings and return their
 * result, so no window or file is involved.
 */
#include <gtest/gtest.h>

#include "common/TestItemRules.h"
#include "patients/PanelTextRules.h"
#include "store/Cp932.h"

using namespace patients::texts;

namespace {

// A text, the byte limit of its field and what must be left of it.
struct FitCase {
    const char* what;
    QString text;
    int limit;
    QString kept;
};

// The ID keeps 16 bytes, the name 24 and a department, doctor or physiotherapist 20, counted in
// code page 932; characters go whole from the end.
TEST(PanelTextRules, TextsAreFittedToTheirRecordBytes) {
    // Ten full-width characters take two bytes apiece and fill the 20 bytes exactly; one more must
    // go.
    const QString ten = QString(10, u'山');
    const QString nineteen = QString(19, u'a');
    const FitCase cases[] = {
        {"ten full-width staff", ten, 20, ten},
        {"eleven full-width staff", ten + u'田', 20, ten},
        {"19 half-width and one full-width", nineteen + u'山', 20, nineteen},
        {"one full-width and 19 half-width", u'山' + nineteen, 20, u'山' + QString(18, u'a')},
        {"25 half-width", QString(25, u'b'), 20, QString(20, u'b')},
        {"blanks around", QStringLiteral("  内科  "), 20, QStringLiteral("内科")},
        {"ideographic blank stays", QStringLiteral("\u3000内科"), 20, QStringLiteral("\u3000内科")},
        {"13 full-width names", QString(13, u'田'), 24, QString(12, u'田')},
        {"23 half-width and one full-width name", QString(23, u'a') + u'山', 24, QString(23, u'a')},
        {"20 characters of ID", QStringLiteral("ABCDEFGHIJKLMNOPQRST"), 16,
         QStringLiteral("ABCDEFGHIJKLMNOP")},
        {"a cut behind a blank", QStringLiteral("abcdefghijklmno pq"), 16,
         QStringLiteral("abcdefghijklmno ")},
    };
    for (const FitCase& c : cases) {
        // Blanks at the ends go before the cut, not after it: "abcdefghijklmno pq" cut to 16 bytes
        // keeps the blank that is now its last character. The ideographic blank is not trimmed.
        const QString kept = testitems::fitToByteLimit(c.text, c.limit);
        EXPECT_EQ(kept, c.kept) << c.what;
        EXPECT_LE(store::cp932::byteLength(kept.trimmed()), c.limit) << c.what;
    }
    // 19 single bytes and a double-byte character make 21. The last character goes whole, which
    // leaves 19 bytes and no stray half in the twentieth.
    EXPECT_EQ(store::cp932::byteLength(testitems::fitToByteLimit(nineteen + u'山', 20)), 19);
}

TEST(PanelTextRules, IdsHoldLettersDigitsAndBlanks) {
    for (const char* id : {"ab 12", "ABC", "0123456789"}) {
        EXPECT_TRUE(idAcceptable(id)) << id;
    }
    // Full-width digits and half-width kana are refused as well, so being a digit or letter in the
    // Unicode sense is not enough.
    for (const QString& id : {QStringLiteral("A-1"), QStringLiteral("1.2"), QStringLiteral("a@b"),
                              QStringLiteral("１２"), QStringLiteral("ｱ")}) {
        EXPECT_FALSE(idAcceptable(id)) << id.toStdString();
    }
}

// What code page 932 cannot hold would be written as "?"; it is dropped instead.
TEST(PanelTextRules, CharactersTheRecordCannotHoldAreDropped) {
    // Both foreign characters lie outside the BMP and take two QChars in the string, so both
    // halves have to go together.
    const Storable foreign = storableOnly(QStringLiteral("山田\U0001F600太郎\U00020BB7"));
    EXPECT_EQ(foreign.text, QStringLiteral("山田太郎"));
    EXPECT_TRUE(foreign.dropped);
    // The question mark is a real one here. It must stay and must not count as a dropped
    // character, although it is also what an unmappable character would turn into.
    const QString page = QStringLiteral("①Ⅳ～ｱ? 佐藤");
    const Storable kept = storableOnly(page);
    EXPECT_EQ(kept.text, page);
    EXPECT_FALSE(kept.dropped);
}

// An empty text and a closing point are accepted, so a measure can be checked while it is still
// being typed; a leading point is not.
TEST(PanelTextRules, DecimalFormOfAMeasure) {
    for (const char* text : {"170", "170.", "170.55", "", "1\b7"}) {
        EXPECT_TRUE(decimalForm(text, true)) << text;
    }
    for (const char* text : {".5", "1.2.3", "17a", "1 7"}) {
        EXPECT_FALSE(decimalForm(text, true)) << text;
    }
    // The second argument decides whether a backspace character inside the text is tolerated.
    EXPECT_FALSE(decimalForm("1\b7", false));
}

}  // namespace
