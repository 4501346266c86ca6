/*
 * Builds the name parts for saving one downloaded recording and decodes its bytes into sample
 * records. The decode corrects both clocks first, since the sample times run from the corrected
 * start, then derives the highest index from start and end, and lets the series builder produce
 * the final values. The dates and times returned can therefore differ from those in the slot.
 * Nothing is written to disk here; the folder is only probed for existing names.
 */
#include "graphs/EachSave.h"

#include <QFileInfo>
#include <algorithm>

#include "common/Module1_Time.h"
#include "device/RecordingSeries.h"
#include "platform/Dora.h"
#include "store/TestFileNames.h"
#include "store/TimeText.h"

namespace graphs {

namespace {

using store::trimBlanks;

// The scan's count may fall short of what the positions hold; the opening allows as much.
constexpr int kEachSaveSpare = 301;

// One file of the pair is enough to make the name count as taken, so a leftover half is not joined
// by a new other half.
bool eachSavePairExists(const QString& folder, const QString& baseName) {
    return QFileInfo::exists(store::recordFilePath(folder, baseName)) ||
           QFileInfo::exists(store::sampleFilePath(folder, baseName));
}

}  // namespace

QString eachSaveRecordingNumber(const QString& entry) {
    // Characters 2 to 5 of the trimmed entry: "*12  08:00" yields "12  " and then "12".
    return trimBlanks(trimBlanks(entry).mid(1, 4));
}

QString eachSaveNamePart(const QString& patientName, const QString& number) {
    const QString name = trimBlanks(patientName);
    return (name.isEmpty() ? QStringLiteral("No") : name) + u'-' + number;
}

QString eachSaveFreeKey(const QString& folder, const QString& namePart, const QDateTime& when) {
    QDateTime at = when;
    QString key = store::fileKeyText(at);
    // Each taken key moves the time on by one second, so with 10:00:59 taken the next try is
    // 10:01:00; date changes carry over in the same way.
    while (eachSavePairExists(folder, store::testBaseName(namePart, key))) {
        at = at.addSecs(1);
        key = store::fileKeyText(at);
    }
    return key;
}

std::optional<EachSaveRecording> eachSaveDecode(const QByteArray& dump, const EachSaveSlot& slot,
                                                device::SampleLayout layout,
                                                const EachSaveClock& clock) {
    // Only the Nonin layout is tested for a missing start, and the caller must handle the empty
    // result.
    if (layout == device::SampleLayout::Nonin &&
        device::recordingStartMissing(dump, slot.startPos)) {
        return std::nullopt;
    }
    EachSaveRecording out;
    const device::RecordingClock start = device::correctedClock(
        {store::formatDateText(slot.startDate), slot.startTime}, clock.offset, clock.sign);
    const device::RecordingClock end = device::correctedClock(
        {store::formatDateText(slot.endDate), slot.endTime}, clock.offset, clock.sign);
    out.startDate = start.date;
    out.startTime = start.time;
    out.endDate = end.date;
    out.endTime = end.time;

    // A slot count of 1000 gives 1301 elements; a negative count is treated as 0 and gives 301.
    const std::size_t capacity = std::size_t(std::max(slot.samples, 0) + kEachSaveSpare);
    std::vector<int> spo2(capacity, 0);
    std::vector<int> pulse(capacity, 0);
    std::vector<int> flag(capacity, 0);
    std::vector<QString> time(capacity);
    const device::DecodeResult decoded = device::decodeSamples(
        dump, slot.startPos, slot.endPos, layout, platform::dora::Time2Num(out.startTime),
        slot.interval, {spo2, pulse, time});
    // For this layout the end comes from the last decoded sample, not from the slot. It has to be
    // replaced before the index below is computed from it.
    if (layout == device::SampleLayout::Ubix && decoded.lastIndex < int(time.size())) {
        out.endTime = time[std::size_t(decoded.lastIndex)];
        out.endDate = device::movedDate(out.startDate, decoded.daysPassed);
    }
    const int lastIndex = Module1::Sample_Count_Calc(out.startDate, out.endDate, out.startTime,
                                                     out.endTime, slot.interval);
    const bool invalid =
        device::recordingInvalid(lastIndex, device::unmeasuredCount(spo2, lastIndex));
    const device::SeriesBuild build =
        device::buildSeries(layout, {spo2, pulse, flag, time}, lastIndex, lastIndex, !invalid);
    // A capped series no longer begins at the recording's start, so the start is moved to match
    // the end; the end stays as it is.
    if (build.capped) {
        const device::RecordingSpan span = device::lastThirtySixHours(out.endDate, out.endTime);
        out.startDate = span.startDate;
        out.startTime = span.startTime;
    }
    const device::SampleSeries& s = build.series;
    out.samples.reserve(std::size_t(build.lastIndex) + 1);
    // The bound is inclusive: a last index of 0 gives one record, and -1 gives none.
    for (int k = 0; k <= build.lastIndex; ++k) {
        store::Sample_Record r;
        r.Spo2 = qint16(s.spo2Marked[std::size_t(k)]);
        r.Pulse = qint16(s.pulse[std::size_t(k)]);
        r.Time = s.time[std::size_t(k)];
        r.Last_Index = build.lastIndex;
        out.samples.push_back(r);
    }
    return out;
}

}  // namespace graphs
