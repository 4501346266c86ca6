#pragma once

#include <QString>
#include <QtGlobal>
#include <span>

// The phases of a walk test over a sample series and the extremes of each phase. Sample
// positions are 32-bit throughout, so a day-long recording is walked to its end.
namespace analysis {

// The shown samples; an index outside them is a sample without a reading.
struct SampleSeries {
    std::span<const int> spo2;
    std::span<const int> pulse;
};

// A reading is an SpO2 of 20 to 100.
inline bool isValidSample(int spo2) {
    return spo2 >= 20 && spo2 <= 100;
}
// A pulse rate beside a reading is one of 1 to 330 bpm other than the no-value codes 254 and
// 255; 0 (no sample) and 450 (hatched) lie outside. A code never counts as a rate.
inline bool isPulseReading(int pulse) {
    return unsigned(pulse - 1) < 330U && (pulse | 1) != 255;
}
inline bool isValidSampleAt(const SampleSeries& series, qint32 index) {
    return index >= 0 && std::size_t(index) < series.spo2.size() &&
           std::size_t(index) < series.pulse.size() && isValidSample(series.spo2[index]);
}

struct PhaseLengthInputs {
    QString preRestMinutes;
    QString walkMinutes;
    int interval = 1;
    int preRestShortfall = 0;
    int postRestSamples = 0;
    qint32 spanSamples = 0;
    qint32 windowSamples = 0;
    // The protocol's recovery minutes, which the recovery column covers; empty: the recovery.
    QString postRestMinutes;
};

// From the first sample F the rest runs to F + rest (its last sample is the walk start), the
// walk to F + rest + walk and the recovery to F + rest + walk + recovery + extension.
struct PhaseLengths {
    qint32 rest = 0;
    qint32 walk = 0;
    qint32 recovery = 0;
    qint32 extension = 0;
    // Samples of the protocol's recovery minutes that the recovery extremes cover; -1: recovery.
    qint32 recoveryColumn = -1;

    qint32 walkStart(qint32 first) const { return first + rest; }
    qint32 walkEnd(qint32 first) const { return first + rest + walk; }
    qint32 last(qint32 first) const { return walkEnd(first) + recovery + extension; }
};

PhaseLengths phaseLengths(const PhaseLengthInputs& in);

struct Extremes {
    int spo2Max = 0;
    int spo2Min = 100;
    int pulseMax = 0;
    int pulseMin = 330;

    bool operator==(const Extremes&) const = default;
};

// Extremes of one phase with the times at which they first occurred, "hh:mm:ss".
struct TimedExtremes : Extremes {
    QString spo2MaxTime;
    QString spo2MinTime;
    QString pulseMaxTime;
    QString pulseMinTime;

    bool operator==(const TimedExtremes&) const = default;
};

struct PhaseStatistics {
    // Rest times count back from the walk start; walk and recovery times count on from the
    // walk start and the walk end.
    TimedExtremes rest;
    TimedExtremes walk;
    TimedExtremes recovery;
    Extremes whole;
    qint32 restSamples = 0;
    qint32 restValid = 0;
    qint32 restSpo2Sum = 0;
    // The rest readings that carry a pulse rate, and the sum of their rates.
    qint32 restPulseValid = 0;
    qint32 restPulseSum = 0;
    qint32 walkSamples = 0;
    qint32 recoverySamples = 0;

    bool operator==(const PhaseStatistics&) const = default;
};

PhaseStatistics phaseStatistics(const SampleSeries& series, qint32 first,
                                const PhaseLengths& lengths, int interval);
// The same over the samples first to rangeLast only; a sample past the recovery counts for the
// whole range alone.
PhaseStatistics phaseStatistics(const SampleSeries& series, qint32 first,
                                const PhaseLengths& lengths, int interval, qint32 rangeLast);

// The sample counts at which each extreme was last replaced; 0 when never.
struct ExtremePositions {
    qint32 spo2Max = 0;
    qint32 spo2Min = 0;
    qint32 pulseMax = 0;
    qint32 pulseMin = 0;
};

// The phases' running statistics over the samples first .. end - 1 of a growing series, read at
// an earlier call, with the first and the last of them as they were read.
struct PhaseScan {
    bool valid = false;
    qint32 first = 0;
    qint32 rest = 0;
    qint32 walk = 0;
    qint32 column = 0;
    qint32 end = 0;
    PhaseStatistics stats;
    ExtremePositions restAt;
    ExtremePositions walkAt;
    ExtremePositions recoveryAt;
    int firstSpo2 = 0;
    int lastSpo2 = 0;
    int lastPulse = 0;
};

// The same for a series whose samples before `settled` no longer change: those are read once,
// kept in `scan` and not read again at the next call.
PhaseStatistics phaseStatistics(const SampleSeries& series, qint32 first,
                                const PhaseLengths& lengths, int interval, qint32 rangeLast,
                                qint32 settled, PhaseScan& scan);

}  // namespace analysis
