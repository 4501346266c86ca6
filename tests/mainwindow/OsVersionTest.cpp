/*
 * Checks how a kernel type and version text become a version number and a platform code.
 */
#include "mainwindow/OsVersion.h"

#include <gtest/gtest.h>

using mainwindow::osVersion;

TEST(OsVersion, KernelsWeKnowGiveMajorAndMinor) {
    struct Case {
        const char* type;
        const char* version;
        double expected;
    };
    // Text after the minor number is ignored, and a missing minor counts as zero. An unknown type
    // gives 0 even with a readable version, as does a known type without a leading number.
    const Case cases[] = {
        {"winnt", "10.0.19045", 10.0},
        {"winnt", "6.1.7601", 6.1},
        {"linux", "6.1.0-18-amd64", 6.1},
        {"linux", "5.15.0-91-generic", 5.15},
        {"linux", "4", 4.0},
        {"linux", "", 0},
        {"linux", "rolling", 0},
        {"darwin", "23.1.0", 0},
        {"", "6.1.0", 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(osVersion(c.type, c.version), c.expected) << c.type << " " << c.version;
    }
}

// The code depends on the type alone; an unlisted or empty type gives 0.
TEST(OsVersion, PlatformCodeIsTheNtFamilyForKernelsWithAVersion) {
    EXPECT_EQ(mainwindow::osPlatformCode(QStringLiteral("winnt")), 2);
    EXPECT_EQ(mainwindow::osPlatformCode(QStringLiteral("linux")), 2);
    EXPECT_EQ(mainwindow::osPlatformCode(QStringLiteral("darwin")), 0);
    EXPECT_EQ(mainwindow::osPlatformCode(QString()), 0);
}
