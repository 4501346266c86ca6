#pragma once

#include <QString>

// The offset of an oximeter's clock, measured from a recording the operator started at a
// moment the PC noted, and the texts the registry and the capture show of it.
namespace device {

struct ClockOffset {
    bool accepted = false;
    // 0..86399, with "＋" when the device clock is ahead, "－" behind, "±" when equal.
    qint32 seconds = 0;
    QString sign;
};

// Device moment minus reference moment, each as date and time together; accepted within a
// day either way. A moment that is no date or time is refused.
ClockOffset measureClockOffset(const QString& refDate, const QString& refTime,
                               const QString& deviceDate, const QString& deviceTime);

// "yyyy/mm/dd", three blanks, the sign and the offset "hh:mm:ss".
QString clockCorrectionCaption(const QString& refDate, const QString& sign, qint32 seconds);
// True when today lies more than the valid days after the correction's date.
bool clockCorrectionExpired(const QString& today, const QString& refDate,
                            const QString& validDaysText);

QString clockQuestionText(int row, const QString& refDate, const QString& refTime,
                          const QString& deviceDate, const QString& deviceTime, const QString& sign,
                          qint32 seconds);
QString clockNoCorrectionText();
QString clockRefusalText(int row, const QString& refDate, const QString& refTime,
                         const QString& deviceDate, const QString& deviceTime);

}  // namespace device
