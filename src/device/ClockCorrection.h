#pragma once

#include <QString>
#include <QStringList>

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
// True when today lies more than the valid days after the correction's date. A date that is
// no date (a reset row, a row never corrected) has nothing to expire.
bool clockCorrectionExpired(const QString& today, const QString& refDate,
                            const QString& validDaysText);

// The PC's date "yyyy/mm/dd" and time "hh:mm:ss" of one reading of the clock, so that the two
// never straddle midnight.
struct ClockReading {
    QString date;
    QString time;
};
ClockReading clockReadingNow();

// The hand-entered offsets, in list order: "－00:30:00" .. "－00:00:01", "±00:00:00",
// "＋00:00:01" .. "＋00:30:00".
QStringList manualOffsetItems();
// The size and sign of a list item; an item without a readable time gives 0.
ClockOffset manualOffset(const QString& item);

// The countdown of the ten-second wait after the reference time.
QString waitingTimeText(double elapsedSeconds);

QString clockQuestionText(int row, const QString& refDate, const QString& refTime,
                          const QString& deviceDate, const QString& deviceTime, const QString& sign,
                          qint32 seconds);
QString clockNoCorrectionText();
QString clockRefusalText(int row, const QString& refDate, const QString& refTime,
                         const QString& deviceDate, const QString& deviceTime);

}  // namespace device
