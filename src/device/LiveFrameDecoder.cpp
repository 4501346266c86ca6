#include "device/LiveFrameDecoder.h"

#include <utility>

namespace device {

namespace {

// Status bytes of a Continua frame; the pulse rate's high part rides on the status.
constexpr int kStatusEvent = 83;  // "S": the device's event button

// Flag bytes.
bool pulseGood(int flags) {
    return flags == 36 || flags == 32;
}
bool pulseSearching(int flags) {
    return flags == 4 || flags == 0;
}
bool batteryLow(int flags) {
    return flags == 5 || flags == 37 || flags == 33;
}
bool sensorOff(int flags) {
    return flags == 12 || flags == 8;
}

// The pulse rate's high part by status; none for a status that carries no reading.
int pulseHighPart(int status) {
    switch (status) {
        case 128:
        case 132:
            return 0;
        case 129:
        case 133:
            return 128;
        case 130:
        case 134:
            return 256;
        default:
            return -1;
    }
}

QString threeDigits(int value) {
    return QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0'));
}

QString sampleText(const QString& spo2, const QString& pulse) {
    return QStringLiteral("SpO2=") + spo2 + QStringLiteral(" HR=") + pulse;
}

void colourByFlags(int flags, MonitorColours& colours) {
    if (pulseGood(flags)) {
        colours.pulse = MonitorColour::LightGreen;
    } else if (pulseSearching(flags)) {
        colours.pulse = MonitorColour::Yellow;
    } else if (batteryLow(flags)) {
        colours.battery = MonitorColour::Yellow;
    }
}

// Reads on while text comes and the bound has time left; returns once a line's worth is there
// and nothing more waits, or when the bound has run out.
void readOn(NoninLink& link, QString& record) {
    for (;;) {
        link.letEventsRun();
        if (link.bytesWaiting()) {
            record += link.readText();
            if (!link.timeLeft()) {
                return;
            }
        } else if (record.size() >= kNoninLineSize || !link.timeLeft()) {
            return;
        }
    }
}

const QString kLineStart = QStringLiteral("SpO2");

// The beginning of a line that more text may still complete.
bool startsUnfinishedLine(const QString& text) {
    return text.size() < kNoninLineSize && !text.contains(QLatin1Char('\n')) &&
           (text.startsWith(kLineStart) || kLineStart.startsWith(text));
}

// Drops text that starts no line: up to the next "SpO2" or past the line feed, whichever comes
// first; all of it when it holds neither.
void dropToNextLine(QString& text) {
    const qsizetype nextStart = text.indexOf(kLineStart, 1);
    const qsizetype lineFeed = text.indexOf(QLatin1Char('\n'));
    qsizetype drop = text.size();
    if (lineFeed >= 0) {
        drop = lineFeed + 1;
    }
    if (nextStart >= 0 && nextStart < drop) {
        drop = nextStart;
    }
    text.remove(0, drop);
}

}  // namespace

QString noValueText() {
    return sampleText(QStringLiteral("---"), QStringLiteral("---"));
}

QString frameText(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size() * 3);
    for (const char byte : bytes) {
        text += threeDigits(static_cast<unsigned char>(byte));
    }
    return text;
}

ContinuaDecoding decodeContinuaFrame(const QByteArray& bytes) {
    // A byte the frame does not have matches no listed value.
    const auto byteAt = [&bytes](int k) {
        return k <= bytes.size() ? static_cast<unsigned char>(bytes[k - 1]) : -1;
    };
    const int status = byteAt(1);
    const int pulseLow = byteAt(2);
    const int spo2 = byteAt(3);
    const int flags = byteAt(4);

    ContinuaDecoding d;
    const int highPart = pulseHighPart(status);
    if (highPart >= 0 || status == kStatusEvent) {
        colourByFlags(flags, d.colours);
        if (status == kStatusEvent) {
            switch (byteAt(6)) {
                case '1':
                    d.text = QStringLiteral("SpO2=190 HR=127");
                    break;
                case '2':
                    d.text = QStringLiteral("SpO2=290 HR=127");
                    break;
                default:
                    d.text = frameText(bytes);
                    break;
            }
        } else if (pulseLow < 0 || spo2 < 0) {
            // Cut short before its values: garbled, so dropped like an unknown frame.
            d.colours.pulse = MonitorColour::LightRed;
            d.dropped = true;
        } else {
            d.text = sampleText(threeDigits(spo2), threeDigits(pulseLow + highPart));
        }
    } else if (status == 160 || status == 164) {
        // The device has lost track of the pulse: its values are not readings, so the frame
        // counts as one without values.
        d.colours.pulse = MonitorColour::LightRed;
        if (sensorOff(flags)) {
            d.colours.sensor = MonitorColour::LightRed;
        } else if (batteryLow(flags)) {
            d.colours.battery = MonitorColour::WindowBackground;
        }
        d.text = noValueText();
    } else if (pulseLow == 127) {
        d.colours.pulse = MonitorColour::LightRed;
        d.colours.sensor = MonitorColour::LightRed;
        d.text = noValueText();
    } else {
        d.colours.pulse = MonitorColour::LightRed;
        d.dropped = true;
    }
    return d;
}

QString continuaRecord(const QString& sampleText) {
    return sampleText + QStringLiteral("  \n\n");
}

QString linkEnvelope(int linkNo, const QString& recordText) {
    return QStringLiteral("LINK#") + threeDigits(linkNo) + QStringLiteral("\n\n") + recordText;
}

bool isNoninLine(const QString& text) {
    return text.size() >= kNoninLineSize && text[kNoninLineSize - 1] == QLatin1Char('\n') &&
           text.startsWith(kLineStart);
}

void receiveNoninLines(NoninLink& link, QString& record, QString& held) {
    record = std::exchange(held, QString());
    readOn(link, record);
    for (;;) {
        if (record.isEmpty()) {
            if (!link.bytesWaiting()) {
                break;
            }
            readOn(link, record);
        } else if (isNoninLine(record)) {
            const qsizetype before = record.size();
            link.handOn();
            // A sample step that took no line would be handed the same line for ever.
            if (record.size() >= before) {
                break;
            }
        } else if (startsUnfinishedLine(record)) {
            const qsizetype before = record.size();
            readOn(link, record);
            if (record.size() == before) {
                held = record;
                break;
            }
        } else {
            dropToNextLine(record);
        }
    }
    record.clear();
}

int noninCharsMissing(const QString& held) {
    return held.isEmpty() ? 0 : kNoninLineSize - int(held.size());
}

}  // namespace device
