/*
 * Runs the decoding of two kinds of device data without a serial port. Binary frames pass through
 * decodeContinuaFrame and come back as a sample text and label colours. Text passes through
 * receiveNoninLines, which reads chunks from the scripted FakeLink, hands whole lines on through a
 * record shared with it, and keeps an unfinished piece in held for the next reading. Both kinds
 * meet in the same 18-character line, wrapped in the link envelope.
 */
#include "device/LiveFrameDecoder.h"

#include <gtest/gtest.h>

#include <deque>
#include <utility>
#include <vector>

#include "SerialTestSupport.h"

using device::ContinuaDecoding;
using device::MonitorColour;
using device::MonitorColours;

namespace {

constexpr MonitorColour Face = MonitorColour::ButtonFace;
constexpr MonitorColour Window = MonitorColour::WindowBackground;
constexpr MonitorColour Green = MonitorColour::LightGreen;
constexpr MonitorColour Yellow = MonitorColour::Yellow;
constexpr MonitorColour Red = MonitorColour::LightRed;

// Values above 127 may turn negative in a char, so these frames also check that the decoder reads
// bytes as unsigned: 255 has to print as 255.
QByteArray frameBytes(std::initializer_list<int> values) {
    QByteArray b;
    for (const int v : values) {
        b.append(char(v));
    }
    return b;
}

const QString kNoValue = QStringLiteral("SpO2=--- HR=---");

// The colours are compared for dropped frames too, because such a frame still sets the labels.
struct ContinuaCase {
    const char* name;
    QByteArray frame;
    QString text;  // empty: dropped
    MonitorColours colours;
};

}  // namespace

TEST(ContinuaFrame, StatusFlagsAndValuesGiveTheSampleTextAndLabelColours) {
    // In the value rows the first byte says what to add to the pulse in the second: 128 adds
    // nothing, 129 adds 128 and 130 adds 256, so 72 gives 072, 200 or 328. The third byte is the
    // SpO2 value and the fourth chooses colours; without it the value still decodes. Frames
    // starting with 83 are events: a sixth byte of '1' or '2' gives a sample text, and otherwise
    // the bytes are printed in decimal, with '9' as 057.
    const ContinuaCase cases[] = {
        {"pulse below 128, good signal",
         frameBytes({128, 72, 98, 36}),
         "SpO2=098 HR=072",
         {Green, Face, Face}},
        {"pulse +128, searching",
         frameBytes({129, 72, 98, 4}),
         "SpO2=098 HR=200",
         {Yellow, Face, Face}},
        {"pulse +256", frameBytes({130, 72, 98, 32}), "SpO2=098 HR=328", {Green, Face, Face}},
        {"pulse +128 from 98",
         frameBytes({129, 98, 98, 36}),
         "SpO2=098 HR=226",
         {Green, Face, Face}},
        {"artifact status, flag 0",
         frameBytes({132, 5, 100, 0}),
         "SpO2=100 HR=005",
         {Yellow, Face, Face}},
        {"battery low", frameBytes({133, 0, 97, 37}), "SpO2=097 HR=128", {Face, Face, Yellow}},
        {"battery low, other flag",
         frameBytes({134, 127, 90, 5}),
         "SpO2=090 HR=383",
         {Face, Face, Yellow}},
        {"unlisted flag", frameBytes({128, 60, 95, 99}), "SpO2=095 HR=060", {Face, Face, Face}},
        {"flag byte not yet read",
         frameBytes({128, 60, 95}),
         "SpO2=095 HR=060",
         {Face, Face, Face}},
        {"no value", frameBytes({131, 127, 127, 0}), kNoValue, {Red, Red, Face}},
        {"unknown status, no value", frameBytes({255, 127}), kNoValue, {Red, Red, Face}},
        {"unknown status with a value", frameBytes({131, 60, 95, 0}), "", {Red, Face, Face}},
        {"sensor off", frameBytes({160, 70, 96, 8}), kNoValue, {Red, Red, Face}},
        {"sensor off, artifact", frameBytes({164, 70, 96, 12}), kNoValue, {Red, Red, Face}},
        {"out of track, battery low", frameBytes({160, 70, 96, 33}), kNoValue, {Red, Face, Window}},
        {"out of track", frameBytes({164, 70, 96, 36}), kNoValue, {Red, Face, Face}},
        {"event 1", frameBytes({83, 0, 0, 36, 0, '1'}), "SpO2=190 HR=127", {Green, Face, Face}},
        {"event 2", frameBytes({83, 0, 0, 0, 0, '2'}), "SpO2=290 HR=127", {Yellow, Face, Face}},
        {"unknown event",
         frameBytes({83, 1, 2, 3, 4, '9'}),
         "083001002003004057",
         {Face, Face, Face}},
        {"event cut short", frameBytes({83, 1, 2, 5}), "083001002005", {Face, Face, Yellow}},
        {"nothing read", QByteArray(), "", {Red, Face, Face}},
        {"value frame cut short", frameBytes({128, 72}), "", {Red, Face, Face}},
    };
    for (const ContinuaCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ContinuaDecoding d = device::decodeContinuaFrame(c.frame);
        EXPECT_EQ(d.dropped, c.text.isEmpty());
        EXPECT_EQ(d.text, c.text);
        EXPECT_EQ(d.colours, c.colours);
    }
}

TEST(ContinuaFrame, RecordTextsLineUpWithNoninLinesInTheLinkEnvelope) {
    EXPECT_EQ(device::frameText(frameBytes({0, 5, 255})), "000005255");
    // The text has 15 characters, and two blanks bring it to 17, which puts the first line feed at
    // character 18 as isNoninLine requires.
    const QString record = device::continuaRecord("SpO2=098 HR=072");
    EXPECT_EQ(record, "SpO2=098 HR=072  \n\n");
    EXPECT_TRUE(device::isNoninLine(record));
    EXPECT_EQ(device::linkEnvelope(1, record), "LINK#001\n\nSpO2=098 HR=072  \n\n");
    EXPECT_EQ(device::linkEnvelope(12, "x"), "LINK#012\n\nx");
}

TEST(NoninLine, NeedsSpO2FirstAndALineFeedAtCharacter18) {
    EXPECT_TRUE(device::isNoninLine("SpO2=097 HR=068  \n"));
    EXPECT_TRUE(device::isNoninLine("SpO2=--- HR=---xy\nSpO2"));
    EXPECT_FALSE(device::isNoninLine("SpO2=097 HR=068  "));
    // Here the line feed is character 17; in the last check it is at 18 and only the leading blank
    // is wrong.
    EXPECT_FALSE(device::isNoninLine("SpO2=097 HR=068 \n "));
    EXPECT_FALSE(device::isNoninLine("spO2=097 HR=068  \n"));
    EXPECT_FALSE(device::isNoninLine(" SpO2=097 HR=068 \n"));
}

namespace {

// The port, the read bound and the live sample step as the Nonin reading sees them. Text
// arrives in chunks, one chunk each time events run, so each chunk is a read of its own; the
// bound runs out after a number of event turns. The sample step takes the line as the live test
// does.
class FakeLink : public device::NoninLink {
public:
    // The record must be the same string that receiveNoninLines gets, since handOn changes it in
    // place, and it must outlive the link.
    FakeLink(QString& record, std::deque<QString> chunks, int boundTurns)
        : m_record(record), m_chunks(std::move(chunks)), m_turnsLeft(boundTurns) {}

    // Chunks arrive and the bound runs down only here, so a reading loop that did not call this
    // would neither get text nor run out of time.
    void letEventsRun() override {
        ++turns;
        if (m_turnsLeft > 0) {
            --m_turnsLeft;
        }
        arrive();
    }
    bool bytesWaiting() override { return !m_waiting.isEmpty(); }
    QString readText() override { return std::exchange(m_waiting, QString()); }
    bool timeLeft() override { return m_turnsLeft > 0; }
    void handOn() override {
        m_record = device::linkEnvelope(1, m_record);
        handed.push_back(m_record);
        if (takesLines) {
            m_record = m_record.mid(10 + 18);
        }
    }

    std::vector<QString> handed;
    bool takesLines = true;
    int turns = 0;

private:
    void arrive() {
        if (!m_chunks.empty()) {
            m_waiting += m_chunks.front();
            m_chunks.pop_front();
        }
    }

    QString& m_record;
    std::deque<QString> m_chunks;
    int m_turnsLeft;
    QString m_waiting;
};

const QString kLine97 = QStringLiteral("SpO2=097 HR=068  \n");
const QString kLine95 = QStringLiteral("SpO2=095 HR=070  \n");
const QString kLineNone = QStringLiteral("SpO2=--- HR=---  \n");

// The handed list holds the whole record at each hand-on, not a single line, so two lines read
// together show up as both lines and then the second alone.
struct NoninCase {
    const char* name;
    QString heldBefore;
    std::deque<QString> chunks;
    std::vector<QString> handed;
    QString heldAfter;
};

}  // namespace

TEST(NoninReception, HandsOnEveryWholeLineAndDropsWhatMakesNone) {
    // A piece is kept while it can still become a line: SpO2=09 waits in held until the rest
    // completes it. If a new line follows instead, those 7 characters are dropped and the new line
    // survives.
    const NoninCase cases[] = {
        {"one line", {}, {kLine97}, {serialtest::linkEnvelope(kLine97)}, {}},
        {"two lines in one read",
         {},
         {kLine97 + kLine95},
         {serialtest::linkEnvelope(kLine97 + kLine95), serialtest::linkEnvelope(kLine95)},
         {}},
        {"a line without value does not drop the line after it",
         {},
         {kLineNone + kLine97},
         {serialtest::linkEnvelope(kLineNone + kLine97), serialtest::linkEnvelope(kLine97)},
         {}},
        {"a line split across reads",
         {},
         {"SpO2=097 HR", "=068  \n"},
         {serialtest::linkEnvelope(kLine97)},
         {}},
        {"a line in three pieces",
         {},
         {"Sp", "O2=097 HR=068", "  \n"},
         {serialtest::linkEnvelope(kLine97)},
         {}},
        {"fragment before a line",
         {},
         {"97 HR=068  \n" + kLine95},
         {serialtest::linkEnvelope(kLine95)},
         {}},
        {"fragment, then the line in a later read",
         {},
         {"HR=068  \nSpO2=09", "5 HR=070  \n"},
         {serialtest::linkEnvelope(kLine95)},
         {}},
        {"stray text before a line without line feed",
         {},
         {"xy" + kLine95},
         {serialtest::linkEnvelope(kLine95)},
         {}},
        {"line then a piece that never ends",
         {},
         {kLine97 + "SpO2=09"},
         {serialtest::linkEnvelope(kLine97 + "SpO2=09")},
         "SpO2=09"},
        {"the piece held from the last reading is completed",
         "SpO2=09",
         {"7 HR=068  \n" + kLine95},
         {serialtest::linkEnvelope(kLine97 + kLine95), serialtest::linkEnvelope(kLine95)},
         {}},
        {"a held piece that a new line cuts short is dropped",
         "SpO2=09",
         {kLine95},
         {serialtest::linkEnvelope(kLine95)},
         {}},
        {"text without line feed", {}, {"garbage without any line feed"}, {}, {}},
        {"short text", {}, {"SpO2"}, {}, "SpO2"},
        {"line feeds only", {}, {"\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n"}, {}, {}},
    };
    for (const NoninCase& c : cases) {
        SCOPED_TRACE(c.name);
        QString record;
        QString held = c.heldBefore;
        FakeLink link(record, c.chunks, 50);
        device::receiveNoninLines(link, record, held);
        EXPECT_EQ(link.handed, c.handed);
        // Nothing may stay in the record after a reading; an unfinished piece moves to held.
        EXPECT_TRUE(record.isEmpty());
        EXPECT_EQ(held, c.heldAfter);
        // SpO2=09 has 7 characters, so 11 are missing; with nothing held, none are.
        EXPECT_EQ(device::noninCharsMissing(held), held.isEmpty() ? 0 : 18 - held.size());
    }
}

TEST(NoninReception, EndsWhenTheSampleStepTakesNoLine) {
    QString record;
    QString held;
    FakeLink link(record, {kLine97 + kLine95}, 50);
    // With the record left unshortened, another hand-on would repeat the same text, so the reading
    // has to stop after one. The second line is then discarded too, not held.
    link.takesLines = false;
    device::receiveNoninLines(link, record, held);
    EXPECT_EQ(link.handed, std::vector<QString>{serialtest::linkEnvelope(kLine97 + kLine95)});
    EXPECT_TRUE(record.isEmpty());
    EXPECT_TRUE(held.isEmpty());
}

TEST(NoninReception, AnUnfinishedLineWaitsNoLongerThanTheBound) {
    QString record;
    QString held;
    FakeLink link(record, {"SpO2=097"}, 5);
    device::receiveNoninLines(link, record, held);
    EXPECT_TRUE(link.handed.empty());
    EXPECT_EQ(held, QStringLiteral("SpO2=097"));
    // The limit of 10 leaves room above the bound of 5 while still catching a reading that keeps
    // waiting.
    EXPECT_LE(link.turns, 10);
}
