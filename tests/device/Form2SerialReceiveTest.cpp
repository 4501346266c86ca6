#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "Frames.h"
#include "Oximeter.h"
#include "PtyPair.h"
#include "SerialTestSupport.h"
#include "device/Module1_ComPort.h"
#include "mainwindow/Form2.h"
#include "platform/Colors.h"
#include "store/ParamGlobals.h"

using serialtest::mainWindow;
using serialtest::mapPorts;

namespace {

constexpr std::uint32_t kFace = platform::syscolor::kButtonFace;
constexpr std::uint32_t kWindow = platform::syscolor::kWindowBackground;
constexpr std::uint32_t kGreen = 12648384;
constexpr std::uint32_t kYellow = 65535;
constexpr std::uint32_t kRed = 8421631;
constexpr int kWaitMs = 3000;

QString envelope(const QString& text) {
    return QStringLiteral("LINK#001\n\n") + text;
}

QString continuaRecord(const QString& sample) {
    return envelope(sample + QStringLiteral("  \n\n"));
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
        form.rxHandOffHook = [this] {
            handed.append(g_Rx_Record);
            const QString text = g_Rx_Record.mid(10);
            const QString spo2 = text.mid(5, 3);
            g_Rx_Record = text.mid(18);
            g_Rx_Lf_Pos = (spo2 == "---" || spo2.toInt() == 0) ? 0 : 18;
        };
        Module1::Com_Port_Open();
        ASSERT_EQ(g_Port_Error, 0);
        form.PDQComm2->setRThreshold(3);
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
        {"no value", oxisim::continuaNoValue(), "SpO2=--- HR=---", {kRed, kRed, kFace}},
        {"sensor off",
         oxisim::continuaFrame(160, 70, 96, 8),
         "SpO2=--- HR=---",
         {kRed, kRed, kFace}},
        {"out of track, battery low",
         oxisim::continuaFrame(164, 70, 96, 33),
         "SpO2=--- HR=---",
         {kRed, kFace, kWindow}},
        {"dropped", oxisim::continuaFrame(131, 60, 95, 0), "", {kRed, kFace, kFace}},
        {"device event 1", oxisim::continuaEvent(1), "SpO2=190 HR=127", {kYellow, kFace, kFace}},
        {"device event 2", oxisim::continuaEvent(2), "SpO2=290 HR=127", {kYellow, kFace, kFace}},
        {"two frames in one read",
         oxisim::continuaValue(97, 68, 36) + oxisim::continuaValue(90, 100, 4),
         "SpO2=097 HR=068",
         {kGreen, kFace, kFace}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        handed.clear();
        sendContinua(c.frame);
        EXPECT_EQ(handed,
                  c.sample.isEmpty() ? QStringList() : QStringList{continuaRecord(c.sample)});
        EXPECT_EQ(labels(), c.labels);
        EXPECT_EQ(form.PDQComm2->rThreshold(), 4);
        EXPECT_EQ(form.PDQComm2->inBufferCount(), 0);
        EXPECT_TRUE(g_Rx_Record.isEmpty());
    }
    EXPECT_EQ(g_Rx_Threshold, 4);
}

TEST_F(LiveReception, ContinuaFramesFeedTheWatchdogs) {
    sendContinua(oxisim::continuaValue(97, 70));
    EXPECT_TRUE(form.Timer24->enabled());
    EXPECT_EQ(form.Timer24->interval(), 1200);

    // While connecting the watchdog keeps counting; otherwise every frame, dropped or not, resets
    // it.
    form.SSCommand2->setCaption(QStringLiteral("接続中"));
    g_Rx_Watchdog = 6;
    sendContinua(oxisim::continuaValue(97, 70));
    EXPECT_EQ(g_Rx_Watchdog, 6);
    form.SSCommand2->setCaption(QStringLiteral("測定中"));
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
        ASSERT_TRUE(QTest::qWaitFor([this] { return form.PDQComm2->rThreshold() == 18; }, kWaitMs));
    };

    receive(line97 + line95, {}, 2);
    EXPECT_EQ(handed, (QStringList{envelope(line97 + line95), envelope(line95)}));
    EXPECT_EQ(g_Rx_Threshold, 18);
    EXPECT_EQ(form.Label50[2].backColor(), kFace);

    // A line split across reads: its first part comes with a whole line, the rest while the
    // handler reads on.
    receive(line95 + line97.left(7), line97.mid(7), 2);
    EXPECT_EQ(handed, (QStringList{envelope(line95 + line97.left(7)), envelope(line97)}));

    // A fragment before a line is dropped up to its line feed.
    receive(line97.mid(9) + line95, {}, 1);
    EXPECT_EQ(handed, QStringList{envelope(line95)});

    // After a line without values, the rest of the read is dropped.
    receive(lineNone + line95, {}, 1);
    EXPECT_EQ(handed, QStringList{envelope(lineNone + line95)});
    EXPECT_TRUE(g_Rx_Record.isEmpty());
}

TEST_F(LiveReception, AnotherMakersFormatReadsNothingAndOtherEventsEmptyTheInput) {
    g_Dev_Rx_Mode[0] = 1;
    g_Dev_Maker = QStringLiteral("Ubix");
    ASSERT_TRUE(oximeter.send(oxisim::noninLine(97, 68)));
    ASSERT_TRUE(QTest::qWaitFor([this] { return form.Timer24->enabled(); }, kWaitMs));
    EXPECT_TRUE(handed.isEmpty());
    EXPECT_EQ(form.PDQComm2->inBufferCount(), 18);
    EXPECT_EQ(form.PDQComm2->rThreshold(), 3);

    g_Rx_Threshold = 10;
    form.PDQComm2_OnComm(platform::PDQComm::comEvBreak);
    EXPECT_EQ(form.PDQComm2->inBufferCount(), 0);
    EXPECT_EQ(form.PDQComm2->rThreshold(), 10);
    EXPECT_TRUE(handed.isEmpty());
}
