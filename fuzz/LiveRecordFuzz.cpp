// libFuzzer target of the live record after the frame decoders: the link mark, the line, its
// fields and the values taken from them, stepped as the live sample step steps through a buffer
// holding several records.
#include "Frames.h"
#include "FuzzTarget.h"
#include "device/LiveFrameDecoder.h"
#include "live/LiveRecord.h"

namespace {

// A field of three characters reads as a number of at most three digits (a sign takes one).
bool fieldValue(int value) {
    return value >= -99 && value <= 999;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QString record = QString::fromLatin1(fuzzBytes(data, size));
    live::RxValues values{97, 72, 0};
    int linkNo = 1;
    // Every step takes a line out or ends; a buffer is never stepped past its length.
    const qsizetype mostSteps = record.size() + 1;
    for (qsizetype steps = 0; steps <= mostSteps; ++steps) {
        if (const std::optional<int> number = live::linkNumber(record)) {
            fuzzRequire(fieldValue(*number));
            linkNo = *number;
        }
        if (!live::linkAccepted(linkNo)) {
            return 0;
        }
        const QString body = record.mid(live::kLinkMarkLength);
        const live::RecordLine line = live::readLine(body);
        if (line.kind != live::LineKind::Line) {
            fuzzRequire(line.lfPos == 0 && line.spo2Field.isEmpty() && line.pulseField.isEmpty());
            return 0;
        }
        fuzzRequire(line.lfPos == 18 && body.at(17) == u'\n');
        fuzzRequire(line.spo2Field.size() <= 3 && line.pulseField.size() <= 3);
        const live::RxValues before = values;
        if (live::fieldKind(line.spo2Field, line.pulseField) == live::FieldKind::Values) {
            live::takeValues(line.spo2Field, line.pulseField, values);
            fuzzRequire(values.spo2 == before.spo2 || values.spo2 == 255 || values.spo2 == 100 ||
                        fieldValue(values.spo2));
            fuzzRequire(values.pulse == before.pulse || values.pulse == 255 ||
                        fieldValue(values.pulse));
            fuzzRequire(values.spo2Count100 == 0 || values.spo2Count100 == before.spo2Count100 ||
                        values.spo2Count100 == before.spo2Count100 + 1);
        }
        const QString rest =
            (size & 1) ? live::restAfterDroppedLine(body) : live::restAfterLine(body);
        fuzzRequire(rest.size() < record.size());
        record = rest;
    }
    fuzzRequire(false);
    return 0;
}

std::vector<QByteArray> fuzzSeeds() {
    const auto linked = [](int link, const QByteArray& line) {
        return device::linkEnvelope(link, QString::fromLatin1(line)).toLatin1();
    };
    const QByteArray values = linked(1, oxisim::noninLine(97, 72));
    const QByteArray continua = linked(2, device::continuaRecord(device::noValueText()).toLatin1());
    QByteArray hundreds;
    for (int i = 0; i < 12; ++i) {
        hundreds += linked(3, oxisim::noninLine(100, 60));
    }
    return {values,
            values + linked(1, oxisim::noninLine(96, 80)),
            continua,
            hundreds,
            linked(7, oxisim::noninLine(95, 70)),
            device::linkEnvelope(1, QStringLiteral("  ")).toLatin1()};
}
