/*
 * Checks how COM numbers are tied to device paths: reading the lines of a map, numbering detected
 * devices around the mapped ones, and looking up ports through ComPorts.ini in the program folder.
 * Mapped ports keep their numbers, and detected devices fill the gaps between them.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "TestFolder.h"
#include "platform/ComPorts.h"

using platform::ComPortEntry;
using platform::ComPorts;

TEST(ComPorts, MapFileLinesIgnoreBlanksCommentsAndBadNumbers) {
    const QByteArray text =
        "; ports of the ward PC\r\n"
        "\n"
        "[ports]\n"
        "COM3=/dev/ttyUSB0\r\n"
        "  com12 = /dev/rfcomm0  \n"
        "# COM4=/dev/ttyS3\n"
        "Com5=\n"
        "COM0=/dev/ttyS0\n"
        "COM256=/dev/ttyS1\n"
        "COMx=/dev/ttyS2\n"
        "LPT1=/dev/lp0\n"
        "COM7=/dev/ttyACM0\n"
        "COM7=/dev/ttyACM1\n";
    // Letter case and spaces around the name and path do not matter. COM0 and COM256 fall outside
    // the accepted numbers, Com5 has no path, and for the repeated COM7 the later line wins.
    const QMap<int, QString> expected{
        {3, "/dev/ttyUSB0"}, {12, "/dev/rfcomm0"}, {7, "/dev/ttyACM1"}};
    EXPECT_EQ(ComPorts::parseMapFile(text), expected);
}

TEST(ComPorts, DetectedPortsTakeTheLowestFreeNumbersInDeviceOrder) {
    // Numbers 1 and 3 are taken, so the unmapped devices get 2, 4 and 5. Device order compares the
    // digits as numbers: ttyUSB2 comes before ttyUSB10, which plain text order would reverse.
    const QMap<int, QString> mapped{{1, "/dev/pts/9"}, {3, "/dev/ttyUSB0"}};
    const QList<ComPortEntry> detected{
        {0, "/dev/ttyUSB10", "Bluetooth adapter"},
        {0, "/dev/ttyS0", ""},
        {0, "/dev/ttyUSB0", "USB-Serial cable", false, "Prolific"},
        {0, "/dev/ttyUSB2", "FT232R", false, "FTDI"},
    };
    // A mapped device keeps the description and maker the system gives it.
    const QList<ComPortEntry> expected{
        {1, "/dev/pts/9", "", true},
        {2, "/dev/ttyS0", ""},
        {3, "/dev/ttyUSB0", "USB-Serial cable", true, "Prolific"},
        {4, "/dev/ttyUSB2", "FT232R", false, "FTDI"},
        {5, "/dev/ttyUSB10", "Bluetooth adapter"},
    };
    EXPECT_EQ(ComPorts::numberPorts(mapped, detected), expected);
}

TEST(ComPorts, APortListedThroughALinkIsNotNumberedTwice) {
    testsupport::writeProgramFile("ttyUSB0", "");
    const QString device = testsupport::pathInProgramFolder("ttyUSB0");
    const QString link = testsupport::pathInProgramFolder("by-id-adapter");
    // The link points at a real file so that both paths lead to the same device. The mapped entry
    // keeps the link as its path and takes over the description found for the device.
    ASSERT_TRUE(QFile::link(device, link));

    const QList<ComPortEntry> numbered =
        ComPorts::numberPorts({{4, link}}, {{0, device, "USB-Serial cable"}});
    EXPECT_EQ(numbered, (QList<ComPortEntry>{{4, link, "USB-Serial cable", true}}));
}

TEST(ComPorts, TheMapFileInTheProgramFolderIsReadOnEveryCall) {
    EXPECT_TRUE(ComPorts::devicePath(250).isEmpty());

    testsupport::writeProgramFile("ComPorts.ini", "COM250=/dev/pts/77\n");
    EXPECT_EQ(ComPorts::devicePath(250), "/dev/pts/77");
    const QList<ComPortEntry> ports = ComPorts::list();
    ASSERT_FALSE(ports.isEmpty());
    // Only the last entry is compared, because the machine running the test may have ports of its
    // own with lower numbers.
    EXPECT_EQ(ports.last(), (ComPortEntry{250, "/dev/pts/77", "", true}));

    // Nothing is told to reload between the calls, so a map kept from the first read would still
    // give pts/77.
    testsupport::writeProgramFile("ComPorts.ini", "COM250=/dev/pts/78\n");
    EXPECT_EQ(ComPorts::devicePath(250), "/dev/pts/78");
}
