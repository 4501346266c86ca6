#include "longrec/LongRecHourly.h"

#include <algorithm>
#include <cstring>

#include "platform/Dora.h"
#include "store/RoundHalfEven.h"
#include "store/SharedClock.h"

int g_Hour_Panel_Last = 0;

namespace longrec {

namespace {

const QString& hourlyTimeAt(std::span<const QString> times, int k) {
    static const QString none;
    return k >= 0 && k < static_cast<int>(times.size()) ? times[k] : none;
}

// A clock that wrote midnight as "24:00:00" is read as the first second of hour 00; the
// recording itself keeps the text it was given.
const QString& hourlyClockAt(std::span<const QString> times, int k) {
    static const QString midnight = QStringLiteral("00:00:00");
    const QString& time = hourlyTimeAt(times, k);
    const bool late = time.size() == 8 && time[0] == u'2' && time[1] == u'4';
    return late && time == QLatin1String("24:00:00") ? midnight : time;
}

QString hourlyPrefix(const QString& time) {
    return time.left(3);
}

// A clock text's seconds of the day and seconds past its hour, read at once from a plain
// "hh:mm:ss" and otherwise as each reading takes it.
struct HourClock {
    int seconds = 0;
    int second = 0;
};

HourClock hourlyClock(const QString& time) {
    if (const std::optional<platform::dora::ClockParts> parts = platform::dora::clockParts(time)) {
        return {parts->ofDay(), parts->minutes * 60 + parts->seconds};
    }
    return {platform::dora::Time2Num(time), hourSecond(time)};
}

// Whether a text's letters stay as they are while a copy of it is held: shared storage is never
// written in place, and the day's clock table never changes.
bool lastingStorage(const QString& text, const char16_t* clocks) {
    return text.data_ptr().isMutable() || store::sharedClockSeconds(text, clocks) >= 0;
}

int hourlyUpFrom(int extreme, int limit) {
    int bound = 10;
    while (bound <= extreme && bound < limit) {
        bound += 10;
    }
    return bound;
}

int hourlyDownFrom(int extreme) {
    int bound = 90;
    while (bound >= extreme && bound > 0) {
        bound -= 10;
    }
    return bound;
}

}  // namespace

int hourSecond(const QString& time) {
    // A plain "hh:mm:ss" is read at once; any other text as written.
    const auto digit = [&](qsizetype i) { return time[i] >= u'0' && time[i] <= u'9'; };
    if (time.size() == 8 && time[2] == u':' && time[5] == u':' && digit(3) && digit(4) &&
        digit(6) && digit(7)) {
        const auto value = [&](qsizetype i) { return int(time[i].unicode() - u'0'); };
        return (value(3) * 10 + value(4)) * 60 + value(6) * 10 + value(7);
    }
    return platform::dora::Time2Num(QStringLiteral("00") + time.mid(2, 6));
}

int hourSetupCount(int count, int interval) {
    return store::roundHalfEven(static_cast<double>(count) * interval / 3600.0 + 1.0);
}

HourBounds hourFallbackBounds(int spo2Max, int spo2Min, int pulseMax, int pulseMin) {
    return {hourlyUpFrom(spo2Max, 100), hourlyDownFrom(spo2Min), hourlyUpFrom(pulseMax, 500),
            hourlyDownFrom(pulseMin)};
}

HourPass hourPass(std::span<const QString> times, int count, int rangeEnd) {
    HourPass pass;
    hourPassInto(pass, times, count, rangeEnd);
    return pass;
}

void hourPassInto(HourPass& pass, std::span<const QString> times, int count, int rangeEnd) {
    pass.places.clear();
    pass.marks.clear();
    // What follows from the hour prefix and from the sample before is worked out once for each.
    QString prefix;
    int lastSecond = 0;
    QString endMark;
    const auto takePrefix = [&](const QString& time) {
        prefix = hourlyPrefix(time);
        lastSecond = platform::dora::Time2Num(prefix + QStringLiteral("59:59"));
        endMark = QStringLiteral("%1:00").arg(prefix.left(2).toInt() + 1, 2, 10, QLatin1Char('0'));
    };
    takePrefix(hourlyClockAt(times, 0));
    int panel = 0;
    // The marks a sample gives its panel are the same for every sample of the panel.
    bool marked = false;
    pass.marks.resize(1);
    if (count > 0) {
        pass.places.reserve(std::size_t(count));
    }
    // The texts are read in place: the pass changes no time.
    HourClock before = hourlyClock(hourlyClockAt(times, 0));
    for (int k = 1; k <= count; ++k) {
        const QString& time = hourlyClockAt(times, k);
        if (panel == kHourPanelLast || time.isEmpty() || k == rangeEnd) {
            break;
        }
        const HourClock clock = hourlyClock(time);
        bool opens = true;
        int x = 0;
        if (before.seconds < lastSecond) {
            x = before.second;
            if (!marked) {
                pass.marks[panel].prefix = prefix;
                pass.marks[panel].endMark = endMark;
                marked = true;
            }
            opens = clock.seconds < before.seconds;
        }
        if (opens) {
            takePrefix(time);
            pass.marks[panel].endMark = prefix + QStringLiteral("00");
            ++panel;
            marked = false;
            pass.marks.resize(panel + 1);
            x = clock.second;
        }
        pass.places.push_back({k, panel, x, opens});
        before = clock;
    }
    pass.lastPanel = panel;
}

const HourPass& HourPassKeeper::passFor(std::span<const QString> times, int count, int rangeEnd,
                                        std::optional<std::uint64_t> revision) {
    if (revision && revision == m_revision && m_held && count == m_count &&
        rangeEnd == m_rangeEnd) {
        return *m_pass;
    }
    m_revision = revision;
    if (!sameInputs(times, count, rangeEnd)) {
        if (m_pass.use_count() > 1) {
            m_pass = std::make_shared<HourPass>();
        }
        hourPassInto(*m_pass, times, count, rangeEnd);
        keepTimes(times, readTimes(times, count));
        m_count = count;
        m_rangeEnd = rangeEnd;
        m_held = true;
    }
    return *m_pass;
}

std::size_t HourPassKeeper::readTimes(std::span<const QString> times, int count) {
    return std::min(times.size(), std::size_t(std::max(count, 0)) + 1);
}

void HourPassKeeper::keepTimes(std::span<const QString> times, std::size_t read) {
    const char16_t* const clocks = store::clockCharacters();
    m_times.clear();
    m_clockSeconds.resize(read);
    m_byClock = true;
    for (std::size_t k = 0; k < read && m_byClock; ++k) {
        m_clockSeconds[k] = store::sharedClockSeconds(times[k], clocks);
        m_byClock = m_clockSeconds[k] >= 0;
    }
    if (m_byClock) {
        return;
    }
    m_clockSeconds.clear();
    m_times.resize(read);
    for (std::size_t k = 0; k < read; ++k) {
        const QString& time = times[k];
        // A text over outside storage that may be rewritten is kept as its letters.
        m_times[k] = lastingStorage(time, clocks) ? time : QString(time.constData(), time.size());
    }
}

bool HourPassKeeper::sameInputs(std::span<const QString> times, int count, int rangeEnd) const {
    const std::size_t read = readTimes(times, count);
    if (!m_held || count != m_count || rangeEnd != m_rangeEnd ||
        read != (m_byClock ? m_clockSeconds.size() : m_times.size())) {
        return false;
    }
    const char16_t* const clocks = store::clockCharacters();
    if (m_byClock) {
        // A shared clock text is known by its place in the table alone. Blocks are compared
        // whole, without a branch at each text.
        constexpr std::size_t kBlock = 256;
        for (std::size_t k = 0; k < read;) {
            const std::size_t blockEnd = std::min(read, k + kBlock);
            bool differs = false;
            for (; k < blockEnd; ++k) {
                differs |= store::sharedClockSeconds(times[k], clocks) != m_clockSeconds[k];
            }
            if (differs) {
                return false;
            }
        }
        return true;
    }
    // A kept text is the same one in the same storage as the one it copied, or a copy of its
    // letters in storage of its own: texts alike to the byte all lie in storage that lasts.
    if (std::memcmp(static_cast<const void*>(times.data()),
                    static_cast<const void*>(m_times.data()), read * sizeof(QString)) == 0) {
        return true;
    }
    for (std::size_t k = 0; k < read; ++k) {
        const QString& now = times[k];
        const QString& kept = m_times[k];
        const bool sameStorage = now.constData() == kept.constData() && now.size() == kept.size() &&
                                 lastingStorage(kept, clocks);
        if (!sameStorage && now != kept) {
            return false;
        }
    }
    return true;
}

}  // namespace longrec
