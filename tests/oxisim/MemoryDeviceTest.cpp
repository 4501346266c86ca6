/*
 * Connects a simulated memory device and a program's end of the link through a pseudo-terminal
 * pair and checks when the dump is sent. MemoryProgramSide writes commands and polls for replies;
 * its waits run the event loop, which gives the device its turn to read and answer. The table
 * covers both triggers, wrong orders and a silent device, and the last test sends bytes without a
 * trigger.
 */
#include "MemoryDevice.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QTest>

#include "PtyPair.h"

using oxisim::MemoryDevice;

namespace {

// The program's end of the link, read in pieces as they come while events run.
class MemoryProgramSide {
public:
    // O_NONBLOCK makes an empty read return at once instead of stalling the event loop, and
    // O_NOCTTY keeps the terminal from becoming the controlling one of the test process.
    explicit MemoryProgramSide(const QString& path)
        : m_fd(::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK)) {}
    ~MemoryProgramSide() { ::close(m_fd); }
    // A copy would close the same descriptor a second time.
    MemoryProgramSide(const MemoryProgramSide&) = delete;
    MemoryProgramSide& operator=(const MemoryProgramSide&) = delete;

    bool send(const QByteArray& bytes) {
        // A short write counts as failure too.
        return ::write(m_fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    }

    // Reads until `count` bytes have come or `ms` have passed; the number of reads that found
    // bytes tells in how many pieces they came.
    QByteArray receive(qsizetype count, int ms) {
        QByteArray result;
        QDeadlineTimer deadline(ms);
        while (result.size() < count && !deadline.hasExpired()) {
            QTest::qWait(1);
            char chunk[65536];
            const ssize_t n = ::read(m_fd, chunk, sizeof chunk);
            // An empty link gives -1 here, which only means nothing has come yet, so the loop goes
            // on until the deadline.
            if (n > 0) {
                result.append(chunk, n);
                ++pieces;
            }
        }
        return result;
    }

    int pieces = 0;

private:
    int m_fd;
};

QByteArray memoryDump(int size) {
    QByteArray dump;
    for (int i = 0; i < size; ++i) {
        // The period 251 does not divide the 3000-byte pieces used below, so swapped pieces would
        // show.
        dump.append(char(i % 251));
    }
    return dump;
}

}  // namespace

TEST(MemoryDevice, SendsItsDumpOnlyAfterItsOwnTriggerInSeveralPieces) {
    using Trigger = MemoryDevice::Trigger;
    const struct {
        const char* name;
        Trigger trigger;
        QByteArray sent;
        bool silent;
        bool answers;
    } cases[] = {
        {"reset, then request", Trigger::Nonin, "ATZ\r\nMPB?\r\n", false, true},
        {"request without reset", Trigger::Nonin, "MPB?\r\n", false, false},
        {"reset without request", Trigger::Nonin, "ATZ\r\n", false, false},
        {"request before reset", Trigger::Nonin, "MPB?\r\nATZ\r\n", false, false},
        {"the byte 01", Trigger::Ubix, "\x01", false, true},
        {"Nonin commands to a Ubix", Trigger::Ubix, "ATZ\r\nMPB?\r\n", false, false},
        {"silent device", Trigger::Nonin, "ATZ\r\nMPB?\r\n", true, false},
    };
    const QByteArray dump = memoryDump(12000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        oxisim::PtyPair link;
        MemoryDevice device(link, dump, c.trigger);
        device.setChunks(3000, 20);
        device.setSilent(c.silent);
        MemoryProgramSide program(link.devicePath());
        ASSERT_TRUE(program.send(c.sent));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return device.received().size() >= c.sent.size(); }, 10000));

        // A device that answers has its whole dump read; one that does not sends nothing in the
        // time a dump takes.
        const QByteArray got = program.receive(dump.size(), c.answers ? 10000 : 300);
        EXPECT_EQ(device.received(), c.sent);
        if (c.answers) {
            EXPECT_EQ(got, dump);
            // 12000 bytes at 3000 a piece make four; asking for three leaves room for two to
            // arrive in one read.
            EXPECT_GE(program.pieces, 3);
            EXPECT_TRUE(device.dumpSent());
        } else {
            EXPECT_TRUE(got.isEmpty());
            EXPECT_FALSE(device.dumpSent());
        }
    }
}

TEST(MemoryDevice, StrayBytesGoOutAtOnceWithoutATrigger) {
    oxisim::PtyPair link;
    MemoryDevice device(link, memoryDump(100), MemoryDevice::Trigger::Nonin);
    MemoryProgramSide program(link.devicePath());
    ASSERT_TRUE(device.sendNow("\x55\xaa"));
    EXPECT_EQ(program.receive(2, 10000), "\x55\xaa");
    EXPECT_FALSE(device.triggered());
}
