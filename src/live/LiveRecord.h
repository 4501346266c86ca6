#pragma once

#include <QString>
#include <optional>

// Reading one received oximeter record: "LINK#001", two LF, then the line
// "SpO2=097 HR=072  " and LF, perhaps followed by further buffered text.
namespace live {

// The link number in positions 6-8 of a record; none when they hold no number (an empty record
// of the one-second tick keeps the previous record's number).
std::optional<int> linkNumber(const QString& record);
// Links 1 to 6 carry samples; any other number empties the port's input.
bool linkAccepted(int linkNo);
// The link mark, the number and the two LF in front of the line.
constexpr int kLinkMarkLength = 10;

enum class LineKind {
    Empty,  // blanks only: no reading
    Other,  // not a complete line (untranslated frame bytes): not stored
    Line,   // "SpO2=..." with its LF at position 18
};

struct RecordLine {
    LineKind kind = LineKind::Other;
    // Position (from 1) of the line's LF; 0 unless the record is a complete line.
    int lfPos = 0;
    QString spo2Field;
    QString pulseField;
};

// The record with its link mark removed.
RecordLine readLine(const QString& body);

// What is left of the record once its line has been taken: on a stored line everything after
// the line's LF; on a line of an inactive link the same, taken from the blank-trimmed record.
QString restAfterLine(const QString& body);
QString restAfterDroppedLine(const QString& body);

// The oximeter's event button: 190 presses the lap button, 290 confirms the lap start mat.
enum class FieldKind { Values, LapPress, LapStart };
FieldKind fieldKind(const QString& spo2Field, const QString& pulseField);

// The received values; 255 = no value. They carry over from record to record.
struct RxValues {
    int spo2 = 0;
    int pulse = 0;
    // Consecutive records reading SpO2 "100": only the eleventh and later are taken as 100.
    int spo2Count100 = 0;
};

// Takes the values of a record of the kind Values. Each field stands alone: "---" in one
// field gives 255 for that value only. A field that is no number leaves its value as it was.
void takeValues(const QString& spo2Field, const QString& pulseField, RxValues& values);

}  // namespace live
