#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "store/IndexIterator.h"
#include "store/SampleRecord.h"
#include "store/SharedClock.h"

// The samples of a sample file as read, each given as its Sample_Record. A record is kept in 12
// bytes: a clock time "hh:mm:ss" of the day as its seconds, read as the program's shared text of
// it, and any other time field as the text it read, kept aside. A day of samples so makes a third
// of the memory its records would, and the readers that fill the series take the values without
// making the records.
namespace store {

// Where samples are written out as series: the marked run takes the SpO2 values again. Where
// the times are known to hold shared clock texts already (the time array's note of them), those
// texts are not read.
struct SeriesRoom {
    int* spo2;
    int* pulse;
    QString* time;
    int* marked;
    SharedClockStretch heldClocks{};
    // Every text from this position on is null, as the room a first opening grows holds them.
    std::size_t nullTextsFrom = std::size_t(-1);
};

// How many samples a writing wrote, whether every value it wrote was there already, and the
// longest stretch of them whose times are shared clock texts in steady steps.
struct SeriesWriting {
    std::size_t count;
    bool unchanged;
    SharedClockStretch clocks;
};

class SampleRecords {
public:
    using value_type = Sample_Record;
    using size_type = std::size_t;
    using const_iterator = IndexIterator<SampleRecords, Sample_Record, Sample_Record>;

    SampleRecords() = default;
    explicit SampleRecords(const std::vector<Sample_Record>& records);

    std::size_t size() const { return m_records.size(); }
    bool empty() const { return m_records.empty(); }

    Sample_Record operator[](std::size_t k) const {
        const Packed& p = m_records[k];
        return {p.spo2, p.pulse, timeOf(p.time), p.lastIndex};
    }
    Sample_Record back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    qint16 spo2(std::size_t k) const { return m_records[k].spo2; }
    qint16 pulse(std::size_t k) const { return m_records[k].pulse; }
    QString time(std::size_t k) const { return timeOf(m_records[k].time); }
    // Whether sample k's time is a clock time of the day, which is never blank.
    bool hasClockTime(std::size_t k) const {
        return m_records[k].time < std::uint32_t(kSharedClockCount);
    }
    // Whether sample k's time is empty or blanks only, as isBlankText reads it.
    bool hasBlankTime(std::size_t k) const { return !hasClockTime(k) && otherTimeIsBlank(k); }

    // The first sample whose SpO2 is `value`, or size() when none is.
    std::size_t firstWithSpo2(qint16 value) const;
    // Whether any of the samples before `end` has a blank time.
    bool anyBlankTimeBefore(std::size_t end) const;

    // Samples 0 .. count - 1 (no more than it holds) written out as the shown series hold them,
    // in one pass; with stopAtBlankTime the writing ends before the first blank time.
    SeriesWriting writeSeries(const SeriesRoom& room, std::size_t count,
                              bool stopAtBlankTime) const;

    // A record as it is given: a shared clock text is kept as its seconds, any other text aside.
    void push_back(const Sample_Record& r);
    // Room for `bytes` bytes of a file's records, held by the records' own storage, so that a
    // file read into it is decoded where it lies (decodeRecordRoom) instead of in a copy. Until
    // then the records read as nothing useful.
    char* makeRecordRoom(std::size_t bytes);

private:
    struct Packed {
        // Left unwritten, so that room made for a file's records is written once, by the read.
        Packed() {}
        Packed(qint16 s, qint16 p, std::uint32_t t, qint32 n)
            : spo2(s), pulse(p), time(t), lastIndex(n) {}
        qint16 spo2;
        qint16 pulse;
        // The seconds of a clock time; from kSharedClockCount on, the texts kept aside.
        std::uint32_t time;
        qint32 lastIndex;
    };
    friend void decodeSampleRecords(const char* records, qsizetype count, SampleRecords& out);
    friend void decodeRecordRoom(SampleRecords& out, qsizetype count);
    friend void decodeRecordsTo(const char* records, qsizetype count, Packed* to,
                                SampleRecords& out);
    char* recordRoom() { return reinterpret_cast<char*>(m_records.data()); }

    QString timeOf(std::uint32_t time) const {
        return time < std::uint32_t(kSharedClockCount) ? clockTextOf(int(time))
                                                       : m_others[time - kSharedClockCount];
    }
    std::uint32_t otherCode(const QString& time);
    // Apart from the header: a day's clock times never need it.
    bool otherTimeIsBlank(std::size_t k) const;

    std::vector<Packed> m_records;
    std::vector<QString> m_others;
};

// Appends the `count` whole records at `records` to out, each as decodeSampleRecord reads it.
void decodeSampleRecords(const char* records, qsizetype count, SampleRecords& out);
// Makes out the first `count` whole records of its record room, each decoded as
// decodeSampleRecord reads it.
void decodeRecordRoom(SampleRecords& out, qsizetype count);

}  // namespace store
