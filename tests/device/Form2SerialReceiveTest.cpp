#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "Frames.h"
#include "Oximeter.h"
#include "PtyPair.h"
#include "SerialTestSupport.h"
#include "common/SettingsGlobals.h"
#include "device/ContinuaStream.h"
#include "device/LinkGlobals.h"
#include "device/LiveReception.h"
#include "device/Module1_ComPort.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "platform/Colors.h"

using serialtest::mainWindow;
using serialtest::mapPorts;

namespace {

constexpr std::uint32_t kFace = platform::syscolor::kButtonFace;
constexpr std::uint32_t kWindow = platform::syscolor::kWindowBackground;
constexpr std::uint32_t kGreen = 12648384;
constexpr std::uint32_t kYellow = 65535;
constexpr std::uint32_t kSerialAlarmRed = 8421631;
constexpr int kWaitMs = 3000;

QString continuaRecord(const QString& sample) {
    return serialtest::linkEnvelope(sample + QStringLiteral("  \n\n"));
}

// The live port opened by hand on a pseudo-terminal, as the start of a live test leaves it.
// In place of the live sample step, each hand-off is kept and its line taken as the step takes
// it.
class LiveReception : public testing::Test {
protected:
    void SetUp() override {
        mapPorts({{3, device.devicePath()}});
        g_Com_Port = 3;
        g_Dev_Slot = 0;
        g_Dev_Rx_Mode = {};
        g_Dev_Maker = QStringLiteral("***");
        g_Rx_Lf_Pos = 18;
        g_Rx_Watchdog = 0;
        form.reception().rxContinuaHeld->clear();
        form.reception().rxNoninHeld.clear();
        form.reception().rxHandOffHook = [this] {
            handed.append(g_Rx_Record);
            const QString text = g_Rx_Record.mid(10);
            const QString spo2 = text.mid(5, 3);
            g_Rx_Record = text.mid(18);
            g_Rx_Lf_Pos = (spo2 == "---" || spo2.toInt() == 0) ? 0 : 18;
        };
        Module1::Com_Port_Open();
        ASSERT_EQ(g_Port_Error, 0);
        form.reception().PDQComm2->setRThreshold(3);
    }

    // Sends a record and waits until the receive handler has decoded it: the Continua decoding
    // always sets the monitor labels, which start black here.
    void sendContinua(const QByteArray& record) {
        for (const int i : {2, 3, 4}) {
            form.Label50[i].setBackColor(0);
        }
        ASSERT_TRUE(oximeter.send(record));
        ASSERT_TRUE(QTest::qWaitFor([this] { return form.Label50[3].backColor() != 0; }, kWaitMs));
    }

    std::array<std::uint32_t, 3> labels() const {
        return {form.Label50[2].backColor(), form.Label50[3].backColor(),
                form.Label50[4].backColor()};
    }

    oxisim::PtyPair device;
    oxisim::Oximeter oximeter{device};
    Form2& form = mainWindow();
    QStringList handed;
};

}  // namespace

TEST_F(LiveReception, EveryContinuaFrameKindGivesItsSampleTextAndLabelColours) {
    const struct {
        const char* name;
        QByteArray frame;
        QString sample;  // empty: nothing handed on
        std::array<std::uint32_t, 3> labels;
    } cases[] = {
        {"pulse 72", oxisim::continuaValue(98, 72, 36), "SpO2=098 HR=072", {kGreen, kFace, kFace}},
        {"pulse 200",
         oxisim::continuaValue(98, 200, 4),
         "SpO2=098 HR=200",
         {kYellow, kFace, kFace}},
        {"pulse 328",
         oxisim::continuaValue(98, 328, 32),
         "SpO2=098 HR=328",
         {kGreen, kFace, kFace}},
        {"battery low",
         oxisim::continuaFrame(132, 60, 95, 5),
         "SpO2=095 HR=060",
         {kFace, kFace, kYellow}},
        {"no value",
         oxisim::continuaNoValue(),
         "SpO2=--- HR=---",
         {kSerialAlarmRed, kSerialAlarmRed, kFace}},
        {"sensor off",
         oxisim::continuaFrame(160, 70, 96, 8),
         "SpO2=--- HR=---",
         {kSerialAlarmRed, kSerialAlarmRed, kFace}},
        {"out of track, battery low",
         oxisim::continuaFrame(164, 70, 96, 33),
         "SpO2=--- HR=---",
         {kSerialAlarmRed, kFace, kWindow}},
        {"dropped", oxisim::continuaFrame(131, 60, 95, 0), "", {kSerialAlarmRed, kFace, kFace}},
        {"device event 1", oxisim::continuaEvent(1), "SpO2=190 HR=127", {kYellow, kFace, kFace}},
        {"device event 2", oxisim::continuaEvent(2), "SpO2=290 HR=127", {kYellow, kFace, kFace}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        handed.clear();
        sendContinua(c.frame);
        EXPECT_EQ(handed,
                  c.sample.isEmpty() ? QStringList() : QStringList{continuaRecord(c.sample)});
        EXPECT_EQ(labels(), c.labels);
        EXPECT_EQ(form.reception().PDQComm2->rThreshold(), 4);
        EXPECT_EQ(form.reception().PDQComm2->inBufferCount(), 0);
        EXPECT_TRUE(g_Rx_Record.isEmpty());
    }
    EXPECT_EQ(g_Rx_Threshold, 4);
}

// Each piece is written once the handler is done with the one before, so that it comes in a
// read of its own; every frame sent is handed on once, in order.
TEST_F(LiveReception, EveryContinuaFrameIsHandedOnWhateverPiecesItComesIn) {
    int events = 0;
    QObject::connect(form.reception().PDQComm2, &platform::PDQComm::OnComm,
                     [&events] { ++events; });
    const auto writeAndSettle = [&](const QByteArray& piece) {
        const int before = events;
        ASSERT_TRUE(oximeter.send(piece));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return events > before && form.reception().PDQComm2->inBufferCount() == 0 &&
                       form.reception().PDQComm2->rThreshold() != 0;
            },
            kWaitMs));
    };
    const QByteArray a = oxisim::continuaValue(97, 68);
    const QByteArray b = oxisim::continuaValue(90, 200, 4);
    const QByteArray c = oxisim::continuaValue(85, 130);
    const QString sampleA = "SpO2=097 HR=068";
    const QString sampleB = "SpO2=090 HR=200";
    const QString sampleC = "SpO2=085 HR=130";
    const struct {
        const char* name;
        std::vector<QByteArray> pieces;
        QStringList samples;
    } cases[] = {
        {"three frames in one read", {a + b + c}, {sampleA, sampleB, sampleC}},
        {"a frame split across reads", {a + b.left(2), b.mid(2) + c}, {sampleA, sampleB, sampleC}},
        {"a frame split after its status", {a + b.left(1), b.mid(1)}, {sampleA, sampleB}},
        {"stray bytes between frames",
         {QByteArray("\x05\x41\x7f", 3) + a + QByteArray("\x0c\x63", 2) + b},
         {sampleA, sampleB}},
        {"a frame cut short by the next", {a.left(2) + b + c}, {sampleB, sampleC}},
        {"an event frame split among readings",
         {a + oxisim::continuaEvent(1).left(3), oxisim::continuaEvent(1).mid(3) + b},
         {sampleA, "SpO2=190 HR=127", sampleB}},
        {"a dropped frame among readings",
         {a + oxisim::continuaFrame(131, 60, 95, 0) + b},
         {sampleA, sampleB}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        handed.clear();
        for (const QByteArray& piece : c.pieces) {
            writeAndSettle(piece);
        }
        QStringList expected;
        for (const QString& sample : c.samples) {
            expected.append(continuaRecord(sample));
        }
        EXPECT_EQ(handed, expected);
        EXPECT_EQ(form.reception().PDQComm2->rThreshold(), 4);
        EXPECT_TRUE(g_Rx_Record.isEmpty());
    }
}

// A split frame raises the next event with just the bytes it lacks, not a whole frame later.
TEST_F(LiveReception, AHeldFrameIsCompletedByItsOwnMissingBytes) {
    ASSERT_TRUE(
        oximeter.send(oxisim::continuaValue(97, 68) + oxisim::continuaValue(95, 70).left(3)));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return form.reception().PDQComm2->rThreshold() == 1; }, kWaitMs));
    EXPECT_EQ(handed, QStringList{continuaRecord("SpO2=097 HR=068")});
    ASSERT_TRUE(oximeter.send(oxisim::continuaValue(95, 70).mid(3)));
    ASSERT_TRUE(QTest::qWaitFor([this] { return handed.size() == 2; }, kWaitMs));
    EXPECT_EQ(handed.last(), continuaRecord("SpO2=095 HR=070"));

    // After a break on the line the rest of a frame held from before it makes no sample.
    ASSERT_TRUE(
        oximeter.send(oxisim::continuaValue(91, 60) + oxisim::continuaValue(95, 70).left(2)));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return form.reception().PDQComm2->rThreshold() == 2; }, kWaitMs));
    handed.clear();
    // No device can raise a break: the port reports none on Linux, so the event is raised here.
    form.reception().PDQComm2_OnComm(platform::PDQComm::comEvBreak);
    ASSERT_TRUE(
        oximeter.send(oxisim::continuaValue(95, 70).mid(2) + oxisim::continuaValue(93, 66)));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !handed.isEmpty(); }, kWaitMs));
    EXPECT_EQ(handed, QStringList{continuaRecord("SpO2=093 HR=066")});
}

TEST_F(LiveReception, ContinuaFramesFeedTheWatchdogs) {
    sendContinua(oxisim::continuaValue(97, 70));
    EXPECT_TRUE(form.reception().Timer24->enabled());
    EXPECT_EQ(form.reception().Timer24->interval(), 1200);

    // While connecting the watchdog keeps counting; otherwise every frame, dropped or not, resets
    // it.
    form.live().SSCommand2->setCaption(QStringLiteral("接続中"));
    g_Rx_Watchdog = 6;
    sendContinua(oxisim::continuaValue(97, 70));
    EXPECT_EQ(g_Rx_Watchdog, 6);
    form.live().SSCommand2->setCaption(QStringLiteral("測定中"));
    sendContinua(oxisim::continuaFrame(131, 60, 95, 0));
    EXPECT_EQ(g_Rx_Watchdog, 0);
}

TEST_F(LiveReception, NoninLinesAreHandedOnOneByOneWholeAndInOrder) {
    g_Dev_Rx_Mode[0] = 1;
    g_Dev_Maker = QStringLiteral(" Nonin ");
    const QByteArray line97 = oxisim::noninLine(97, 68);
    const QByteArray line95 = oxisim::noninLine(95, 70);
    const QByteArray lineNone = oxisim::noninLine(oxisim::kNoValue, oxisim::kNoValue);
    const auto receive = [this](const QByteArray& first, const QByteArray& later, int count) {
        handed.clear();
        ASSERT_TRUE(oximeter.send(first));
        if (!later.isEmpty()) {
            QTimer::singleShot(200, [this, later] { oximeter.send(later); });
        }
        ASSERT_TRUE(QTest::qWaitFor([this, count] { return handed.size() >= count; }, kWaitMs));
        // The reading is over once the threshold is back.
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return form.reception().PDQComm2->rThreshold() == 18; }, kWaitMs));
    };

    receive(line97 + line95, {}, 2);
    EXPECT_EQ(handed, (QStringList{serialtest::linkEnvelope(line97 + line95),
                                   serialtest::linkEnvelope(line95)}));
    EXPECT_EQ(g_Rx_Threshold, 18);
    EXPECT_EQ(form.Label50[2].backColor(), kFace);

    // A line split across reads: its first part comes with a whole line, the rest while the
    // handler reads on.
    receive(line95 + line97.left(7), line97.mid(7), 2);
    EXPECT_EQ(handed, (QStringList{serialtest::linkEnvelope(line95 + line97.left(7)),
                                   serialtest::linkEnvelope(line97)}));

    // A fragment before a line is dropped up to its line feed.
    receive(line97.mid(9) + line95, {}, 1);
    EXPECT_EQ(handed, QStringList{serialtest::linkEnvelope(line95)});

    // A line without values does not take the line after it along.
    receive(lineNone + line95, {}, 2);
    EXPECT_EQ(handed, (QStringList{serialtest::linkEnvelope(lineNone + line95),
                                   serialtest::linkEnvelope(line95)}));
    EXPECT_TRUE(g_Rx_Record.isEmpty());

    // A line whose rest comes only after the reading has ended is joined by the next reading,
    // which the missing characters alone raise.
    handed.clear();
    ASSERT_TRUE(oximeter.send(line95 + line97.left(7)));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return form.reception().PDQComm2->rThreshold() == 11; }, kWaitMs));
    EXPECT_EQ(handed, QStringList{serialtest::linkEnvelope(line95 + line97.left(7))});
    ASSERT_TRUE(oximeter.send(line97.mid(7)));
    ASSERT_TRUE(QTest::qWaitFor([this] { return handed.size() == 2; }, kWaitMs));
    EXPECT_EQ(handed.last(), serialtest::linkEnvelope(line97));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return form.reception().PDQComm2->rThreshold() == 18; }, kWaitMs));
}

TEST_F(LiveReception, AnotherMakersFormatReadsNothingAndOtherEventsEmptyTheInput) {
    g_Dev_Rx_Mode[0] = 1;
    g_Dev_Maker = QStringLiteral("Ubix");
    ASSERT_TRUE(oximeter.send(oxisim::noninLine(97, 68)));
    ASSERT_TRUE(QTest::qWaitFor([this] { return form.reception().Timer24->enabled(); }, kWaitMs));
    EXPECT_TRUE(handed.isEmpty());
    EXPECT_EQ(form.reception().PDQComm2->inBufferCount(), 18);
    EXPECT_EQ(form.reception().PDQComm2->rThreshold(), 3);

    g_Rx_Threshold = 10;
    // No device can raise a break: the port reports none on Linux, so the event is raised here.
    form.reception().PDQComm2_OnComm(platform::PDQComm::comEvBreak);
    EXPECT_EQ(form.reception().PDQComm2->inBufferCount(), 0);
    EXPECT_EQ(form.reception().PDQComm2->rThreshold(), 10);
    EXPECT_TRUE(handed.isEmpty());
}
