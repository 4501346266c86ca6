// libFuzzer target of the live frame decoders: any bytes as one Continua read, and as Nonin
// text arriving in chunks, with the live sample step played as the live test plays it.
#include <cstddef>
#include <cstdint>
#include <utility>

#include "Frames.h"
#include "FuzzTarget.h"
#include "device/LiveFrameDecoder.h"

namespace {

// Plays the link for receiveNoninLines. It holds a reference to the very string the reception
// fills, so handOn sees each line there and can take it out.
class FuzzLink : public device::NoninLink {
public:
    FuzzLink(QString& record, const QString& text, int chunkSize, bool takesLines)
        : m_record(record), m_text(text), m_chunkSize(chunkSize), m_takesLines(takesLines) {}

    // Each turn makes at most one chunk readable and counts even when the text has run out. With
    // chunks of 4, the 8 turns of timeLeft deliver at most 32 characters.
    void letEventsRun() override {
        ++m_turns;
        if (m_pos < m_text.size()) {
            m_waiting += m_text.mid(m_pos, m_chunkSize);
            m_pos += m_chunkSize;
        }
    }
    bool bytesWaiting() override { return !m_waiting.isEmpty(); }
    // Reading empties the waiting text, so no chunk is received twice.
    QString readText() override { return std::exchange(m_waiting, QString()); }
    // The read bound runs out after a few event turns.
    bool timeLeft() override { return m_turns < 8; }
    void handOn() override {
        fuzzRequire(device::isNoninLine(m_record));
        ++handOns;
        const QString enveloped = device::linkEnvelope(1, m_record);
        fuzzRequire(enveloped.mid(10) == m_record);
        // When the line is left in place, fuzzNonin still requires an empty record at the end, so
        // the reception has to clear it itself.
        if (m_takesLines) {
            m_record = m_record.mid(device::kNoninLineSize);
        }
    }

    int handOns = 0;

private:
    QString& m_record;
    QString m_text;
    int m_chunkSize;
    bool m_takesLines;
    qsizetype m_pos = 0;
    int m_turns = 0;
    QString m_waiting;
};

void fuzzContinua(const QByteArray& bytes) {
    const device::ContinuaDecoding d = device::decodeContinuaFrame(bytes);
    // Checked both ways: a dropped frame has no text, and a frame that is kept has some.
    fuzzRequire(d.dropped == d.text.isEmpty());
    if (d.text.startsWith(QStringLiteral("SpO2"))) {
        fuzzRequire(d.text.size() == 15);
        fuzzRequire(device::isNoninLine(device::continuaRecord(d.text)));
    }
}

// The control byte sets the run: the low five bits give chunks of 1 to 32 characters, 0x40 starts
// with up to 15 held characters, and 0x80 leaves handed-on lines in the record. 0x47 holds 7
// characters, reads in chunks of 8 and takes lines out.
void fuzzNonin(const QByteArray& bytes, std::uint8_t control) {
    const QString text = QString::fromLatin1(bytes);
    QString record;
    // A line begun by an earlier reading, as the reception holds it.
    QString held = (control & 0x40) ? text.left(control & 0x0F) : QString();
    // Counted before the reception changes held. The held characters are a copy that also stays in
    // the text, so their line feeds count twice.
    const qsizetype lines = text.count(QLatin1Char('\n')) + held.count(QLatin1Char('\n'));
    FuzzLink link(record, text, (control & 0x1F) + 1, !(control & 0x80));
    device::receiveNoninLines(link, record, held);
    fuzzRequire(record.isEmpty());
    // What remains in held is an unfinished line, shorter than a whole one.
    fuzzRequire(held.size() < device::kNoninLineSize);
    fuzzRequire(link.handOns <= lines);
    device::noninCharsMissing(held);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte only steers fuzzNonin; both decoders get what follows it, which may be empty.
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    fuzzContinua(bytes);
    fuzzNonin(bytes, data[0]);
    return 0;
}

std::vector<QByteArray> fuzzSeeds() {
    QByteArray continua =
        oxisim::continuaValue(97, 72) + oxisim::continuaNoValue() + oxisim::continuaEvent(1);
    QByteArray nonin = oxisim::noninLine(96, 80) + oxisim::noninLine(95, 81);
    return {QByteArray(1, '\x05') + continua, QByteArray(1, '\x03') + nonin,
            QByteArray(1, '\x47') + nonin.mid(7)};
}
