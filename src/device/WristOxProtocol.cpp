/*
 * Builds the byte strings sent to the device and takes its replies apart, without touching the
 * port or keeping state between calls. A configuration makes a round trip: parseConfigReply cuts
 * the block into fields, programLabels turns its times into labels, and buildConfigBlock packs the
 * values again at the same offsets. The checksum is taken over that finished block, and
 * configWrite splits the result into its sends.
 */
#include "device/WristOxProtocol.h"

#include <algorithm>

#include "platform/Dora.h"
#include "store/TimeText.h"

namespace device::wristox {

namespace {

const QByteArray kLineEnd("\r\n");

QString latinText(const QByteArray& bytes) {
    return QString::fromLatin1(bytes);
}

// A code byte as the digit it shows; -1 when it is no decimal digit.
int codeDigit(char byte) {
    return byte >= '0' && byte <= '9' ? byte - '0' : -1;
}

// Two digits of a label at 0-based `from`, written back with two digits. Only digits and blanks
// count: a number would also take a sign, or end at a zero byte or a line end that a garbled
// reply left in a field.
std::optional<QByteArray> labelPair(const QString& label, int from) {
    const QString pair = store::trimBlanks(label.mid(from, 2));
    if (pair.isEmpty() || !std::all_of(pair.cbegin(), pair.cend(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        })) {
        return std::nullopt;
    }
    // A single digit is padded on the left: "7 " becomes "07".
    return pair.toLatin1().rightJustified(2, '0');
}

// Device data goes back at its fixed width, so the block keeps its 134 bytes even when a
// field read with blanks at an end was shown trimmed.
QByteArray fixedField(const QString& text, qsizetype width) {
    // The last argument also cuts longer text, so "12" at width 4 gets two blanks and "12345"
    // becomes "1234".
    return text.toLatin1().leftJustified(width, ' ', true);
}

}  // namespace

QByteArray clockQuery() {
    return QByteArray("DTM?") + kLineEnd;
}

QByteArray configQuery() {
    return QByteArray("CFG?") + kLineEnd;
}

QByteArray memoryClearCommand() {
    return QByteArray("MCL!") + kLineEnd;
}

QByteArray dataFormatCommand() {
    return QByteArray("DD");
}

bool isAcknowledged(const QByteArray& reply) {
    return reply.contains(QByteArray(1, kAck) + kLineEnd);
}

bool isFormatAccepted(const QByteArray& reply) {
    return reply.startsWith(kAck);
}

bool isClockRefused(const QByteArray& reply) {
    return reply.startsWith(kNak);
}

DeviceClock parseClockReply(const QByteArray& reply) {
    DeviceClock clock;
    if (reply.size() < 13) {
        return clock;
    }
    // Byte 0 is skipped and the twelve after it are read as yymmddhhmmss: "240131235959" gives
    // "2024/01/31" and 86399 seconds. Date and time are judged separately, so one can be set while
    // the other stays unset.
    const QString c = latinText(reply.mid(1, 12));
    const QString date =
        (QStringLiteral("20") + c.mid(0, 2) + '/' + c.mid(2, 2) + '/' + c.mid(4, 2)).trimmed();
    if (platform::dora::JDate2Num(date) != 0) {
        clock.date = date;
    }
    const QString time = (c.mid(6, 2) + ':' + c.mid(8, 2) + ':' + c.mid(10, 2)).trimmed();
    clock.seconds = platform::dora::ClockTime2Num(time).value_or(-1);
    return clock;
}

// The labels are cut at fixed places and not checked, so they must have their full form:
// "2024/01/31" and "23:59:59" give "240131235959".
QByteArray clockWrite(const QString& date, const QString& time) {
    const QString d = date.trimmed();
    const QString t = time.trimmed();
    const QString field =
        d.mid(2, 2) + d.mid(5, 2) + d.mid(8, 2) + t.mid(0, 2) + t.mid(3, 2) + t.mid(6, 2);
    return QByteArray("DTM=") + field.toLatin1() + kLineEnd;
}

ConfigState recogniseConfig(const QByteArray& reply, bool timedOut) {
    if (reply.size() >= kConfig3150Bytes) {
        return ConfigState::Model3150;
    }
    // A reply of 129 to 136 bytes may still grow into a 3150 one, so it is judged only after the
    // time-out.
    if (!timedOut) {
        return ConfigState::Collecting;
    }
    if (reply.isEmpty()) {
        return ConfigState::Broken;
    }
    if (reply.size() < kConfig3100Bytes) {
        return ConfigState::Incomplete;
    }
    return reply.contains(QByteArray(2, '\0')) ? ConfigState::Model3100 : ConfigState::Broken;
}

std::optional<ConfigFields> parseConfigReply(const QByteArray& reply) {
    if (reply.size() < kConfig3150Bytes) {
        return std::nullopt;
    }
    // Block offset k is reply byte k + 1.
    const QByteArray block = reply.mid(1, kBlockBytes);
    ConfigFields fields;
    std::array<int*, 4> codes{&fields.bluetooth, &fields.startMode, &fields.interval,
                              &fields.display};
    for (int i = 0; i < 4; ++i) {
        const int digit = codeDigit(block.at(1 + i));
        if (digit < 0) {
            return std::nullopt;
        }
        *codes[i] = digit;
    }
    // The six times fill block bytes 5 to 64, ten each, right up to the patient ID at 65.
    for (int i = 0; i < 6; ++i) {
        fields.programs[i] = latinText(block.mid(5 + 10 * i, 10));
    }
    // The zero bytes go first because trimmed() does not strip them; blanks in front of the
    // padding would otherwise stay.
    fields.patientId = latinText(block.mid(65, kPatientIdBytes)).remove(QChar(0)).trimmed();
    fields.softwareNumber = latinText(block.mid(115, 4));
    fields.softwareRevision = latinText(block.mid(119, 3));
    fields.deviceData1 = latinText(block.mid(122, 6));
    fields.deviceData2 = latinText(block.mid(128, 6));
    fields.tail = latinText(reply.mid(1 + kBlockBytes, 2));
    return fields;
}

ProgramLabels programLabels(const QString& yymmddhhmm) {
    const QString& d = yymmddhhmm;
    // "2401312330" becomes "2024/01/31" and "23:30:00"; the seconds are not in the block.
    return {QStringLiteral("20") + d.mid(0, 2) + '/' + d.mid(2, 2) + '/' + d.mid(4, 2),
            d.mid(6, 2) + ':' + d.mid(8, 2) + QStringLiteral(":00")};
}

std::optional<QByteArray> buildConfigBlock(const ConfigValues& values) {
    QByteArray block(1, '\0');
    for (int code : {values.bluetooth, values.startMode, values.interval, values.display}) {
        // Each code must take exactly one byte or every later offset would shift, so codes have to
        // lie in 0..9.
        block += QByteArray::number(code).left(1);
    }
    for (const ProgramLabels& program : values.programs) {
        const QString date = store::trimBlanks(program.date);
        const QString time = store::trimBlanks(program.time);
        // The offsets step over the century and the separators, undoing programLabels:
        // "2024/01/31" and "23:30:00" give "2401312330" again.
        for (const auto& [label, from] :
             {std::pair{date, 2}, {date, 5}, {date, 8}, {time, 0}, {time, 3}}) {
            const auto pair = labelPair(label, from);
            if (!pair) {
                return std::nullopt;
            }
            block += *pair;
        }
    }
    // Trimmed and cut to 50 characters before the check, so a character beyond the cut does not
    // reject the write.
    const QString id = values.patientId.trimmed().left(kPatientIdBytes);
    for (QChar c : id) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E) {
            return std::nullopt;
        }
    }
    block += id.toLatin1().leftJustified(kPatientIdBytes, '\0');
    block += fixedField(values.softwareNumber.trimmed(), 4);
    block += fixedField(values.softwareRevision.trimmed(), 3);
    block += fixedField(values.deviceData1.trimmed(), 6);
    block += fixedField(values.deviceData2.trimmed(), 6);
    return block;
}

QByteArray checksum(const QByteArray& block) {
    quint32 sum = 0;
    for (char byte : block) {
        // Where char is signed, a byte above 127 would be subtracted without the cast.
        sum += static_cast<quint8>(byte);
    }
    QByteArray bytes;
    // A sum of 34170 is 0x857A and is sent as 0x85, 0x7A.
    bytes += static_cast<char>((sum >> 8) & 0xFF);
    bytes += static_cast<char>(sum & 0xFF);
    return bytes;
}

std::array<QByteArray, 4> configWrite(const QByteArray& block) {
    // The cut at 65 falls between the program times and the patient ID. The checksum covers the
    // block alone, without "CFG=" or the line end.
    return {QByteArray("CFG=") + block.left(65), block.mid(65), checksum(block), kLineEnd};
}

}  // namespace device::wristox
