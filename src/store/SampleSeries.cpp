#include "store/SampleSeries.h"

#include <algorithm>

#include "shell/Globals.h"
#include "store/Globals.h"
#include "store/TimeText.h"

namespace store {

namespace {

struct Series {
    std::vector<int>& spo2;
    std::vector<int>& pulse;
    std::vector<QString>& time;
    std::vector<int>& marked;
};

int fill(const SampleFileContent& file, qsizetype extraRoom, bool stopAtBlankTime, Series series) {
    // The room behind the samples is bounded by what the file holds, never by its count.
    const qsizetype last = qsizetype(file.samples.size()) - 1;
    const qsizetype size = 10 * last + std::max<qsizetype>(extraRoom, 0) + 1;
    series.spo2.assign(size, 0);
    series.pulse.assign(size, 0);
    series.marked.assign(size, 0);
    // The texts are kept where they stand and each is set once: the room behind the samples is
    // mostly empty already, and emptying a text costs more than looking at it.
    series.time.resize(size);
    qsizetype k = 0;
    for (; k <= last; ++k) {
        const Sample_Record& r = file.samples[k];
        if (stopAtBlankTime && trimBlanks(r.Time).isEmpty()) {
            break;
        }
        series.spo2[k] = r.Spo2;
        series.pulse[k] = r.Pulse;
        series.time[k] = r.Time;
        series.marked[k] = r.Spo2;
    }
    for (; k < size; ++k) {
        if (!series.time[k].isNull()) {
            series.time[k] = QString();
        }
    }
    return int(last);
}

}  // namespace

bool loadSampleSeries(const SampleFileContent& file, int extraRoom, bool stopAtBlankTime) {
    if (file.samples.empty()) {
        return false;
    }
    g_Sample_Count = fill(file, extraRoom, stopAtBlankTime,
                          {g_Sample_Spo2, g_Sample_Pulse, g_Sample_Time, g_Sample_Spo2_Marked});
    return true;
}

bool loadComparisonSeries(const SampleFileContent& file) {
    if (file.samples.empty()) {
        return false;
    }
    g_Cmp_Sample_Count =
        fill(file, 0, false, {g_Cmp_Spo2, g_Cmp_Pulse, g_Cmp_Sample_Time, g_Cmp_Spo2_Marked});
    return true;
}

std::vector<Sample_Record> mainSaveRecords(int startSeconds) {
    const qsizetype held =
        std::min({g_Sample_Spo2.size(), g_Sample_Pulse.size(), g_Sample_Time.size()});
    const int last = int(std::min<qsizetype>(g_Sample_Count, held - 1));
    std::vector<Sample_Record> records;
    if (last < 0) {
        return records;
    }
    records.reserve(last + 1);
    for (int i = 0; i <= last; ++i) {
        Sample_Record r;
        r.Spo2 = qint16(g_Sample_Spo2[i]);
        r.Pulse = qint16(g_Sample_Pulse[i]);
        if (startSeconds < 0) {
            r.Time = formatTimeText(g_Sample_Time[i]);
        } else {
            r.Time = clockTimeText(startSeconds + i * g_Sample_Interval);
        }
        r.Last_Index = last;
        records.push_back(r);
    }
    return records;
}

void enlargeSeries(int lastIndex) {
    const auto grow = [lastIndex](auto& array) {
        if (qsizetype(array.size()) < qsizetype(lastIndex) + 1) {
            array.resize(qsizetype(lastIndex) + 1);
        }
    };
    grow(g_Sample_Spo2);
    grow(g_Sample_Pulse);
    grow(g_Sample_Time);
    grow(g_Plot_Sample_No);
    grow(g_Plot_Time);
    grow(g_Sample_Spo2_Marked);
}

}  // namespace store
