/*
 * Checks the report helpers that need no window: the CSV text built from samples, the automatic
 * PDF path, and the sums for placement, print date and free space. The tests call these functions
 * directly with fixed inputs and share no state, so their order does not matter. CSV output comes
 * as code page 932 bytes, so a test either decodes it or encodes the Japanese heading before
 * comparing.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "reports/FreeSpace.h"
#include "reports/PdfName.h"
#include "reports/ReportPlacement.h"
#include "reports/SampleCsv.h"
#include "store/Cp932.h"

using reports::CsvSample;

TEST(ReportCsv, LinesAreQuotedRightAlignedAndEndAtTheFirstEmptySample) {
    // SpO2 254 replaces both values with the marker, while 255 is printed as a number. Pulse 1234
    // keeps its last three digits, "234". The 0/0 sample ends the output, so the valid 96/70
    // behind it is not written.
    const std::vector<CsvSample> samples = {
        {97, 72, "10:00:00"},    {254, 80, "10:00:02"}, {255, 100, "10:00:04"},
        {100, 1234, "10:00:06"}, {0, 0, "10:00:08"},    {96, 70, "10:00:10"},
    };
    const QString text = store::cp932::decode(reports::samplesCsv(samples, "***"));
    EXPECT_EQ(text, QStringLiteral("\"   No\",\"SpO2 \",\"PR\",\"測定時刻\"\r\n"
                                   "\"       0\",\" 97\",\" 72\",\"10:00:00\"\r\n"
                                   "\"       1\",\"***\",\"***\",\"10:00:02\"\r\n"
                                   "\"       2\",\"255\",\"100\",\"10:00:04\"\r\n"
                                   "\"       3\",\"100\",\"234\",\"10:00:06\"\r\n"));
    // The marker goes in as given: eleven characters are neither cut nor padded to the three-place
    // width.
    const QString walk = store::cp932::decode(reports::samplesCsv(samples, "        ***"));
    EXPECT_TRUE(walk.contains("\"       1\",\"        ***\",\"        ***\",\"10:00:02\""));
}

TEST(ReportCsv, AFirstEmptySampleLeavesTheHeaderAlone) {
    EXPECT_EQ(
        reports::samplesCsv({{0, 0, "10:00:00"}, {97, 70, "10:00:02"}}, "***"),
        QByteArray("\"   No\",\"SpO2 \",\"PR\",\"") + store::cp932::encode("測定時刻") + "\"\r\n");
}

TEST(ReportPdfName, AutomaticNameStaysInsideItsFolder) {
    const QString program = QStringLiteral("/prog");
    struct Case {
        const char* id;
        const char* order;
        const char* expected;
    };
    // Outer half-width blanks go, a full-width one stays. Each separator becomes one underscore
    // and ".." becomes two, so "../../etc/x" gives six before "etc". A single "." survives.
    const Case cases[] = {
        {"A1", "B2", "/prog/data0/A1B21.PDF"},
        {"  A1 ", " B2  ", "/prog/data0/A1B21.PDF"},
        {"", "", "/prog/data0/1.PDF"},
        {"../../etc/x", "1", "/prog/data0/______etc_x11.PDF"},
        {"..", ".", "/prog/data0/__.1.PDF"},
        {"a\\b", "c/d", "/prog/data0/a_bc_d1.PDF"},
        {"　ID", "7", "/prog/data0/　ID71.PDF"},
    };
    for (const Case& c : cases) {
        const QString path =
            reports::automaticPdfPath(program, "data0", c.id, c.order, QStringLiteral("1.PDF"));
        EXPECT_EQ(path, QString::fromUtf8(c.expected)) << c.id << " " << c.order;
        // A separator left in the name would make the parent a deeper folder and fail here.
        EXPECT_EQ(QDir::cleanPath(path + "/.."), "/prog/data0") << c.id;
    }
}

TEST(ReportFrame, PlacementPrintDateAndSpaceCheck) {
    // The height is nine tenths of 11520, and the offsets halve what is left: (15360 - 12000) / 2
    // = 1680 and (11520 - 10368) / 2 = 576.
    const reports::ReportPlacement placement = reports::reportPlacement(15360, 11520, 12000);
    EXPECT_EQ(placement.height, 10368);
    EXPECT_EQ(placement.left, 1680);
    EXPECT_EQ(placement.top, 576);
    EXPECT_EQ(reports::centredOffset(15360, 12001), 1679);
    // -2001 / 2 is -1000.5; rounding down would give -1001.
    EXPECT_EQ(reports::centredOffset(10000, 12001), -1000) << "truncates towards zero";
    EXPECT_EQ(reports::printDate(QDate(2024, 5, 6)), QStringLiteral("2024年05月06日"));
    // Exactly the needed amount is enough; one less is short.
    EXPECT_FALSE(reports::isShortOfSpace(2048000, 2048000));
    EXPECT_TRUE(reports::isShortOfSpace(2048000, 2047999));
    EXPECT_GE(reports::freeBytes(QDir::currentPath()), 0);
}
