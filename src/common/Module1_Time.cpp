#include "common/Module1_Time.h"

#include <cmath>

#include "platform/Dora.h"
#include "store/ShownSeries.h"

namespace Module1 {

namespace {
constexpr qint64 kDay = 86400;
constexpr int kMaxDaysApart = 5;

// The last two characters of "00" and the number, as the fields of a time text are written.
QString twoDigits(int value) {
    return (QStringLiteral("00") + QString::number(value)).right(2);
}
}  // namespace

int Sample_Count_Calc(const QString& startDate, const QString& endDate, const QString& startTime,
                      const QString& endTime, int interval) {
    using namespace platform::dora;
    const qint64 days = qint64(JDate2Num(endDate)) - JDate2Num(startDate);
    const qint64 start = Time2Num(startTime);
    const qint64 end = Time2Num(endTime);
    qint64 seconds = 0;
    if (start >= 0 && end >= 0) {
        if (days == 0) {
            // An end before the start on the same date is read as the next day.
            seconds = end < start ? end + kDay - start : end - start;
        } else if (days >= 1 && days <= kMaxDaysApart) {
            seconds = kDay * days - start + end;
        }
    }
    // Half an interval goes to the even neighbour.
    const qint64 samples =
        interval == 0 ? seconds : qint64(std::nearbyint(double(seconds) / interval));
    return samples < 1 ? 1 : int(samples);
}

void Sample_Count_Calc() {
    g_Window_Samples = Sample_Count_Calc(g_Rec_Start_Date, g_Rec_End_Date, g_Rec_Start_Time,
                                         g_Rec_End_Time, g_Sample_Interval);
    g_F22_View_Count = g_Window_Samples;
}

QString Sec_To_HMS(int seconds, int timeFormatColon) {
    const int hours = seconds / 3600;
    const int rest = seconds - 3600 * hours;
    const int minutes = rest / 60;
    const int secs = rest - 60 * minutes;
    const QString h = hours > 99 ? QString::number(hours) : twoDigits(hours);
    const QString m = twoDigits(minutes);
    const QString s = twoDigits(secs);
    if (timeFormatColon == 1) {
        return h + ":" + m + ":" + s;
    }
    return h + "時間" + m + "分" + s + "秒";
}

void Sec_To_HMS() {
    g_Hms_Text = Sec_To_HMS(g_Hms_Seconds, g_Time_Format_Colon);
}

}  // namespace Module1

int g_F22_View_Count = 0;
int g_Hms_Seconds = 0;
int g_Time_Format_Colon = 0;
QString g_Hms_Text;
