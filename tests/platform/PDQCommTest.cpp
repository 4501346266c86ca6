/*
 * Runs PDQComm against a pseudo-terminal, with the test playing the device at the other end. The
 * fixture writes ComPorts.ini so that COM7 leads to that terminal; open then sets the port number
 * and settings before it opens the port. Bytes go in through device.write and are awaited through
 * the receive count, which also lets events run. The tests cover byte-exact transfer, the receive
 * event and its threshold, the failure numbers, who may hold a device, and what happens when it
 * goes away.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <ctime>
#include <functional>
#include <memory>

#include "Frames.h"
#include "Oximeter.h"
#include "PtyPair.h"
#include "TestFolder.h"
#include "platform/Form.h"
#include "platform/PDQComm.h"

using platform::CommError;
using platform::PDQComm;

namespace {

constexpr int kCom = 7;
constexpr int kWaitMs = 3000;

// Runs `action` and gives the failure number it raised, or 0.
int failureOf(const std::function<void()>& action) {
    // Only CommError is turned into a number; another exception passes through to the caller.
    try {
        action();
    } catch (const CommError& error) {
        return error.number();
    }
    return 0;
}

QByteArray allByteValues() {
    QByteArray bytes;
    // The counter is an int because an eight-bit one would wrap from 255 to 0 and never end the
    // loop.
    for (int value = 0; value < 256; ++value) {
        bytes.append(char(value));
    }
    return bytes;
}

// A pseudo-terminal as COM7 (and any further numbers a test maps).
class PDQCommTest : public testing::Test {
protected:
    void SetUp() override { mapPorts({{kCom, device.devicePath()}}); }

    // Writes one line for each pair: 7 with /dev/pts/3 becomes COM7=/dev/pts/3. Tests that map
    // further ports list COM7 again along with them.
    static void mapPorts(const QList<QPair<int, QString>>& ports) {
        QByteArray text;
        for (const auto& [number, path] : ports) {
            text += "COM" + QByteArray::number(number) + "=" + path.toUtf8() + "\n";
        }
        testsupport::writeProgramFile("ComPorts.ini", text);
    }

    static void open(PDQComm& comm, int number = kCom) {
        comm.setCommPort(number);
        // The blanks after the commas are deliberate input: settings with them must be accepted
        // too.
        comm.setSettings("9600,N, 8, 1");
        comm.setPortOpen(true);
    }

    // Waits for at least count bytes, running events meanwhile, and gives false after kWaitMs. A
    // test that needs an exact number must check it afterwards.
    static bool waitForCount(PDQComm& comm, int count) {
        return QTest::qWaitFor([&] { return comm.inBufferCount() >= count; }, kWaitMs);
    }

    // As a fixture member the terminal outlives the PDQComm objects that are local to a test body.
    oxisim::PtyPair device;
};

}  // namespace

TEST_F(PDQCommTest, OutputReachesTheDeviceByteForByte) {
    PDQComm comm;
    open(comm);
    ASSERT_TRUE(comm.portOpen());

    // Each character must leave as one byte with its own value; as UTF-8, U+00E9 would become two
    // bytes.
    const QString text = QStringLiteral("ATZ\r") + QChar(0) + QChar(0xE9) + QChar(0xFF);
    comm.output(text);
    comm.output(allByteValues());

    // The length 7 is given because the text holds a zero byte, at which a plain C string would
    // end after four.
    const QByteArray expected = QByteArray("ATZ\r\0\xE9\xFF", 7) + allByteValues();
    EXPECT_EQ(device.read(expected.size(), kWaitMs), expected);
}

TEST_F(PDQCommTest, TextAndBinaryReadsKeepEveryByteAndRemoveWhatTheyReturn) {
    PDQComm comm;
    open(comm);

    comm.setInputMode(PDQComm::Binary);
    ASSERT_TRUE(device.write(allByteValues()));
    ASSERT_TRUE(waitForCount(comm, 256));
    EXPECT_EQ(comm.inputBytes(), allByteValues());
    EXPECT_EQ(comm.inBufferCount(), 0);
    EXPECT_TRUE(comm.inputBytes().isEmpty());

    comm.setInputMode(PDQComm::Text);
    ASSERT_TRUE(device.write(QByteArray("SpO2\0\x80\xFF", 7)));
    ASSERT_TRUE(waitForCount(comm, 7));
    const QString expected = QStringLiteral("SpO2") + QChar(0) + QChar(0x80) + QChar(0xFF);
    EXPECT_EQ(comm.input(), expected);
    EXPECT_TRUE(comm.input().isEmpty());

    // With a length of 2, reads take "HR" and then "=0" from the six bytes, which leaves "68"
    // waiting.
    comm.setInputLen(2);
    ASSERT_TRUE(device.write("HR=068"));
    ASSERT_TRUE(waitForCount(comm, 6));
    EXPECT_EQ(comm.input(), "HR");
    EXPECT_EQ(comm.input(), "=0");
    EXPECT_EQ(comm.inBufferCount(), 2);
}

// A handler's read loop may spin on the count without letting events run.
TEST_F(PDQCommTest, TheCountFollowsTheDeviceWithoutPumpingEvents) {
    PDQComm comm;
    open(comm);
    ASSERT_TRUE(device.write(oxisim::continuaValue(98, 72)));
    const QDeadlineTimer deadline(kWaitMs);
    // No event runs in this loop, so asking for the count must itself bring in the waiting bytes.
    // The deadline ends the loop if they never come, and the comparison below then fails.
    while (comm.inBufferCount() < 4 && !deadline.hasExpired()) {
    }
    EXPECT_EQ(comm.inputBytes(), oxisim::continuaValue(98, 72));
}

TEST_F(PDQCommTest, ReceiveEventComesOnceTheCountReachesTheThreshold) {
    PDQComm comm;
    open(comm);
    comm.setRThreshold(4);
    QList<int> codes;
    QList<int> countsSeen;
    QObject::connect(&comm, &PDQComm::OnComm, [&](int code) {
        codes.append(comm.commEvent());
        EXPECT_EQ(code, comm.commEvent());
        countsSeen.append(comm.inBufferCount());
    });

    ASSERT_TRUE(device.write(QByteArray("\x80\x48\x62", 3)));
    ASSERT_TRUE(waitForCount(comm, 3));
    // Three bytes are below the threshold of four; the extra wait gives a wrongly raised event
    // time to show.
    QTest::qWait(50);
    EXPECT_TRUE(codes.isEmpty());

    ASSERT_TRUE(device.write(QByteArray("\x24", 1)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return codes.size() == 1; }, kWaitMs));
    EXPECT_EQ(codes, QList<int>{PDQComm::comEvReceive});
    EXPECT_EQ(countsSeen, QList<int>{4});

    // The handler left the frame waiting; the next bytes raise the event again.
    ASSERT_TRUE(device.write(oxisim::continuaValue(98, 72)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return codes.size() == 2; }, kWaitMs));
    // The four bytes left unread and the four new ones make eight.
    EXPECT_EQ(countsSeen.last(), 8);

    // The buffer is emptied before the threshold changes, so the count of 18 below is that of the
    // new line alone. A threshold of 0 turns the receive event off.
    comm.setInBufferCount(0);
    comm.setRThreshold(0);
    ASSERT_TRUE(device.write(oxisim::noninLine(97, 68)));
    ASSERT_TRUE(waitForCount(comm, 18));
    QTest::qWait(50);
    EXPECT_EQ(codes.size(), 2);
}

TEST_F(PDQCommTest, BytesArrivingDuringTheHandlerRaiseTheEventAfterItReturns) {
    PDQComm comm;
    open(comm);
    comm.setRThreshold(4);
    int depth = 0;
    int deepest = 0;
    int calls = 0;
    QObject::connect(&comm, &PDQComm::OnComm, [&] {
        ++calls;
        // Depth rises on entry and falls on exit, so a handler entered from within itself would
        // make deepest 2.
        deepest = std::max(deepest, ++depth);
        if (calls == 1) {
            // Read the first frame, then pump events while the next one comes in.
            EXPECT_EQ(comm.inputBytes(), oxisim::continuaValue(97, 60));
            ASSERT_TRUE(device.write(oxisim::continuaValue(96, 61)));
            EXPECT_TRUE(waitForCount(comm, 4));
            // Give the event for these bytes its chance to come inside the handler.
            QCoreApplication::processEvents();
        }
        --depth;
    });

    comm.setInputMode(PDQComm::Binary);
    ASSERT_TRUE(device.write(oxisim::continuaValue(97, 60)));
    // Nothing is written after the first call returns, so the second must come from bytes already
    // received. That call reads nothing, which leaves the frame for the last check.
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls == 2; }, kWaitMs));
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(comm.inputBytes(), oxisim::continuaValue(96, 61));
}

TEST_F(PDQCommTest, AMissingOrInvalidPortFailsWith8002) {
    testsupport::writeProgramFile("plain-file", "not a port");
    mapPorts({{kCom, device.devicePath()},
              {8, "/dev/pts/no-such-terminal"},
              {9, testsupport::pathInProgramFolder("plain-file")},
              {10, "/dev/null"}});
    // Each number fails for its own reason: a path that does not exist, a plain file, a device
    // that is no terminal, and a number with no mapping.
    for (int number : {8, 9, 10, 250}) {
        PDQComm comm;
        comm.setCommPort(number);
        EXPECT_EQ(failureOf([&] { comm.setPortOpen(true); }), PDQComm::errInvalidPort) << number;
        EXPECT_FALSE(comm.portOpen());
    }
    PDQComm comm;
    EXPECT_EQ(failureOf([&] { comm.setCommPort(0); }), PDQComm::errInvalidPort);
    EXPECT_EQ(failureOf([&] { comm.setCommPort(256); }), PDQComm::errInvalidPort);
    // The refused numbers 0 and 256 leave the port at its initial 1.
    EXPECT_EQ(comm.commPort(), 1);
}

TEST_F(PDQCommTest, APortInUseFailsWith8005UntilItIsClosed) {
    const QString link = testsupport::pathInProgramFolder("oximeter-link");
    ASSERT_TRUE(QFile::link(device.devicePath(), link));
    mapPorts({{kCom, device.devicePath()}, {8, device.devicePath()}, {9, link}});

    auto first = std::make_unique<PDQComm>();
    open(*first);
    // The three numbers reach the same device by the same mapping, by a second number with the
    // same path, and through a symbolic link, so the check cannot rest on the number or path
    // alone.
    for (int number : {kCom, 8, 9}) {
        PDQComm second;
        second.setCommPort(number);
        EXPECT_EQ(failureOf([&] { second.setPortOpen(true); }), PDQComm::errPortBusy) << number;
        EXPECT_FALSE(second.portOpen());
    }

    // Destroying the control, as its window unloads, frees the port.
    first.reset();
    PDQComm second;
    open(second);
    EXPECT_TRUE(second.portOpen());
}

// Two windows of the program on one device: the window that opens it takes it over, whatever
// path names the device, and the other window's port reads as closed.
TEST_F(PDQCommTest, AWindowOpeningTheDeviceTakesItFromAnotherWindowOfTheProgram) {
    const QString link = testsupport::pathInProgramFolder("oximeter-link");
    ASSERT_TRUE(QFile::link(device.devicePath(), link));
    mapPorts({{kCom, device.devicePath()}, {9, link}});
    platform::Form download;
    platform::Form live;
    // Each control is made on a form of its own, unlike the parentless ones of the test before,
    // where the second opening fails with 8005.
    auto* held = new PDQComm(&download);
    auto* taking = new PDQComm(&live);
    open(*held);
    EXPECT_EQ(failureOf([&] { open(*taking, 9); }), 0);
    EXPECT_TRUE(taking->portOpen());
    EXPECT_FALSE(held->portOpen());
    // The window that took it reads the device.
    ASSERT_TRUE(device.write("abc"));
    EXPECT_TRUE(waitForCount(*taking, 3));
}

TEST_F(PDQCommTest, ADeviceLockedElsewhereFailsWith8005) {
    // The lock belongs to this separate opening of the device, so it acts as another program's
    // would. O_NOCTTY keeps the terminal from becoming the test's controlling terminal.
    const int fd = ::open(device.devicePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);

    PDQComm comm;
    comm.setCommPort(kCom);
    EXPECT_EQ(failureOf([&] { comm.setPortOpen(true); }), PDQComm::errPortBusy);
    ::close(fd);
    // Closing the descriptor released the lock, so the same control can now open the port.
    open(comm);
    EXPECT_TRUE(comm.portOpen());
}

TEST_F(PDQCommTest, PseudoTerminalsOpenWhateverTheLineSettings) {
    for (const char* settings : {"19200,E,7,2", "9600,N,8,1.5", "250000,M,8,1"}) {
        PDQComm comm;
        comm.setCommPort(kCom);
        comm.setSettings(settings);
        comm.setPortOpen(true);
        ASSERT_TRUE(comm.portOpen()) << settings;
        // Settings may also change while the port is open, and output must still get through.
        comm.setSettings("4800,O,8,1");
        comm.output(QByteArray("ok"));
        EXPECT_EQ(device.read(2, kWaitMs), "ok") << settings;
    }
}

TEST_F(PDQCommTest, ClosingTheDeviceMidStreamLosesNoReceivedByte) {
    PDQComm comm;
    open(comm);
    oxisim::Oximeter oximeter(device);
    QByteArray sent;
    int pulse = 60;
    // Every frame is added to sent as it is handed out, which gives the test the full record to
    // compare with.
    oximeter.play(5, [&] {
        const QByteArray frame = oxisim::continuaValue(97, pulse++);
        sent += frame;
        return frame;
    });
    ASSERT_TRUE(waitForCount(comm, 40));

    device.closeMaster();
    // std::clock measures processor time, not elapsed time: a busy loop would use up most of the
    // 200 ms wait, an idle one hardly any.
    const std::clock_t cpuBefore = std::clock();
    QTest::qWait(200);
    // The lost device is let go of, not polled in a busy loop.
    EXPECT_LT(double(std::clock() - cpuBefore) * 1000 / CLOCKS_PER_SEC, 100.0);
    EXPECT_FALSE(oximeter.isPlaying());
    const QByteArray received = comm.inputBytes();
    EXPECT_GE(received.size(), 40);
    // The last frames may not have got through before the close, so the received bytes need only
    // be an unbroken start of those sent.
    EXPECT_TRUE(sent.startsWith(received));

    // The window still sees its port open until it closes it.
    EXPECT_TRUE(comm.portOpen());
    // Output to the lost device must not raise a failure, which would end the test here.
    comm.output(QByteArray("\x02"));
    comm.setPortOpen(false);
    EXPECT_FALSE(comm.portOpen());
}

// The oximeter went away and another took its number: the window that opens its port again
// talks to the device there now.
TEST_F(PDQCommTest, OpeningAPortWhoseDeviceWentAwayOpensItsDeviceAnew) {
    PDQComm comm;
    open(comm);
    QSignalSpy lost(&comm, &PDQComm::LinkLost);
    device.closeMaster();
    // The loss is noticed from the event loop.
    ASSERT_TRUE(lost.wait(kWaitMs));
    ASSERT_TRUE(comm.portOpen());
    oxisim::PtyPair next;
    mapPorts({{kCom, next.devicePath()}});

    // The port still reads as open, so this sets true over true; it must open the new device all
    // the same and not return early.
    comm.setPortOpen(true);
    EXPECT_TRUE(comm.portOpen());
    comm.output(QByteArray("ATZ\r\n"));
    EXPECT_EQ(next.read(5, kWaitMs), QByteArray("ATZ\r\n"));
    ASSERT_TRUE(next.write(QByteArray("OK")));
    EXPECT_TRUE(waitForCount(comm, 2));
    EXPECT_EQ(comm.inputBytes(), QByteArray("OK"));
}

TEST_F(PDQCommTest, OpeningStartsWithNothingFromBeforeIt) {
    ASSERT_TRUE(device.write(oxisim::noninLine(97, 68)));
    PDQComm comm;
    open(comm);
    ASSERT_TRUE(device.write(oxisim::continuaNoValue()));
    ASSERT_TRUE(waitForCount(comm, 4));
    // The four expected bytes are in; the short wait lets any remains of the earlier line show up
    // as well.
    QTest::qWait(20);
    EXPECT_EQ(comm.inputBytes(), oxisim::continuaNoValue());
}

TEST_F(PDQCommTest, CountsAndValuesOnOpenAndClosedPorts) {
    PDQComm comm;
    // On a port that was never opened, emptying the buffer and closing are accepted, while output
    // fails.
    comm.setInBufferCount(0);
    comm.setPortOpen(false);
    EXPECT_EQ(failureOf([&] { comm.output(QByteArray("x")); }), PDQComm::errPortNotOpen);
    EXPECT_EQ(failureOf([&] { comm.setSettings("9600,N,8"); }), PDQComm::errInvalidValue);
    // The refused three-part settings leave the earlier value in place.
    EXPECT_EQ(comm.settings(), "9600,N,8,1");
    EXPECT_EQ(failureOf([&] { comm.setInBufferCount(3); }), PDQComm::errInvalidValue);

    open(comm);
    // The number cannot change while the port is open; the failure is the one for a busy port.
    EXPECT_EQ(failureOf([&] { comm.setCommPort(8); }), PDQComm::errPortBusy);
    ASSERT_TRUE(device.write(oxisim::noninLine(oxisim::kNoValue, oxisim::kNoValue)));
    ASSERT_TRUE(waitForCount(comm, 18));
    comm.setInBufferCount(0);
    EXPECT_EQ(comm.inBufferCount(), 0);
    EXPECT_EQ(comm.outBufferCount(), 0);
    comm.setOutBufferCount(0);
}

// A fast stream read by a handler that polls the count between reads must not make the port
// stop listening (a read notice whose bytes were already taken is not a lost device).
TEST_F(PDQCommTest, AFastStreamKeepsArrivingWhileTheHandlerPollsTheCount) {
    PDQComm comm;
    open(comm);
    comm.setInputMode(PDQComm::Binary);
    comm.setRThreshold(4);
    int received = 0;
    QObject::connect(&comm, &PDQComm::OnComm, [&] {
        while (comm.inBufferCount() > 0) {
            received += int(comm.inputBytes().size());
        }
    });
    constexpr int kFrames = 800;
    int sent = 0;
    QTimer writer;
    writer.setInterval(1);
    QObject::connect(&writer, &QTimer::timeout, [&] {
        // A frame counts as sent only if the write succeeded, so a refused one is tried again at
        // the next tick. The total is thus 800 frames of four bytes, 3200 in all.
        if (sent < kFrames && device.write(oxisim::continuaValue(97, 60))) {
            ++sent;
        }
    });
    writer.start();
    // Events run without the pause QTest::qWaitFor makes between its turns, so the writer keeps
    // its pace of a frame a millisecond; its timer wakes every wait.
    const QDeadlineTimer deadline(20000);
    while (received < kFrames * 4 && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    EXPECT_EQ(received, kFrames * 4) << received << " of " << kFrames * 4 << " bytes";
    EXPECT_TRUE(comm.portOpen());
}
