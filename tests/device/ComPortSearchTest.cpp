/*
 * Checks how serial ports are named, chosen and reported when they fail. The automatic choice
 * works on names such as "USB Serial Port (COM5)": automaticChoiceNames builds them from the port
 * entries, and searchUsbSerialPort takes the first one that fits and cuts its number out. The
 * result holds a number and a failure code, and zero in both means that nothing was found. Failure
 * texts are plain values made from a code, a row and a port, so they are compared without showing
 * a box. Some tests create files because a port's path is looked up on disk.
 */
#include "device/ComPortSearch.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "TestFolder.h"

using device::FailureBox;
using device::PortSearch;

// Each entry names its kind and number, then what the system knows of the device: its
// description, its maker and its path, so that the adapter stands out from the other ports.
TEST(ComPortSearch, EachPortEntryTellsWhatTheSystemKnowsOfItsDevice) {
    // A converter seen through a link of another name (as /dev/serial/by-id gives them).
    QFile converter(testsupport::pathInProgramFolder("ttyUSB3"));
    // The link needs a target; only its name ttyUSB3 matters, so an empty file will do.
    ASSERT_TRUE(converter.open(QIODevice::WriteOnly));
    converter.close();
    const QString byId = testsupport::pathInProgramFolder("by-id-ftdi");
    // The name by-id-ftdi tells no kind, so "USB Serial Port (COM9)" has to come from the link's
    // target, while the path shown remains that of the link.
    ASSERT_TRUE(QFile::link(converter.fileName(), byId));

    const struct {
        // Number, path, description, whether the map file names the port, and maker; the last two
        // may be left out.
        platform::ComPortEntry port;
        QString shown;
    } cases[] = {
        {{3, "/dev/ttyUSB0", "FT232R USB UART", false, "FTDI"},
         "USB Serial Port (COM3)  FT232R USB UART, FTDI  (/dev/ttyUSB0)"},
        {{5, "/dev/ttyUSB1", "", false, ""}, "USB Serial Port (COM5)  (/dev/ttyUSB1)"},
        {{1, "/dev/ttyS0", ""}, "Communications Port (COM1)  (/dev/ttyS0)"},
        // A device that names itself is not named twice.
        {{4, "/dev/ttyACM0", " WristOx2 "}, "WristOx2 (COM4)  (/dev/ttyACM0)"},
        {{7, "/dev/ttyACM1", "Nonin Model 3150", false, " Nonin Medical "},
         "Nonin Model 3150 (COM7)  Nonin Medical  (/dev/ttyACM1)"},
        {{9, byId, "FT232R USB UART"}, "USB Serial Port (COM9)  FT232R USB UART  (" + byId + ")"},
        {{3, "/dev/pts/4", "", true}, "Communications Port (COM3)  (/dev/pts/4)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port.device.toStdString());
        // Description and maker are trimmed, and an empty one takes its separator along: COM5
        // shows neither a comma nor a gap for them.
        EXPECT_EQ(device::portDisplayName(c.port), c.shown);
    }
}

// A port the map file names, with its device there, is found by the automatic choice when no
// converter is named by its device; a mapped device that is gone is no choice.
TEST(ComPortSearch, AMappedPortIsTheAutomaticChoiceWithoutAConverter) {
    QFile tty(testsupport::pathInProgramFolder("pts-sim"));
    // An empty plain file is enough, since what counts is that the path exists.
    ASSERT_TRUE(tty.open(QIODevice::WriteOnly));
    tty.close();
    // This path is not created, so a port mapped to it has no device.
    const QString gone = testsupport::pathInProgramFolder("pts-gone");
    const struct {
        const char* name;
        QList<platform::ComPortEntry> ports;
        // 0 where no port is chosen, as with a plain serial port alone.
        int number;
    } cases[] = {
        {"mapped pseudo-terminal", {{3, tty.fileName(), "", true}}, 3},
        {"a converter first",
         {{1, tty.fileName(), "", true}, {6, "/dev/ttyUSB0", "FT232R", false}},
         6},
        {"the first of two mapped",
         {{4, tty.fileName(), "", true}, {7, tty.fileName(), "", true}},
         4},
        {"mapped device gone", {{3, gone, "", true}}, 0},
        {"nothing but a plain port", {{1, "/dev/ttyS0", "", false}}, 0},
        // The entries as the list shows them: the number is cut from the converter's own
        // "(COMn)", whatever brackets its description and path add.
        {"a converter whose description has brackets",
         {{1, "/dev/ttyS0", "", false},
          {12, "/dev/ttyUSB1", "USB2.0-Serial (CH340)", false, "QinHeng (COM)"}},
         12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both steps run together because the second must be able to read the names the first
        // makes: the brackets of "(CH340)" come behind "(COM12)" and do not disturb the cut.
        const PortSearch found = device::searchUsbSerialPort(device::automaticChoiceNames(c.ports));
        EXPECT_EQ(found.number, c.number);
        EXPECT_EQ(found.failure, 0);
    }
}

// The beginning must match letter for letter, so another case or a leading blank is passed over
// without a failure. A name that fits but yields no number gives a code: COMX is not numeric, a
// bracket before the number spoils the cut, and 99999 is too large.
TEST(ComPortSearch, TakesTheFirstExactUsbSerialPortAndCutsItsNumber) {
    const struct {
        const char* name;
        QStringList names;
        PortSearch found;
    } cases[] = {
        {"first of two adapters",
         {"Communications Port (COM1)", "USB Serial Port (COM5)", "USB Serial Port (COM7)"},
         {5, 0}},
        {"two-digit number", {"USB Serial Port (COM12)"}, {12, 0}},
        {"blanks around the number", {"USB Serial Port (COM 4 )"}, {4, 0}},
        {"other case", {"usb serial port (COM5)"}, {0, 0}},
        {"leading blank", {" USB Serial Port (COM5)"}, {0, 0}},
        {"not a COM port name", {"USB Serial Port COM5"}, {0, 0}},
        {"empty list", {}, {0, 0}},
        {"no number", {"USB Serial Port (COMX)"}, {0, device::kFailureNotNumber}},
        {"bracket before the number", {"USB Serial Port (x) (COM5)"}, {0, device::kFailureBadCut}},
        {"number too large", {"USB Serial Port (COM99999)"}, {0, device::kFailureOverflow}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PortSearch found = device::searchUsbSerialPort(c.names);
        EXPECT_EQ(found.number, c.found.number);
        EXPECT_EQ(found.failure, c.found.failure);
    }
}

// The times are seconds of the day. 110 - 100 is exactly ten and not yet slow, 111 is. From 86399
// to 9 is ten seconds as well, across midnight.
TEST(ComPortSearch, OnlyAnOpeningOfMoreThanTenSecondsIsSlow) {
    EXPECT_EQ(device::slowOpeningFailure(100, 110), 0);
    EXPECT_EQ(device::slowOpeningFailure(100, 111), device::kFailureSlowOpening);
    EXPECT_EQ(device::slowOpeningFailure(86399, 9), 0);
}

TEST(ComPortSearch, FailureTextsNameTheRowAndThePort) {
    // Title, message and advice, in this order; the advice may be empty.
    const FailureBox busy = {
        " Com Port番号", "No_ 1 Com Port番号  3 は既に使用済み、又は存在しない番号です。",
        "USBドングルまたはケーブル接続を確認の上、正しいComPort番号を設定して下さい。"};
    // Codes 8002 and 8005 share the text for a port that is in use or missing, while 100 gets the
    // one for a port that does not communicate. The row counts from zero and is shown one higher:
    // 9 becomes No_ 10.
    EXPECT_EQ(device::portOpenFailure(8002, 0, 3), busy);
    EXPECT_EQ(device::portOpenFailure(8005, 0, 3), busy);
    EXPECT_EQ(device::portOpenFailure(100, 9, 12),
              (FailureBox{" Com Port番号", "No_ 10 Com Port番号  12 は通信不能です。",
                          "接続機器 及び　通信設定を確認して下さい。"}));

    // The functions ending in 12 have their own wording for the same two cases, down to the title,
    // so the texts are not interchangeable.
    EXPECT_EQ(device::portOpenFailure12(8005, 1, 3),
              (FailureBox{
                  " ComPort番号", "機器 No_2 ComPort番号 3 は使用済み、または存在しない番号です。",
                  "USBドングル または ケーブル接続を確認、正しいComPort番号を設定して下さい。"}));
    EXPECT_EQ(device::portOpenFailure12(8010, 1, 3),
              (FailureBox{" ComPort番号", "機器 No_2 ComPort番号 3 は通信不能です。",
                          "接続機器、ケーブル接続 及び 通信設定を確認して下さい。"}));

    EXPECT_EQ(device::autoPortFailure(0),
              (FailureBox{" Com Port番号の自動取得", "No_ 1 Com_Port番号 が取得できません。", ""}));
    // Unlike autoPortFailure, this one fills the advice as well.
    EXPECT_EQ(device::autoPortFailure12(4),
              (FailureBox{" Com Port番号の自動取得", "No_ 5 の Com_Port番号 が取得できません。",
                          "USBﾄﾞﾝｸﾞﾙ 、接続ケーブル 及び 通信設定を確認して下さい。"}));
    EXPECT_EQ(device::foundPortCaption(5), "Com No　   ： 5");
    // A negative number keeps its minus sign and gets no blank in front.
    EXPECT_EQ(device::blankedNumber(-1), "-1");
}

// The port is looked up by its number and not by a digit in its name: neither the 1 in "3150" nor
// the one in COM10 makes COM1 present. It must also be a converter, a Nonin 3150 or a mapped port
// whose device exists.
TEST(ComPortSearch, TheDownloadPortIsPresentOnlyUnderItsOwnNumber) {
    const QList<platform::ComPortEntry> nonin7 = {{7, "/dev/ttyACM0", "Nonin Model 3150"}};
    const QList<platform::ComPortEntry> usb10 = {{10, "/dev/ttyUSB0", "FT232R USB UART"}};
    // Four kinds of port in one list, so that reading the wrong entry would show: a plain port, a
    // 3150, another Nonin model and a converter without a description.
    const QList<platform::ComPortEntry> mixed = {{1, "/dev/ttyS0", ""},
                                                 {3, "/dev/ttyACM1", "Nonin 3150 WristOx2"},
                                                 {4, "/dev/ttyACM2", "Nonin 3100"},
                                                 {5, "/dev/ttyUSB1", ""}};
    const struct {
        const char* name;
        // 0 means that no port was chosen and matches no entry.
        int comPort;
        QList<platform::ComPortEntry> ports;
        bool present;
    } cases[] = {
        {"digit inside the model number", 1, nonin7, false},
        {"the Nonin's own number", 7, nonin7, true},
        {"digit inside COM10", 1, usb10, false},
        {"no port chosen", 0, usb10, false},
        {"the converter's own number", 10, usb10, true},
        {"a plain serial port", 1, mixed, false},
        {"a 3150 by its description", 3, mixed, true},
        {"another Nonin model", 4, mixed, false},
        {"a converter without description", 5, mixed, true},
        {"no such number", 6, mixed, false},
        {"a number the map file gives a device", 3, {{3, "/dev/null", "", true}}, true},
        {"a number the map file gives a missing device",
         3,
         {{3, "/dev/no-such-tty", "", true}},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(device::downloadPortPresent(c.comPort, c.ports), c.present);
    }
}
