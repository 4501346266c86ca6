/*
 * Cuts a received oximeter record into its link number, its two value fields and the text left
 * over, then updates the values carried between records. The fields are found by fixed position,
 * so readLine first checks where the line feed stands. fieldKind has to be asked before
 * takeValues, which would store a button code such as 190 as an SpO2 reading.
 */
#include "live/LiveRecord.h"

#include "store/TimeText.h"

namespace live {

namespace {

constexpr int kLineLfPos = 18;
const QString kNoValue = QStringLiteral("---");

std::optional<int> number(const QString& field) {
    bool ok = false;
    const int value = field.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

std::optional<int> linkNumber(const QString& record) {
    return number(record.mid(5, 3));
}

bool linkAccepted(int linkNo) {
    return linkNo >= 1 && linkNo <= 6;
}

RecordLine readLine(const QString& body) {
    RecordLine line;
    const QString trimmed = store::trimBlanks(body);
    if (trimmed.isEmpty()) {
        line.kind = LineKind::Empty;
        return line;
    }
    // Counted from 1, the line feed of "SpO2=097 HR=072  " is character 18. A line cut short or
    // shifted fails this test and stays Other, so the fixed field positions below are valid.
    if (!trimmed.startsWith(QStringLiteral("SpO2")) || body.indexOf(u'\n') + 1 != kLineLfPos) {
        return line;
    }
    line.kind = LineKind::Line;
    line.lfPos = kLineLfPos;
    line.spo2Field = trimmed.mid(5, 3);
    line.pulseField = trimmed.mid(12, 3);
    return line;
}

QString restAfterLine(const QString& body) {
    return body.mid(kLineLfPos);
}

QString restAfterDroppedLine(const QString& body) {
    return store::trimBlanks(body).mid(kLineLfPos);
}

FieldKind fieldKind(const QString& spo2Field, const QString& pulseField) {
    // A missing pulse makes the record Values before the button codes are looked at.
    if (spo2Field == QStringLiteral("100") || spo2Field == kNoValue || pulseField == kNoValue) {
        return FieldKind::Values;
    }
    const QString code = store::trimBlanks(spo2Field);
    if (code == QStringLiteral("190")) {
        return FieldKind::LapPress;
    }
    if (code == QStringLiteral("290")) {
        return FieldKind::LapStart;
    }
    return FieldKind::Values;
}

void takeValues(const QString& spo2Field, const QString& pulseField, RxValues& values) {
    if (spo2Field == QStringLiteral("100")) {
        // A reading of 100 counts only once it has lasted ten records; until then the value
        // taken before it stands.
        values.spo2Count100 += 1;
        if (values.spo2Count100 > 10) {
            values.spo2 = 100;
        }
    } else if (spo2Field == kNoValue) {
        values.spo2 = 255;
    } else {
        // Any field besides 100 and "---" ends the run of 100s, even one that is no number and
        // leaves the value unchanged.
        values.spo2Count100 = 0;
        values.spo2 = number(spo2Field).value_or(values.spo2);
    }
    values.pulse = pulseField == kNoValue ? 255 : number(pulseField).value_or(values.pulse);
}

}  // namespace live
