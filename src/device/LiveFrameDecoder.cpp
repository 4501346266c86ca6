#include "device/LiveFrameDecoder.h"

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
           text.startsWith(QLatin1String("SpO2"));
}

void receiveNoninLines(NoninLink& link, QString& record, const int& lfPos) {
    readOn(link, record);
    for (;;) {
        const QString before = record;
        if (isNoninLine(record)) {
            link.handOn();
            // A sample step that took no line would be handed the same line for ever.
            if (record.size() >= before.size()) {
                break;
            }
        } else {
            readOn(link, record);
            if (!isNoninLine(record)) {
                const qsizetype lineFeed = record.indexOf(QLatin1Char('\n'));
                record.remove(0, lineFeed + 1);
                readOn(link, record);
            }
        }
        if (!record.isEmpty() && lfPos != 0) {
            // A pass that neither took, dropped nor read anything cannot make a line of what is
            // left; it goes with the end of the reading.
            if (record == before) {
                break;
            }
            continue;
        }
        record.clear();
        if (!link.bytesWaiting()) {
            break;
        }
        readOn(link, record);
    }
    record.clear();
}

}  // namespace device
