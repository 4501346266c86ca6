/*
 * Checks the protocol functions on bytes alone, without a port: the commands, the recognition and
 * parsing of replies, the configuration block with its checksum, and the waiting and total times
 * of a schedule. A block has 134 bytes: a zero, four code digits, six times of ten digits, 50
 * bytes of patient ID and 19 characters of device information. buildConfigBlock makes it from
 * window values, checksum and configWrite turn it into what is sent, and parseConfigReply reads it
 * back out of a reply.
 */
#include <gtest/gtest.h>

#include <utility>

#include "WristOxBlock.h"

#include "device/WristOxProtocol.h"
#include "device/WristOxSchedule.h"

namespace {

using namespace device::wristox;

QByteArray protoBytes(std::initializer_list<int> values) {
    QByteArray bytes;
    for (int v : values) {
        bytes += static_cast<char>(v);
    }
    return bytes;
}

// A 3150 configuration reply: a lead byte, the block, two tail bytes.
QByteArray protoReply3150(const QByteArray& codes, const QByteArray& patientId) {
    // 1 + 134 + 2 = 137 bytes, so left(136) in the tests below is a reply one byte short.
    return QByteArray(1, kAck) + wristoxtest::block(codes, patientId) + "xy";
}

TEST(WristOxProtocol, CommandsOnTheWire) {
    EXPECT_EQ(clockQuery(), protoBytes({0x44, 0x54, 0x4D, 0x3F, 0x0D, 0x0A}));
    EXPECT_EQ(configQuery(), protoBytes({0x43, 0x46, 0x47, 0x3F, 0x0D, 0x0A}));
    EXPECT_EQ(memoryClearCommand(), QByteArray("MCL!\r\n"));
    EXPECT_EQ(dataFormatCommand(), QByteArray("DD"));
    // Blanks around the date are dropped, and so is the century: 2025/03/07 goes out as 250307.
    EXPECT_EQ(clockWrite(" 2025/03/07 ", "09:05:30"), QByteArray("DTM=250307090530\r\n"));
}

TEST(WristOxProtocol, AcknowledgementIsComparedAsBytes) {
    // The acknowledgement is 0x06 CR LF and may follow other bytes, as in the second case. Without
    // its last byte it does not count.
    const struct {
        QByteArray reply;
        bool acked;
    } cases[] = {
        {protoBytes({0x06, 0x0D, 0x0A}), true},
        {protoBytes({0x41, 0x42, 0x06, 0x0D, 0x0A}), true},
        {protoBytes({0x15, 0x0D, 0x0A}), false},
        // Its digit text "250060130100" holds "006013010".
        {protoBytes({250, 60, 130, 100}), false},
        {protoBytes({0x06, 0x0D}), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isAcknowledged(c.reply), c.acked) << c.reply.toHex().constData();
    }
    EXPECT_TRUE(isFormatAccepted(protoBytes({0x06})));
    EXPECT_FALSE(isFormatAccepted(protoBytes({0x15})));
    EXPECT_FALSE(isFormatAccepted(QByteArray()));
}

TEST(WristOxProtocol, ClockReply) {
    const QByteArray reply = QByteArray(1, kAck) + "250307090530\r\n";
    ASSERT_EQ(reply.size(), kClockReplyBytes);
    EXPECT_FALSE(isClockRefused(reply));
    const DeviceClock clock = parseClockReply(reply);
    EXPECT_EQ(clock.date, "2025/03/07");
    // 9 * 3600 + 5 * 60 + 30 = 32730 seconds since midnight.
    EXPECT_EQ(clock.seconds, 32730);

    // A NAK in front refuses a reply that otherwise holds a valid clock.
    EXPECT_TRUE(isClockRefused(QByteArray(1, kNak) + "250307090530\r\n"));
    // Month 13 and the time 25:61:30: the date comes back empty and the seconds as -1, which
    // cannot be mistaken for midnight, 0.
    const DeviceClock broken = parseClockReply(QByteArray(1, kAck) + "251307256130\r\n");
    EXPECT_TRUE(broken.date.isEmpty());
    EXPECT_EQ(broken.seconds, -1);
    // A time no clock shows is no time of the device, though it reads as a count of seconds.
    for (const char* time : {"126000", "095960", "240000", "9a0530"}) {
        // Date and time are judged separately: the date stays readable beside a minute or second
        // of 60, an hour of 24 or a letter.
        const DeviceClock odd = parseClockReply(QByteArray(1, kAck) + "250307" + time + "\r\n");
        EXPECT_EQ(odd.date, "2025/03/07") << time;
        EXPECT_EQ(odd.seconds, -1) << time;
    }
}

// The second argument says that waiting for more bytes is over. A 3150 is recognised by its full
// 137 bytes without it. A 3100 reply has 129 bytes, which could also be the front part of a 3150
// reply, so it is decided when nothing more comes.
TEST(WristOxProtocol, ModelIsKnownFromTheWholeReply) {
    const QByteArray reply3150 = protoReply3150("1221", "AB");
    // The first bytes of a 3150 reply also hold 0x00 0x00: pieces of it are not a 3100.
    EXPECT_EQ(recogniseConfig(reply3150.left(129), false), ConfigState::Collecting);
    EXPECT_EQ(recogniseConfig(reply3150.left(136), false), ConfigState::Collecting);
    EXPECT_EQ(recogniseConfig(reply3150, false), ConfigState::Model3150);

    QByteArray reply3100 = protoBytes({0x06, 0x00, 0x00}) + QByteArray(126, '5');
    EXPECT_EQ(recogniseConfig(reply3100, false), ConfigState::Collecting);
    EXPECT_EQ(recogniseConfig(reply3100, true), ConfigState::Model3100);

    // When the wait is over, an empty reply is Broken, while 128 bytes, one short of a 3100, are
    // Incomplete.
    EXPECT_EQ(recogniseConfig(QByteArray(), true), ConfigState::Broken);
    EXPECT_EQ(recogniseConfig(QByteArray(128, '5'), true), ConfigState::Incomplete);
    // Digits that only read as six zeros in the digit text (200 000 001) are no 3100.
    EXPECT_EQ(recogniseConfig(protoBytes({200, 0, 1}) + QByteArray(130, '5'), true),
              ConfigState::Broken);
}

TEST(WristOxProtocol, ConfigReplyFields) {
    // The length 4 is given because the literal would otherwise end at its zero byte. The parser
    // drops zero bytes inside the ID too, not just the padding behind it, so the result is ABC.
    const auto fields = parseConfigReply(protoReply3150("1322", QByteArray("AB\0C", 4)));
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->bluetooth, 1);
    EXPECT_EQ(fields->startMode, 3);
    EXPECT_EQ(fields->interval, 2);
    EXPECT_EQ(fields->display, 2);
    EXPECT_EQ(fields->programs[0], "2504010830");
    EXPECT_EQ(fields->programs[5], "2504041000");
    EXPECT_EQ(fields->patientId, "ABC");
    EXPECT_EQ(fields->softwareNumber, "0412");
    EXPECT_EQ(fields->softwareRevision, "R03");
    EXPECT_EQ(fields->deviceData1, "ABCDEF");
    EXPECT_EQ(fields->deviceData2, "GHIJKL");
    EXPECT_EQ(fields->tail, "xy");

    EXPECT_TRUE(parseConfigReply(protoReply3150("1221", QByteArray(50, ' ')))->patientId.isEmpty());
    // One code that is no digit, or one missing byte, yields no fields at all instead of partly
    // filled ones.
    EXPECT_FALSE(parseConfigReply(protoReply3150("1X21", "AB")));
    EXPECT_FALSE(parseConfigReply(protoReply3150("1221", "AB").left(136)));

    // The stored time has a two-digit year and no seconds; the labels add the 20 in front and :00
    // at the end.
    const ProgramLabels labels = programLabels("2504010830");
    EXPECT_EQ(labels.date, "2025/04/01");
    EXPECT_EQ(labels.time, "08:30:00");
}

ConfigValues protoValues() {
    ConfigValues v;
    v.bluetooth = 1;
    v.startMode = 2;
    v.interval = 2;
    v.display = 1;
    v.programs.fill({"2025/04/01", "08:30:00"});
    // The blank at the end is deliberate input: the block must hold ABC followed by zero bytes.
    v.patientId = "ABC ";
    v.softwareNumber = "0412";
    v.softwareRevision = "R03";
    v.deviceData1 = "ABCDEF";
    v.deviceData2 = "GHIJKL";
    return v;
}

TEST(WristOxProtocol, ConfigBlockFromTheWindow) {
    const auto block = buildConfigBlock(protoValues());
    ASSERT_TRUE(block);
    ASSERT_EQ(block->size(), kBlockBytes);
    // Split after the zero because an octal escape takes up to three digits: in one piece it would
    // read \012 and then 21. The length 5 keeps the leading zero byte from ending the string.
    EXPECT_EQ(block->left(5), QByteArray("\0"
                                         "1221",
                                         5));
    // Offsets follow from the widths: the times start at 1 + 4 = 5, the ID at 5 + 6 * 10 = 65 and
    // the device information at 65 + 50 = 115.
    EXPECT_EQ(block->mid(5, 10), "2504010830");
    EXPECT_EQ(block->mid(65, 4), QByteArray("ABC\0", 4));
    EXPECT_EQ(block->mid(68, 47), QByteArray(47, '\0'));
    EXPECT_EQ(block->mid(115), "0412R03ABCDEFGHIJKL");

    ConfigValues fifty = protoValues();
    fifty.patientId = QString(50, 'Z');
    // An ID of the full 50 characters leaves no room for a closing zero byte and must not be cut
    // to make one.
    EXPECT_EQ(buildConfigBlock(fifty)->mid(65, 50), QByteArray(50, 'Z'));

    // An empty ID goes as it is, not as a made-up one.
    ConfigValues empty = protoValues();
    empty.patientId.clear();
    EXPECT_EQ(buildConfigBlock(empty)->mid(65, 50), QByteArray(50, '\0'));

    // Info read with blanks at an end still fills its width.
    ConfigValues shortInfo = protoValues();
    // If the leading blank were removed without filling up again, the block would be 133 bytes
    // long and the fields behind it would shift.
    shortInfo.softwareRevision = " R3";
    EXPECT_EQ(buildConfigBlock(shortInfo)->size(), kBlockBytes);

    // A schedule label that is no date and time, as a garbled reply shows it, is not sent: not
    // an empty one, not one with a zero byte, a sign, a line end or another blank than a space
    // where a digit belongs.
    for (const auto& [date, time] : {std::pair{"", "08:30:00"},
                                     {"2025/04/01", "0\0:30:00"},
                                     {"2025/+4/01", "08:30:00"},
                                     {"2025/04/01", "08:-3:00"},
                                     {"2025/4\r/01", "08:30:00"},
                                     {"2025/04/01", "08:3\xa0:00"},
                                     {"2025/04/0\xa0", "08:30:00"}}) {
        ConfigValues bad = protoValues();
        // The time is converted with its length of 8, or the zero byte in the second case would
        // cut it short and the test would see another error. One bad label among six is enough to
        // refuse the block.
        bad.programs[3] = {QString::fromLatin1(date), QString::fromLatin1(time, 8)};
        EXPECT_FALSE(buildConfigBlock(bad)) << date << " " << bad.programs[3].time.toStdString();
    }
    ConfigValues wide = protoValues();
    // These characters do not fit into one byte each, so the ID cannot be written to its field and
    // no block is built.
    wide.patientId = QStringLiteral("患者");
    EXPECT_FALSE(buildConfigBlock(wide));
}

TEST(WristOxProtocol, ChecksumAndWritePieces) {
    // Makes a block with a chosen byte sum by filling bytes with up to 255 from the front: 3000
    // becomes eleven times 255 and one 195. The total may not exceed 134 * 255 = 34170, or the
    // index would run past the block.
    const auto sumOf = [](int total) {
        QByteArray block(kBlockBytes, '\0');
        for (qsizetype i = 0; total > 0; ++i, total -= 255) {
            block[i] = static_cast<char>(std::min(total, 255));
        }
        return checksum(block);
    };
    // The sum is sent as two bytes, high byte first: 3000 = 11 * 256 + 184, which is 0x0B 0xB8.
    // The next two totals lie on either side of 4096, where the high byte goes from 0x0F to 0x10.
    EXPECT_EQ(sumOf(3000), protoBytes({0x0B, 0xB8}));
    EXPECT_EQ(sumOf(4003), protoBytes({0x0F, 0xA3}));
    EXPECT_EQ(sumOf(4267), protoBytes({0x10, 0xAB}));
    // A block of all 0xFF sums to 34170, past a signed 16-bit number.
    EXPECT_EQ(sumOf(34170), protoBytes({0x85, 0x7A}));

    const QByteArray block = *buildConfigBlock(protoValues());
    const auto pieces = configWrite(block);
    // CFG= and 65 block bytes make the first 69, the other 69 block bytes the second piece: 65 +
    // 69 = 134. The checksum covers the block without CFG=.
    EXPECT_EQ(pieces[0].size(), 69);
    EXPECT_TRUE(pieces[0].startsWith("CFG="));
    EXPECT_EQ(pieces[1].size(), 69);
    EXPECT_EQ(pieces[2], checksum(block));
    EXPECT_EQ(pieces[3], "\r\n");
}

// Half minutes go to the even minute: 90 s and 150 s both give 00:02, and 30 s gives 00:00. A
// start that has passed or is no real date, such as February 30, gives 00:00 as well.
TEST(WristOxSchedule, WaitingTime) {
    const struct {
        const char* start;
        const char* device;
        const char* startTime;
        const char* deviceTime;
        const char* waiting;
    } cases[] = {
        {"2025/03/07", "2025/03/07", "10:00:00", "09:00:00", "01:00"},
        {"2025/03/07", "2025/03/07", "10:00:00", "09:58:30", "00:02"},
        {"2025/03/07", "2025/03/07", "10:00:00", "09:57:30", "00:02"},
        {"2025/03/07", "2025/03/07", "10:00:00", "09:59:30", "00:00"},
        {"2025/03/07", "2025/03/07", "10:00:00", "10:00:00", "00:00"},
        {"2025/03/08", "2025/03/07", "10:00:00", "10:00:40", "24:00"},
        {"2025/03/08", "2025/03/07", "00:30:00", "23:45:10", "00:45"},
        {"2025/03/06", "2025/03/07", "10:00:00", "09:00:00", "00:00"},
        {"2025/02/30", "2025/03/07", "10:00:00", "09:00:00", "00:00"},
        // 59 min 40 s rounds to a whole hour.
        {"2025/03/07", "2025/03/07", "10:00:00", "09:00:20", "01:00"},
    };
    for (const auto& c : cases) {
        // The arguments pair each date with its time, unlike the case table, which lists both
        // dates first.
        EXPECT_EQ(waitingTime(c.start, c.startTime, c.device, c.deviceTime), c.waiting)
            << c.start << " " << c.startTime << " at " << c.device << " " << c.deviceTime;
    }
}

// The length counts while the start is not yet past: with the device at 10:00:00 a start at
// 10:00:00 gives 01:00, one second later 00:00. A stop at or before the start, or one that is no
// date, gives 00:00. Hours run on past a day, so five days read 120:00.
TEST(WristOxSchedule, TotalTime) {
    const struct {
        const char* start;
        const char* startTime;
        const char* stop;
        const char* stopTime;
        const char* deviceTime;
        const char* total;
    } cases[] = {
        {"2025/03/07", "10:00:00", "2025/03/07", "11:00:00", "10:00:00", "01:00"},
        {"2025/03/07", "10:00:00", "2025/03/07", "11:00:00", "10:00:01", "00:00"},
        {"2025/03/07", "22:00:00", "2025/03/08", "06:00:00", "09:00:00", "08:00"},
        {"2025/03/07", "22:00:00", "2025/03/08", "22:00:00", "09:00:00", "24:00"},
        {"2025/03/08", "08:00:00", "2025/03/13", "08:00:00", "09:00:00", "120:00"},
        {"2025/03/07", "10:00:00", "2025/03/07", "09:00:00", "09:00:00", "00:00"},
        {"2025/03/07", "10:00:00", "2025/03/07", "10:00:00", "09:00:00", "00:00"},
        {"2025/03/08", "10:00:00", "2025/03/07", "11:00:00", "09:00:00", "00:00"},
        {"2025/03/06", "10:00:00", "2025/03/08", "11:00:00", "09:00:00", "00:00"},
        {"2025/03/07", "10:00:00", "****", "11:00:00", "09:00:00", "00:00"},
    };
    for (const auto& c : cases) {
        // The device date is fixed at 2025/03/07, so the start on 2025/03/06 is past whatever the
        // device time.
        EXPECT_EQ(totalTime(c.start, c.startTime, c.stop, c.stopTime, "2025/03/07", c.deviceTime),
                  c.total)
            << c.start << " " << c.startTime << " to " << c.stop << " " << c.stopTime;
    }
}

}  // namespace
