#pragma once

#include <QByteArray>
#include <QString>

// The oximeter's real-time records as the live link receives them: 4-byte Continua frames
// (6 bytes for the device's event button) and 18-character Nonin text lines, each turned into
// the sample text "SpO2=ddd HR=ddd" that the live sample step takes, wrapped in the link mark.
namespace device {

// Record sizes, also the receive thresholds of the two forms.
constexpr int kContinuaFrameSize = 4;
constexpr int kNoninLineSize = 18;

// Back colours of the monitor labels "パルス", "センサ" and "バッテリ".
enum class MonitorColour { ButtonFace, WindowBackground, LightGreen, Yellow, LightRed };

struct MonitorColours {
    MonitorColour pulse = MonitorColour::ButtonFace;
    MonitorColour sensor = MonitorColour::ButtonFace;
    MonitorColour battery = MonitorColour::ButtonFace;

    bool operator==(const MonitorColours&) const = default;
};

struct ContinuaDecoding {
    MonitorColours colours;
    // Nothing is handed on; the rest of the input goes with it.
    bool dropped = false;
    // The sample text, or the frame as decimal text for an unknown device event.
    QString text;
};

// "SpO2=--- HR=---": a record without values.
QString noValueText();
// Each byte as three decimal digits, "000" to "255", in order.
QString frameText(const QByteArray& bytes);
// Decodes one frame: its first 4 bytes, 6 for a device event.
ContinuaDecoding decodeContinuaFrame(const QByteArray& bytes);
// A Continua record text: the sample text padded so that its line feed stands at character 18
// as in a Nonin line.
QString continuaRecord(const QString& sampleText);
// "LINK#" + the link number in 3 digits + two line feeds + the record text.
QString linkEnvelope(int linkNo, const QString& recordText);
// Whether the text begins with a whole Nonin line: "SpO2" first and a line feed at character 18.
bool isNoninLine(const QString& text);

// What the Nonin reception needs of the port, its read bound and the live sample step.
class NoninLink {
public:
    virtual ~NoninLink() = default;
    // Lets pending window events run (timer ticks, clicks, arriving bytes).
    virtual void letEventsRun() = 0;
    virtual bool bytesWaiting() = 0;
    virtual QString readText() = 0;
    // The one-second bound of the reading has not run out.
    virtual bool timeLeft() = 0;
    // Hands the line at the start of `record` (and what follows it) to the live sample step,
    // which takes the line out of `record` and sets the line-feed position it reports.
    virtual void handOn() = 0;
};

// Reads the waiting text after `held` into `record` and hands on every whole line in it, a line
// without values as well as one with. Text that starts no line is dropped up to the next "SpO2"
// or past its line feed. The start of a line that is not whole when the reading ends is left in
// `held` for the next reading to complete; `record` ends empty.
void receiveNoninLines(NoninLink& link, QString& record, QString& held);
// Characters that the line held still lacks.
int noninCharsMissing(const QString& held);

}  // namespace device
