/*
 * Pins how a test's name and its time become a file name: the time gives a 14-digit key, name and
 * key are joined with a dash, and folder and extension complete the path. It also checks the way
 * back, from base name to name and key, and that a name read from the record leads to the same
 * file as the typed one. Only strings and in-memory records are used.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "store/TestFileNames.h"
#include "store/TestRecord.h"
#include "store/TimeText.h"

TEST(TestFileNames, KeyAndBaseName) {
    const QDateTime when(QDate(2016, 1, 5), QTime(9, 30, 0));
    EXPECT_EQ(store::fileKeyText(when), "20160105093000");
    // 20160105093000 is below 2^53, so the key keeps all its digits even when held as a double.
    EXPECT_EQ(store::fileKeyDigits(store::fileKeyNumber("20160105093000")), "20160105093000");
    EXPECT_EQ(store::testBaseName(QString::fromUtf8("山田 太郎"), "20160105093000"),
              QString::fromUtf8("山田 太郎-20160105093000"));
    EXPECT_EQ(store::recordFilePath("data/", "a-1"), "data/a-1.KPF");
    EXPECT_EQ(store::sampleFilePath("data/", "a-1"), "data/a-1.KDF");
}

TEST(TestFileNames, UnsafeNamesStayInTheDataFolder) {
    // Pairs of dots, separators and control characters turn into "_", and so does a leading dot; a
    // single dot inside a name stays. In "..." the first two dots become "__", and the third no
    // longer leads, so it is kept.
    const struct {
        const char* name;
        const char* safe;
    } cases[] = {
        {"山田　花子", "山田　花子"},
        {"No_12", "No_12"},
        {"a.b", "a.b"},
        {"../../etc/passwd", "______etc_passwd"},
        {"..\\..\\x", "______x"},
        {"a/b", "a_b"},
        {"...", "__."},
        {".hidden", "_hidden"},
        {"tab\there\nnl", "tab_here_nl"},
        {"x\x7fy", "x_y"},
    };
    for (const auto& c : cases) {
        const QString safe = store::safeFileName(QString::fromUtf8(c.name));
        EXPECT_EQ(safe, QString::fromUtf8(c.safe)) << c.name;
        // Cleaning a cleaned name must change nothing, or a name used a second time would lead to
        // another file.
        EXPECT_EQ(store::safeFileName(safe), safe) << c.name;
        const QString path = store::recordFilePath("data/", store::testBaseName(safe, "1"));
        // A separator left in the name would make the parent a folder other than data.
        EXPECT_EQ(QFileInfo(path).absolutePath(), QDir("data").absolutePath()) << c.name;
        EXPECT_FALSE(QFileInfo(path).fileName().startsWith('.')) << c.name;
    }
}

TEST(TestFileNames, SplitAtTheLastDash) {
    const struct {
        const char* base;
        const char* name;
        const char* key;
    } cases[] = {
        {"山田-20160105093000", "山田", "20160105093000"},
        {"Smith-Jones-20160105093000", "Smith-Jones", "20160105093000"},
        {"--x-1", "--x", "1"},
        {"nodash", "nodash", ""},
        {"-1", "", "1"},
    };
    for (const auto& c : cases) {
        // The name may hold dashes but the key has none, so only the last dash can divide them.
        // Without a dash the whole text is the name and the key is empty.
        const store::BaseNameParts parts = store::splitBaseName(QString::fromUtf8(c.base));
        EXPECT_EQ(parts.name, QString::fromUtf8(c.name)) << c.base;
        EXPECT_EQ(parts.key, QString::fromUtf8(c.key)) << c.base;
    }
}

TEST(TestFileNames, TheFileNameIsTheNameTheRecordGivesBack) {
    struct Case {
        const char* typed;
        const char* base;
    };
    const Case cases[] = {
        {"山田　花子", "山田　花子-20160105093000"},
        // No code page 932 character: the record holds "?".
        {"山田😀", "山田?-20160105093000"},
        // 13 double-byte characters in a 24-byte field: the thirteenth is cut.
        {"一二三四五六七八九十壱弐参", "一二三四五六七八九十壱弐-20160105093000"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRSTUVWX-20160105093000"},
    };
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        store::Test_Record r;
        r.Patient_Name = typed;
        // The trip through the record's bytes applies the field's limits: of 26 one-byte letters
        // the first 24 remain, up to X. The typed name must give the same base name, or the file
        // could not be found from its record.
        const QString stored =
            store::trimBlanks(store::decodeTestRecord(store::encodeTestRecord(r)).Patient_Name);
        EXPECT_EQ(store::testBaseName(typed, "20160105093000"), QString::fromUtf8(c.base))
            << c.typed;
        EXPECT_EQ(store::testBaseName(stored, "20160105093000"), QString::fromUtf8(c.base))
            << c.typed;
    }
}
