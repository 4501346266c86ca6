/*
 * Turns the cursor's clock text, elapsed seconds and sample values into caption texts, and looks
 * up the time and event class at a plot position. Nothing here keeps state, so each result depends
 * on the arguments alone. The lookups test the position against the tables first, so a cursor
 * outside them gets a fixed answer instead of a read past the end.
 */
#include "longrec/LongRecCursor.h"

#include "graphs/CursorReadout.h"
#include "platform/Dora.h"
#include "store/TimeText.h"

namespace longrec {

namespace {

constexpr int cursorNoValue = 254;
constexpr int cursorDropMark = 450;

// Fields are taken by position, so the text must come trimmed: "01:23:45" gives "01：23：45", or
// "23：45" without hours.
QString cursorFullWidth(const QString& t, bool withHours) {
    const QString colon = QStringLiteral("：");
    const QString minutes = t.mid(3, 2) + colon + t.mid(6, 2);
    return withHours ? t.mid(0, 2) + colon + minutes : minutes;
}

}  // namespace

QString clockReadout(const QString& time) {
    return QStringLiteral("測定時刻 _ ") + cursorFullWidth(store::trimBlanks(time), true);
}

QString elapsedReadout(qint64 seconds) {
    const QString t = store::trimBlanks(platform::dora::Num2Time(qint32(seconds)));
    // 3599 seconds shows "59：59"; one second more brings the hours in as "01：00：00".
    return QStringLiteral("経過時間 _ ") + cursorFullWidth(t, t.mid(0, 2) != QStringLiteral("00"));
}

ValueReadout valueReadout(int spo2, int pulse) {
    // The mark stands in the SpO2 value itself, so pulse is ignored here and in the next case.
    if (spo2 == cursorDropMark) {
        return {QStringLiteral("SpO2 _"), QStringLiteral("PR _"), QStringLiteral("Drop _")};
    }
    if (spo2 == cursorNoValue) {
        return {QStringLiteral("SpO2 _ ---"), QStringLiteral("PR _ ---"), std::nullopt};
    }
    return {QStringLiteral("SpO2 _") + graphs::readoutNumber(spo2),
            QStringLiteral("PR _") + graphs::readoutNumber(pulse), std::nullopt};
}

QString stepWidthCaption(qint64 seconds) {
    return QStringLiteral("[ 選択範囲_ ") + platform::dora::Num2Time(qint32(seconds)) +
           QStringLiteral(" ]");
}

qint64 clockSpanSeconds(const QString& left, const QString& right) {
    const qint64 tl = platform::dora::Time2Num(left);
    const qint64 tr = platform::dora::Time2Num(right);
    // From 23:50:00 to 00:10:00 this is 600 - 85800 + 86400 = 1200; equal ends give 0, not a full
    // day.
    return tl > tr ? tr - tl + 86400 : tr - tl;
}

QString plotTimeAt(const store::PlotTimes& times, qint64 p) {
    return p >= 0 && p < qint64(times.size()) ? times[std::size_t(p)] : QString();
}

namespace {

int eventClassOf(store::PlotRead<int> spo2, store::PlotRead<int> pulse, qint64 p,
                 const graphs::AlarmLines& limits) {
    if (p < 0 || p >= qint64(spo2.size()) || p >= qint64(pulse.size())) {
        return graphs::kAlarmArtefact;
    }
    return graphs::alarmClass(spo2[std::size_t(p)], pulse[std::size_t(p)], limits);
}

}  // namespace

int eventClassAt(const std::vector<int>& spo2, const std::vector<int>& pulse, qint64 p,
                 const graphs::AlarmLines& limits) {
    return eventClassOf(spo2, pulse, p, limits);
}

int eventClassAt(const store::PlotArray<int>& spo2, const store::PlotArray<int>& pulse, qint64 p,
                 const graphs::AlarmLines& limits) {
    return eventClassOf(spo2, pulse, p, limits);
}

}  // namespace longrec
