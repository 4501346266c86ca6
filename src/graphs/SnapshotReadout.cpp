/*
 * Turns a mouse position over the copied graphs into label texts. snapshotReadout first settles
 * the cursor line, then fills the shown test's row, the length of a range being marked and finally
 * the compared test's row. The steps share one SnapshotState that carries over from the previous
 * move, so a label no step writes keeps its old text. The order matters: the Borg lookups use the
 * position stored with the cursor line, and the compared row starts from the phase the shown
 * test's row found.
 */
#include "graphs/SnapshotReadout.h"

#include <cmath>
#include <optional>
#include <type_traits>

#include "platform/Dora.h"

namespace graphs {

namespace {

// An SpO2 entry of this value shows neither a number nor dashes, unlike kSnapNoValue, which shows
// dashes in the shown test's row.
constexpr int kSnapMark = 450;
constexpr int kSnapNoValue = 254;
// From this stored position on, the shown test's Borg labels are emptied instead of looked up.
constexpr int kSnapBorgLimit = 1000;
constexpr int kSnapShortMax = 32767;
constexpr int kSnapDay = 86400;

const QString kSnapTimeWord = QStringLiteral("測定時刻 _ ");
const QString kSnapAfter = QStringLiteral("   歩行後 _ ");

// An index outside the series gives nothing, which most callers answer by leaving the label as it
// was. The index is a long long so that adding 1 to an int position cannot overflow.
template <class Series>
auto snapAt(const Series& v, long long i) -> std::optional<std::decay_t<decltype(v[0])>> {
    if (i < 0 || i >= static_cast<long long>(v.size())) {
        return std::nullopt;
    }
    return v[static_cast<std::size_t>(i)];
}

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int snapRound(double v) {
    return static_cast<int>(std::nearbyint(v));
}

std::optional<double> snapNumber(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// The cursor line's limit, ten times the walk in seconds, held in 16 bits: a walk that is no
// number, or too long for it, leaves 0.
int snapLineLimit(const QString& walkMinutes) {
    const std::optional<double> minutes = snapNumber(walkMinutes);
    if (!minutes) {
        return 0;
    }
    // The minutes are rounded before scaling, so 6 gives 3600. A walk of 54 gives 32400 and still
    // fits, while 55 would give 33000 and so returns 0. With a limit of 0 no window of zero or
    // more samples lies below it, and the cursor line stays hidden.
    const long long limit = static_cast<long long>(snapRound(*minutes)) * 600;
    return std::abs(limit) > kSnapShortMax ? 0 : static_cast<int>(limit);
}

struct SnapPhase {
    QString prefix;
    QString time;
};

// The walk-test window's phase at position p, or nothing when the phase lengths are unusable.
std::optional<SnapPhase> snapWalkPhase(const SnapshotInputs& in, int p) {
    // With a 6 minute walk, an interval of 1 and 60 samples of rest before it, the walk ends at
    // position 420. Position 20 then reads 40 seconds still to go before the walk, position 100
    // reads 40 seconds into it, and position 430 reads 10 seconds after it.
    const std::optional<double> minutes = snapNumber(in.walkMinutes);
    if (!minutes || in.interval == 0) {
        return std::nullopt;
    }
    const double walkSamples = *minutes * 60 / in.interval;
    const int walkEnd = snapRound(snapRound(*minutes) * 60.0 / in.interval + in.preRestSamples);
    if (p >= walkEnd) {
        return SnapPhase{kSnapAfter, platform::dora::Num2Time(snapRound(
                                         (p - (walkSamples + in.preRestSamples)) * in.interval))};
    }
    if (p >= in.preRestSamples) {
        return SnapPhase{QStringLiteral("   歩行中 _ "),
                         platform::dora::Num2Time((p - in.preRestSamples) * in.interval)};
    }
    return SnapPhase{QStringLiteral("   歩行前 _ "),
                     platform::dora::Num2Time((in.preRestSamples - p) * in.interval)};
}

// Uses the same conditions and the same end of the walk as the first branch of snapWalkPhase.
// Whenever this is true that function returns a phase, which snapCmpRow relies on when it
// dereferences the result; change both together.
bool snapAfterWalk(const SnapshotInputs& in, int p) {
    const std::optional<double> minutes = snapNumber(in.walkMinutes);
    return minutes && in.interval != 0 &&
           p >= snapRound(snapRound(*minutes) * 60.0 / in.interval + in.preRestSamples);
}

// Labels 1, 5 and 7 are left out because they belong to the compared test and are written by
// snapCmpRow.
void snapEmptyRow(SnapshotState& s) {
    auto& l = s.label;
    l[0] = kSnapTimeWord;
    l[4].clear();
    l[6] = QStringLiteral("PR_");
    l[11].clear();
    l[2] = QStringLiteral("SpO");
    l[3] = QStringLiteral("2");
    l[9] = QStringLiteral("Borg_");
    l[10].clear();
    l[14].clear();
    l[13] = QStringLiteral("Borg_");
    l[8] = QStringLiteral("胸部");
    l[12] = QStringLiteral("下肢部");
}

void snapOwnBorg(SnapshotState& s, int drawn, const std::vector<double>& series, int value,
                 int word, const QString& wordText) {
    // The stored position is updated only while the cursor line is shown, so with a hidden line
    // this reads the entry for the last position stored. If the series ends before that entry, the
    // value label keeps its text but the word beside it is still written.
    if (drawn == 1 && s.mousePlotPos < kSnapBorgLimit) {
        if (const auto b = snapAt(series, s.mousePlotPos + 1LL)) {
            s.label[value] = QStringLiteral("Borg _") + borgText(*b);
        }
        s.label[word] = wordText;
    } else {
        s.label[value].clear();
        s.label[word].clear();
    }
}

// The shown test's row; the phase it found stays for the compared test's row.
void snapOwnRow(const SnapshotInputs& in, double x, int i, SnapshotState& s, SnapPhase& phase) {
    const auto time = snapAt(in.own.time, i);
    if (!time || time->isEmpty()) {
        snapEmptyRow(s);
        return;
    }
    s.label[0] = kSnapTimeWord + time->trimmed();
    // Without a usable phase the caller's phase stays empty, and the caption below is built from
    // two empty strings.
    if (const auto walk = snapWalkPhase(in, snapRound(x - in.plotWindowOffset))) {
        phase = *walk;
    }
    s.phaseShown = in.createCaption == QStringLiteral("作 成");
    s.phaseBlack = true;
    if (in.createCaption == QStringLiteral("選 択") ||
        in.createCaption == QStringLiteral("開 始")) {
        // Before a walk-test graph is made, the time elapsed since the window offset replaces the
        // walk phase: sample 130 with offset 100 and interval 2 gives 60 seconds.
        s.phaseShown = true;
        phase = {QStringLiteral("経過時間 _ "),
                 platform::dora::Num2Time((i - in.plotWindowOffset) * in.interval)};
    }
    s.label[11] = phaseCaption(phase.prefix, phase.time);

    if (const auto spo2 = snapAt(in.own.spo2, i)) {
        if (*spo2 == kSnapMark) {
            s.label[4] = QStringLiteral(" _");
            s.label[6] = QStringLiteral("PR _");
        } else if (*spo2 == kSnapNoValue || *spo2 == 0) {
            s.label[4] = QStringLiteral(" _ ---");
            s.label[6] = QStringLiteral("PR _ ---");
        } else {
            s.label[4] = QStringLiteral(" _") + readoutNumber(*spo2);
            if (const auto pulse = snapAt(in.own.pulse, i)) {
                s.label[6] = QStringLiteral("PR _") + readoutNumber(*pulse);
            }
        }
    }
    s.label[2] = QStringLiteral("SpO");
    s.label[3] = QStringLiteral("2");
    snapOwnBorg(s, in.borgChestDrawn, in.own.borgChest, 9, 8, QStringLiteral("胸部"));
    snapOwnBorg(s, in.borgLegsDrawn, in.own.borgLegs, 13, 12, QStringLiteral("下肢部"));
}

// The length from the range's first point to the cursor, across midnight when the end's clock
// is earlier; the hours are kept but not shown.
void snapRange(const SnapshotInputs& in, double x, int i, SnapshotState& s) {
    SnapshotRange& r = s.range;
    s.phaseShown = true;
    // The ends are stored in ascending order whichever side of the first point the mouse is on.
    // The swap fields change only when it lies to the left, and otherwise keep the values of an
    // earlier move.
    if (x >= in.rangeStartIndex) {
        r.left = in.rangeStartIndex;
        r.right = i;
    } else {
        r.swapStart = in.rangeStartIndex;
        r.swapMouse = i;
        r.left = i;
        r.right = in.rangeStartIndex;
    }
    const auto leftTime = snapAt(in.own.time, r.left);
    const auto rightTime = snapAt(in.own.time, r.right);
    // The new ends are already stored at this point, but the length and the caption stay as they
    // were.
    if (!leftTime || !rightTime) {
        return;
    }
    const int tL = platform::dora::Time2Num(*leftTime);
    const int tR = platform::dora::Time2Num(*rightTime);
    // From 23:59:50 to 00:00:10 this gives 86400 - 86390 + 10 = 20 seconds. Equal clocks give 0,
    // not a whole day.
    const int d = tL > tR ? kSnapDay - tL + tR : tR - tL;
    const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    // A length of 3725 seconds splits into 1 hour, 2 minutes and 5 seconds, and the caption shows
    // 02：05.
    r.hours = d / 3600;
    r.minutes = (d - 3600 * r.hours) / 60;
    r.seconds = d - 3600 * r.hours - 60 * r.minutes;
    s.label[11] =
        QStringLiteral("休憩範囲 _ ") + two(r.minutes) + QStringLiteral("：") + two(r.seconds);
}

void snapCmpBorg(SnapshotState& s, bool lineShown, int drawn, const std::vector<double>& series,
                 int value) {
    if (drawn != 1) {
        return;
    }
    if (!lineShown) {
        s.label[value].clear();
        return;
    }
    // Label 1 holds the compared test's time, so an empty one means there is no reading at the
    // cursor and the Borg value is blanked too. snapCmpRow must therefore settle label 1 before
    // calling this.
    if (const auto b = snapAt(series, s.mousePlotPos + 1LL)) {
        s.label[value] = s.label[1].isEmpty() ? QString() : borgText(*b);
    }
}

void snapCmpRow(const SnapshotInputs& in, double x, int i, bool lineShown, SnapshotState& s,
                SnapPhase phase) {
    const int p = snapRound(x - in.plotWindowOffset);
    // The phase comes from the shown test's row and is replaced only once the position is past the
    // walk.
    if (snapAfterWalk(in, p)) {
        phase = *snapWalkPhase(in, p);
    }
    s.label[11] = phaseCaption(phase.prefix, phase.time);
    if (const auto c = snapAt(in.cmp.spo2, i)) {
        if (*c == kSnapMark) {
            s.label[5].clear();
            // Unlike the mark above, a missing reading also clears the time, which in turn empties
            // the Borg values below.
            s.label[7].clear();
        } else if (*c == kSnapNoValue || *c == 0) {
            s.label[5].clear();
            s.label[7].clear();
            s.label[1].clear();
        } else {
            s.label[5] = readoutNumber(*c);
            if (const auto pulse = snapAt(in.cmp.pulse, i)) {
                s.label[7] = readoutNumber(*pulse);
            }
            if (const auto time = snapAt(in.cmp.time, i)) {
                s.label[1] = time->trimmed();
            }
        }
    }
    snapCmpBorg(s, lineShown, in.borgChestDrawn, in.cmp.borgChest, 10);
    snapCmpBorg(s, lineShown, in.borgLegsDrawn, in.cmp.borgLegs, 14);
}

}  // namespace

void snapshotReadout(const SnapshotInputs& in, double x, SnapshotState& state) {
    const bool lineShown = in.windowFirst >= 0 && in.windowSamples < snapLineLimit(in.walkMinutes);
    state.linesShown = lineShown;
    state.linesPlaced = false;
    if (lineShown) {
        state.mousePlotPos = snapRound(x);
        // An empty window has no scale to place the line in, so linesPlaced stays false and
        // linePos keeps its old value. Otherwise x 50 in a window of 200 samples on a width of
        // 1000 lands at 250.
        if (in.windowSamples != 0) {
            state.linePos = snapRound(x * in.scaleWidth / in.windowSamples);
            state.linesPlaced = true;
        }
    }

    // Rounding down first makes 12.7 read sample 12, where rounding alone would give 13. The
    // stored cursor position above was taken from the unfloored x.
    if (x > 1) {
        x = std::floor(x);
    }
    const int i = snapRound(x);
    SnapPhase phase;
    // At state 2 the shown test's labels are not touched, and the phase handed to the compared row
    // is empty.
    if (in.rangeState != 2) {
        snapOwnRow(in, x, i, state, phase);
        const auto time = snapAt(in.own.time, i);
        if (in.rangeState == 1 && time && !time->isEmpty()) {
            snapRange(in, x, i, state);
        }
    }
    if (in.pastTestState == 1) {
        snapCmpRow(in, x, i, lineShown, state, phase);
    }
}

}  // namespace graphs
