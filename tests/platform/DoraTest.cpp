/*
 * Checks the platform::dora helpers: conversions between time or date texts and numbers, file and
 * folder counts by pattern, drive probes, and small array functions. The conversions run from
 * tables and are also checked as round trips. The file tests create their own entries under
 * relative paths and then query them. Failure is reported by value, such as -1, 0, an empty text
 * or an empty optional, so the tests pin down which one each function uses.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QList>
#include <vector>

#include "TestFolder.h"
#include "platform/Dora.h"

using namespace platform::dora;

namespace {

// The folder must exist already, since opening a file does not create it. A failed ASSERT leaves
// only this helper, not the calling test. The file is closed on return, so its size can be read at
// once.
void makeFile(const QString& path, const QByteArray& bytes = {}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

// Fields count from the right as seconds, minutes and hours, and leading ones may be absent:
// "00:02:30" is 2 * 60 + 30 = 150, "01:23" is 83, "98" is 98. A field may exceed 59, as "00:60:00"
// gives 3600. Unreadable texts give -1, as does a result too large for qint32.
TEST(DoraTime, Time2NumReadsTimeTexts) {
    struct Case {
        const char16_t* text;
        qint32 seconds;
    };
    const Case cases[] = {
        {u"00:00:00", 0},
        {u"00:02:30", 150},
        {u"00:01:23", 83},
        {u"12:00:00", 43200},
        {u"23:59:59", 86399},
        {u"24:00:00", 86400},  // hours past 23 read back what Num2Time writes
        {u"25:00:00", 90000},
        {u"120:00:00", 432000},
        {u"00:60:00", 3600},  // the one-hour graph span
        {u"01:23", 83},       // rest and lap labels "mm:ss"
        {u"05:00", 300},
        {u"0", 0},  // decimal texts of sample values: 0 only for "0"
        {u"98", 98},
        {u"500", 500},
        {u"00:02：20", 140},  // full-width colon of the rest-length sum
        {u"０１:00:00", -1},  // full-width digits are no digits
        {u"  12:34:56  ", 45296},
        {u"00: 1:20", 80},
        {u"0:0:5", 5},
        {u"", -1},
        {u"   ", -1},
        {u"********", -1},
        {u"00:--:--", -1},
        {u"::", -1},
        {u"12:3 4:56", -1},
        {u"12:345:00", -1},
        {u"1:2:3:4", -1},
        {u"-00:00:05", -1},
        {u"2.5", -1},
        {u"12:34:56\u00A0", 45296},
        {u"99999999:00:00", -1},  // beyond 32 bits
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(Time2Num(text), c.seconds) << text.toStdString();
    }
}

// Stricter than Time2Num: three fields are required, hours end at 23, minutes and seconds at 59.
// "9:05:03" gives 9 * 3600 + 5 * 60 + 3 = 32703. A refused text gives an empty optional instead of
// -1.
TEST(DoraTime, ClockTime2NumTakesOnlyATimeOfDay) {
    struct Case {
        const char16_t* text;
        std::optional<qint32> seconds;
    };
    const Case cases[] = {
        {u"00:00:00", 0},
        {u"23:59:59", 86399},
        {u"9:05:03", 32703},
        {u"  12:34:56  ", 45296},
        {u"12：34：56", 45296},
        {u"24:00:00", std::nullopt},  // durations Time2Num reads
        {u"25:00:00", std::nullopt},
        {u"12:60:00", std::nullopt},
        {u"12:00:60", std::nullopt},
        {u"120:00:00", std::nullopt},
        {u"01:23", std::nullopt},
        {u"98", std::nullopt},
        {u"hh:mm:ss", std::nullopt},
        {u"1a:00:00", std::nullopt},
        {u"-1:00:00", std::nullopt},
        {u"", std::nullopt},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(ClockTime2Num(text), c.seconds) << text.toStdString();
    }
}

// Hours from 24 up are written out, but negative values wrap into a day: -5 becomes 23:59:55, and
// -90000 becomes 82800 seconds, 23:00:00.
TEST(DoraTime, Num2TimeWritesTwoDigitFieldsAndReadsBack) {
    struct Case {
        qint32 seconds;
        const char* text;
    };
    const Case cases[] = {
        {0, "00:00:00"},       {150, "00:02:30"},   {450, "00:07:30"},    {3600, "01:00:00"},
        {86399, "23:59:59"},   {86400, "24:00:00"}, {90000, "25:00:00"},  {359999, "99:59:59"},
        {432000, "120:00:00"}, {-5, "23:59:55"},    {-86400, "00:00:00"}, {-90000, "23:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Num2Time(c.seconds), QString::fromLatin1(c.text)) << c.seconds;
    }
    // A step of 7 shares no factor with 60, so the seconds field takes all its values. Two days
    // bring in hours beyond 23. ASSERT stops at the first mismatch instead of reporting thousands.
    for (qint32 seconds = 0; seconds <= 2 * 86400; seconds += 7) {
        ASSERT_EQ(Time2Num(Num2Time(seconds)), seconds);
    }
}

TEST(DoraTime, ClockDifferenceAcrossMidnightShowsTheElapsedTime) {
    const qint32 start = Time2Num("23:59:50");
    const qint32 now = Time2Num("00:00:15");
    // The difference is 15 - 86390 = -86375, which wraps to 25 seconds, "00:00:25"; mid(3, 5)
    // keeps the "mm:ss" part.
    EXPECT_EQ(Num2Time(now - start).mid(3, 5), "00:25");
}

TEST(DoraDate, JDate2NumCountsDaysAndRejectsNonDates) {
    struct Case {
        const char* earlier;
        const char* later;
        qint32 days;
    };
    const Case steps[] = {
        {"2024/01/31", "2024/02/01", 1},   {"2024/02/28", "2024/02/29", 1},
        {"2024/02/29", "2024/03/01", 1},   {"2023/02/28", "2023/03/01", 1},
        {"1900/02/28", "1900/03/01", 1},   {"2000/02/28", "2000/02/29", 1},
        {"2023/12/31", "2024/01/01", 1},   {"2015/12/31", "2016/01/01", 1},
        {"2024/01/01", "2025/01/01", 366}, {"2023/01/01", "2024/01/01", 365},
        {"2024/1/5", "2024/01/06", 1},     {"0000/12/31", "0001/01/01", 1},
    };
    for (const Case& c : steps) {
        EXPECT_EQ(JDate2Num(c.later) - JDate2Num(c.earlier), c.days) << c.earlier;
        // 0 is the answer for a refused text, so a real date has to number above it.
        EXPECT_GT(JDate2Num(c.earlier), 0) << c.earlier;
    }
    EXPECT_EQ(JDate2Num("0000/01/01"), 1);
    for (const char* text :
         {"2023/02/29", "2024/02/30", "2024/04/31", "0000/04/31", "2024/13/01", "2024/00/10",
          "2024/01/00", "24/01/05", "2024-01-05", "2024/001/05", "", "********", "yyyy/mm/dd"}) {
        EXPECT_EQ(JDate2Num(text), 0) << text;
    }
}

// Year zero counts as a leap year. Days a month lacks give 0 and are skipped, so 0000/03/01 must
// follow 0000/02/29 directly, as 61 after 60.
TEST(DoraDate, MonthAndDayOfYearZeroRiseInOrder) {
    EXPECT_GT(JDate2Num("0000/2/29"), 0);
    EXPECT_EQ(JDate2Num("0000/2/29"), JDate2Num("0000/02/29"));
    qint32 previous = 0;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 31; ++day) {
            const QString oneDigit = QStringLiteral("0000/%1/%2").arg(month).arg(day);
            const QString twoDigit = QStringLiteral("0000/%1/%2")
                                         .arg(month, 2, 10, QChar(u'0'))
                                         .arg(day, 2, 10, QChar(u'0'));
            const qint32 number = JDate2Num(oneDigit);
            EXPECT_EQ(number, JDate2Num(twoDigit)) << oneDigit.toStdString();
            if (number != 0) {
                EXPECT_EQ(number, previous + 1) << oneDigit.toStdString();
                previous = number;
            }
        }
    }
    // The loop skips zeros silently, so only this total reveals a real date that was refused.
    EXPECT_EQ(previous, 366);
}

// JNum2Date undoes JDate2Num and writes two-digit months and days, whatever form was read. Numbers
// below 1 or past 9999/12/31 give an empty text.
TEST(DoraDate, JNum2DateGivesTheNextDayAndNoTextForNonDates) {
    struct Case {
        const char* date;
        const char* next;
    };
    const Case cases[] = {
        {"2024/01/31", "2024/02/01"}, {"2024/02/28", "2024/02/29"}, {"2024/02/29", "2024/03/01"},
        {"2023/02/28", "2023/03/01"}, {"2024/04/30", "2024/05/01"}, {"2024/12/31", "2025/01/01"},
        {"0000/02/28", "0000/02/29"}, {"9999/12/30", "9999/12/31"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JNum2Date(JDate2Num(c.date)), c.date);
        EXPECT_EQ(JNum2Date(JDate2Num(c.date) + 1), c.next) << c.date;
        EXPECT_EQ(JNum2Date(JDate2Num(c.next) - 1), c.date) << c.next;
    }
    EXPECT_EQ(JNum2Date(JDate2Num("2024/1/5")), "2024/01/05");
    // The calendar check: a day the month lacks never comes back as itself.
    EXPECT_NE(JNum2Date(JDate2Num("2024/02/30")), "2024/02/30");
    EXPECT_EQ(JNum2Date(0), "");
    EXPECT_EQ(JNum2Date(-3), "");
    EXPECT_EQ(JNum2Date(JDate2Num("9999/12/31") + 1), "");
}

TEST(DoraFiles, CountsAndListsMatchingEntries) {
    // A folder whose name fits *.KPF: FCount and ReadFileT must pass over it, as they do the dot
    // file and the longer .KPFX ending. That leaves two matches, one of them in lower case.
    QDir().mkpath("data/sub.KPF");
    QDir().mkpath("data/Data0");
    makeFile("data/Yamada-20240105101010.KPF");
    makeFile("data/Yamada-20240105101010.KDF");
    makeFile("data/suzuki-20240106.kpf");
    makeFile("data/old.PFL");
    makeFile("data/notes.KPFX");
    makeFile("data/._mac.KPF");

    EXPECT_EQ(FCount("data/*.KPF"), 2);
    EXPECT_EQ(ReadFileT("data/*.KPF"),
              QStringList({"Yamada-20240105101010.KPF", "suzuki-20240106.kpf"}));
    EXPECT_EQ(FCount(testsupport::programFolder() + "/data/*.kpf"), 2);
    EXPECT_EQ(FCount("data/*.PFL"), 1);
    // The stamp in the name ends in 10, so a pattern ending in 30 finds nothing; with question
    // marks throughout, both the .KPF and the .KDF file match.
    EXPECT_EQ(FCount("data/Yamada-????????????30.*"), 0);
    EXPECT_EQ(FCount("data/Yamada-??????????????.*"), 2);
    EXPECT_EQ(FCount("data/*.TXT"), 0);
    EXPECT_TRUE(ReadFileT("data/*.TXT").isEmpty());
    EXPECT_EQ(FCount("missing/*.KPF"), 0);
    EXPECT_EQ(FCount("data/"), 0);

    EXPECT_EQ(DCount(testsupport::programFolder() + "/data"), 1);
    EXPECT_EQ(DCount("data/*"), 2);
    EXPECT_EQ(DCount("data/data0"), 0);  // a plain name is looked up as the file system does
    EXPECT_EQ(DCount("data/Data0"), 1);
    EXPECT_EQ(DCount("data0"), 0);
    EXPECT_EQ(DCount("data/old.PFL"), 0);
}

TEST(DoraFiles, ExistAndFileSize) {
    makeFile("a.KDF", QByteArray(1234, 'x'));
    QDir().mkdir("folder");
    EXPECT_TRUE(Exist("a.KDF"));
    EXPECT_TRUE(Exist("folder"));
    EXPECT_FALSE(Exist("b.KDF"));
    EXPECT_FALSE(Exist(""));
    EXPECT_EQ(FileSize("a.KDF"), 1234);
    // -1 stands for a missing file and for a folder alike, although Exist accepts the folder.
    EXPECT_EQ(FileSize("b.KDF"), -1);
    EXPECT_EQ(FileSize("folder"), -1);
}

TEST(DoraFiles, DriveAndFolderProbes) {
    QDir().mkdir("out");
    EXPECT_TRUE(WriteTest("out"));
    // WriteTest must leave nothing behind; the Hidden flag makes a leftover dot file show up as
    // well.
    EXPECT_TRUE(
        QDir("out").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_TRUE(WriteTest("C:"));
    EXPECT_FALSE(WriteTest("missing"));
    makeFile("plain.txt");
    EXPECT_FALSE(WriteTest("plain.txt"));

    EXPECT_TRUE(ReadTest("D:"));
    EXPECT_TRUE(ReadTest("out"));
    EXPECT_FALSE(ReadTest("missing"));
    EXPECT_TRUE(GoodDrive("C"));
    EXPECT_FALSE(GoodDrive("missing"));

    EXPECT_GT(DiskRoom("C"), 0);
    EXPECT_GT(DiskRoom("out"), 0);
    // Drives are accepted as "C", "C:" or "C:\"; the whole size can never be less than the free
    // room.
    EXPECT_GE(DiskSize("C:\\"), DiskRoom("C"));
    EXPECT_EQ(DiskRoom("missing"), -1);
    EXPECT_EQ(DiskSize("missing"), -1);
}

TEST(DoraArrays, SortMinAndMax) {
    std::vector<double> values{3.5, -1.0, 2.0, 0.0};
    ArraySortNum(values);
    EXPECT_EQ(values, (std::vector<double>{-1.0, 0.0, 2.0, 3.5}));

    const QList<qint32> longs{120, -7, 86400, 5};
    EXPECT_EQ(MinL(longs), -7);
    EXPECT_EQ(MaxL(longs), 86400);
    // An empty list gives 0, which a caller cannot tell from a real minimum or maximum of 0.
    EXPECT_EQ(MinL(std::vector<qint32>{}), 0);
    EXPECT_EQ(MaxL(std::vector<qint32>{}), 0);
}
