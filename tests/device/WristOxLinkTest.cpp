/*
 * Runs the link against a simulated device on a pseudo-terminal, in virtual time driven by a real
 * timer. A request goes through the port to the device object, which answers normally, in pieces,
 * with a refusal or not at all; the link collects the reply until it is complete or the time-out
 * passes. The fixture maps port 5 and loads the device's block before it opens the link, so a test
 * starts with a connection in place.
 */
#include <gtest/gtest.h>

#include "WristOxBlock.h"

#include <QTimer>

#include "PtyPair.h"
#include "SerialTestSupport.h"
#include "TestFolder.h"
#include "WristOxDevice.h"
#include "device/WristOxLink.h"
#include "platform/PDQComm.h"
#include "platform/Timer.h"

namespace {

using namespace device::wristox;
using Device = oxisim::WristOxDevice;

class WristOxLinkTest : public ::testing::Test {
protected:
    WristOxLinkTest() {
        // Leaves the tick below as what moves the clock while the link waits. Otherwise a time-out
        // could pass before the device had real time to answer.
        clock.setAdvanceOnDoEvents(false);
        serialtest::mapPorts({{5, pty.devicePath()}});
        // Virtual time runs 20 ms per real millisecond while the link waits, so the device on
        // the pseudo-terminal answers within a few virtual tens of milliseconds.
        QObject::connect(&driver, &QTimer::timeout, [this] { clock.advance(20); });
        // A time-out of 3000 virtual ms takes 150 ticks, about 150 real milliseconds.
        driver.start(1);
        device.setBlock(wristoxtest::block());
        device.setTail("zz");
        link.prepare();
        link.open(5);
    }

    qint64 elapsedMs(const QDateTime& from) const { return from.msecsTo(clock.now()); }

    platform::VirtualClock& clock =
        testsupport::useVirtualClock(QDateTime(QDate(2026, 5, 1), QTime(10, 0, 0)));
    oxisim::PtyPair pty;
    Device device{pty, Device::Model::WristOx3150};
    platform::PDQComm port;
    platform::Timer pause;
    platform::Timer timeout;
    Link link{port, pause, timeout};
    // Declared last and so destroyed first: the tick, which uses the clock, stops before the other
    // members go away.
    QTimer driver;
};

TEST_F(WristOxLinkTest, ClockIsReadWholeAlsoInPiecesAndRefusedByNak) {
    for (int pieceBytes : {0, 4}) {
        device.setPieces(pieceBytes, 30);
        const QDateTime start = clock.now();
        const Reply reply = link.readClock();
        ASSERT_FALSE(reply.timedOut) << pieceBytes;
        // The literal is split because a hex escape takes in the hex digits that follow it: in one
        // piece, 250307090530 would become part of \x06.
        EXPECT_EQ(reply.bytes, QByteArray("\x06"
                                          "250307090530\r\n"));
        // The read takes at least one virtual second even when the answer comes at once, and must
        // end before the 3000 ms time-out.
        EXPECT_GE(elapsedMs(start), 1000);
        EXPECT_LT(elapsedMs(start), 3000);
    }
    device.setPieces(0, 0);
    device.setAnswer(Device::Command::Clock, Device::Answer::Refuse);
    EXPECT_TRUE(isClockRefused(link.readClock().bytes));
}

TEST_F(WristOxLinkTest, SilenceAndAGoneDeviceEndInTheTimeOut) {
    device.setAnswer(Device::Command::Clock, Device::Answer::Silent);
    QDateTime start = clock.now();
    EXPECT_TRUE(link.readClock().timedOut);
    EXPECT_GE(elapsedMs(start), 3000);

    // Normal answers again, so that the closed terminal alone accounts for the second time-out.
    device.setAnswer(Device::Command::Clock, Device::Answer::Normal);
    pty.closeMaster();
    start = clock.now();
    EXPECT_TRUE(link.readClock().timedOut);
    EXPECT_GE(elapsedMs(start), 3000);
}

TEST_F(WristOxLinkTest, ModelIsRecognisedFromTheWholeConfigReply) {
    // Pieces of 20 bytes: the first 129 bytes alone would hold 0x00 0x00.
    device.setPieces(20, 10);
    ConfigReply reply = link.readConfig();
    EXPECT_EQ(reply.state, ConfigState::Model3150);
    ASSERT_EQ(reply.bytes.size(), kConfig3150Bytes);
    EXPECT_EQ(reply.bytes.mid(1, kBlockBytes), wristoxtest::block());
    EXPECT_EQ(parseConfigReply(reply.bytes)->patientId, "PAT-7");

    oxisim::PtyPair other;
    Device old{other, Device::Model::WristOx3100};
    serialtest::mapPorts({{6, other.devicePath()}});
    // The same link moves to the second device, so port 5 is closed before port 6 is opened.
    link.close();
    link.open(6);
    reply = link.readConfig();
    EXPECT_EQ(reply.state, ConfigState::Model3100);
    EXPECT_EQ(reply.bytes.size(), kConfig3100Bytes);

    old.setAnswer(Device::Command::Config, Device::Answer::Silent);
    EXPECT_EQ(link.readConfig().state, ConfigState::Broken);
}

TEST_F(WristOxLinkTest, WritesAreAcknowledgedAndTaken) {
    // One byte at a time, so an exchange has to gather its answer. The 3 below is the length of an
    // acknowledgement, 0x06 CR LF; the data format command is answered with a single byte.
    device.setPieces(1, 40);
    const Reply clockReply = link.exchange({clockWrite("2026/05/01", "10:00:07")}, 3);
    EXPECT_TRUE(isAcknowledged(clockReply.bytes));
    EXPECT_EQ(device.clock(), QDateTime(QDate(2026, 5, 1), QTime(10, 0, 7)));

    QByteArray block = wristoxtest::block();
    block[1] = '2';
    const auto pieces = configWrite(block);
    EXPECT_TRUE(isAcknowledged(link.exchange({pieces.begin(), pieces.end()}, 3).bytes));
    EXPECT_EQ(device.writtenBlock(), block);

    EXPECT_TRUE(isAcknowledged(link.exchange({memoryClearCommand()}, 3).bytes));
    EXPECT_TRUE(device.memoryCleared());
    EXPECT_TRUE(isFormatAccepted(link.exchange({dataFormatCommand()}, 1).bytes));
    EXPECT_TRUE(device.dataFormatSet());

    device.setAnswer(Device::Command::MemoryClear, Device::Answer::Refuse);
    const Reply refused = link.exchange({memoryClearCommand()}, 3);
    // A refusal is an answer too: it ends the wait without a time-out and is told apart by its
    // bytes.
    EXPECT_FALSE(refused.timedOut);
    EXPECT_FALSE(isAcknowledged(refused.bytes));
    device.setAnswer(Device::Command::DataFormat, Device::Answer::Silent);
    EXPECT_TRUE(link.exchange({dataFormatCommand()}, 1).timedOut);
}

}  // namespace
