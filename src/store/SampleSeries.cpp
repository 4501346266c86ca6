#include "store/SampleSeries.h"

#include <algorithm>

#include "store/CompareSeries.h"
#include "store/ShownSeries.h"
#include "store/TimeText.h"

namespace store {

namespace {

// Nulls the texts from `from` on. They are mostly null already, and looking at a text costs less
// than emptying it: a block is looked at as a whole first.
void emptyTexts(std::vector<QString>& texts, std::size_t from) {
    constexpr std::size_t kBlock = 16;
    for (std::size_t k = from; k < texts.size(); k += kBlock) {
        const std::size_t end = std::min(texts.size(), k + kBlock);
        bool anyText = false;
        for (std::size_t j = k; j < end; ++j) {
            anyText |= !texts[j].isNull();
        }
        for (std::size_t j = k; anyText && j < end; ++j) {
            if (!texts[j].isNull()) {
                texts[j] = QString();
            }
        }
    }
}

// Where a fill writes the samples of a shown series: `count` positions of a `size`.
template <class T>
T* seriesRun(PlotArray<T>& a, std::size_t size, std::size_t count) {
    a.resize(size);
    return a.beginWrite(count);
}

// The shown series keep only what is written, the comparison series are plain vectors: both are
// filled the same way, the room behind the samples empty. A shown series that a fill leaves as
// it was keeps its generation; the times keep a note of their shared clock texts for it.
struct ShownSeries {
    PlotArray<int>& spo2;
    PlotArray<int>& pulse;
    PlotArray<QString>& time;
    PlotArray<int>& marked;
    PlotArray<int>::Refill spo2Begun{};
    PlotArray<int>::Refill pulseBegun{};
    PlotArray<QString>::Refill timeBegun{};
    PlotArray<int>::Refill markedBegun{};

    SeriesRoom dimension(std::size_t size, std::size_t count) {
        // Taken before the refill changes the generation it holds for; the dimensioning below
        // leaves the positions it covers as they are, and empties every one past those held.
        const SharedClockStretch heldClocks = time.knownClocks();
        spo2Begun = spo2.beginRefill();
        pulseBegun = pulse.beginRefill();
        timeBegun = time.beginRefill();
        markedBegun = marked.beginRefill();
        return {seriesRun(spo2, size, count),
                seriesRun(pulse, size, count),
                seriesRun(time, size, count),
                seriesRun(marked, size, count),
                heldClocks,
                timeBegun.held};
    }
    void finish(std::size_t, const SeriesWriting& written) {
        spo2.endRefill(spo2Begun, written.count, written.unchanged);
        pulse.endRefill(pulseBegun, written.count, written.unchanged);
        time.endRefill(timeBegun, written.count, written.unchanged);
        time.noteClocks(written.clocks);
        marked.endRefill(markedBegun, written.count, written.unchanged);
    }
};

struct ComparedSeries {
    std::vector<int>& spo2;
    std::vector<int>& pulse;
    std::vector<QString>& time;
    std::vector<int>& marked;

    SeriesRoom dimension(std::size_t size, std::size_t) {
        for (std::vector<int>* values : {&spo2, &pulse, &marked}) {
            values->resize(size);
        }
        // The texts a resize adds are null.
        const std::size_t held = time.size();
        time.resize(size);
        return {spo2.data(), pulse.data(), time.data(), marked.data(), {}, held};
    }
    void finish(std::size_t, const SeriesWriting& written) {
        for (std::vector<int>* values : {&spo2, &pulse, &marked}) {
            std::fill(values->begin() + qsizetype(written.count), values->end(), 0);
        }
        emptyTexts(time, written.count);
    }
};

template <class Series>
int fill(const SampleFileContent& file, qsizetype extraRoom, bool stopAtBlankTime, Series series) {
    // The room behind the samples is bounded by what the file holds, never by its count.
    const qsizetype last = qsizetype(file.samples.size()) - 1;
    const std::size_t size = std::size_t(10 * last + std::max<qsizetype>(extraRoom, 0) + 1);
    // Each element is set once: the samples, then the room.
    const SeriesRoom room = series.dimension(size, file.samples.size());
    series.finish(size, file.samples.writeSeries(room, file.samples.size(), stopAtBlankTime));
    return int(last);
}

}  // namespace

bool loadSampleSeries(const SampleFileContent& file, int extraRoom, bool stopAtBlankTime) {
    if (file.samples.empty()) {
        return false;
    }
    g_Sample_Count =
        fill(file, extraRoom, stopAtBlankTime,
             ShownSeries{g_Sample_Spo2, g_Sample_Pulse, g_Sample_Time, g_Sample_Spo2_Marked});
    return true;
}

bool loadComparisonSeries(const SampleFileContent& file) {
    if (file.samples.empty()) {
        return false;
    }
    g_Cmp_Sample_Count =
        fill(file, 0, false,
             ComparedSeries{g_Cmp_Spo2, g_Cmp_Pulse, g_Cmp_Sample_Time, g_Cmp_Spo2_Marked});
    return true;
}

int endCodeSample(const SampleRecords& samples) {
    // The codes are looked for first: reading every time would cost more than the whole search.
    const std::size_t code = samples.firstWithSpo2(260);
    return code < samples.size() && !samples.anyBlankTimeBefore(code + 1) ? int(code) : -1;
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

void prepareDaySeries() {
    constexpr std::size_t kDay = 86400;
    // The room an opening dimensions a day to (ten positions a sample) and a live test's behind.
    constexpr std::size_t kDayRoom = 11 * kDay;
    for (PlotArray<int>* values : {&g_Sample_Spo2, &g_Sample_Pulse, &g_Sample_Spo2_Marked}) {
        values->prepare(kDayRoom, kDay);
    }
    g_Sample_Time.prepare(kDayRoom, kDay);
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
