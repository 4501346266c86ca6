// libFuzzer target of the live frame decoders: any bytes as one Continua read, and as Nonin
// text arriving in chunks, with the live sample step played as the live test plays it.
#include <cstddef>
#include <cstdint>
#include <utility>

#include "device/LiveFrameDecoder.h"

namespace {

void require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

class FuzzLink : public device::NoninLink {
public:
    FuzzLink(QString& record, int& lfPos, const QString& text, int chunkSize, bool takesLines)
        : m_record(record),
          m_lfPos(lfPos),
          m_text(text),
          m_chunkSize(chunkSize),
          m_takesLines(takesLines) {}

    void letEventsRun() override {
        ++m_turns;
        if (m_pos < m_text.size()) {
            m_waiting += m_text.mid(m_pos, m_chunkSize);
            m_pos += m_chunkSize;
        }
    }
    bool bytesWaiting() override { return !m_waiting.isEmpty(); }
    QString readText() override { return std::exchange(m_waiting, QString()); }
    // The read bound runs out after a few event turns.
    bool timeLeft() override { return m_turns < 8; }
    void handOn() override {
        require(device::isNoninLine(m_record));
        ++handOns;
        m_record = device::linkEnvelope(1, m_record);
        if (!m_takesLines) {
            return;
        }
        const QString text = m_record.mid(10);
        const QString spo2 = text.mid(5, 3);
        m_record = text.mid(18);
        m_lfPos = (spo2 == QStringLiteral("---") || spo2.toInt() == 0) ? 0 : 18;
    }

    int handOns = 0;

private:
    QString& m_record;
    int& m_lfPos;
    QString m_text;
    int m_chunkSize;
    bool m_takesLines;
    qsizetype m_pos = 0;
    int m_turns = 0;
    QString m_waiting;
};

void fuzzContinua(const QByteArray& bytes) {
    const device::ContinuaDecoding d = device::decodeContinuaFrame(bytes);
    require(d.dropped == d.text.isEmpty());
    if (d.text.startsWith(QStringLiteral("SpO2"))) {
        require(d.text.size() == 15);
        require(device::isNoninLine(device::continuaRecord(d.text)));
    }
}

void fuzzNonin(const QByteArray& bytes, std::uint8_t control) {
    const QString text = QString::fromLatin1(bytes);
    QString record;
    int lfPos = (control & 0x40) ? 0 : 18;
    FuzzLink link(record, lfPos, text, (control & 0x1F) + 1, !(control & 0x80));
    device::receiveNoninLines(link, record, lfPos);
    require(record.isEmpty());
    require(link.handOns <= text.count(QLatin1Char('\n')));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    fuzzContinua(bytes);
    fuzzNonin(bytes, data[0]);
    return 0;
}
