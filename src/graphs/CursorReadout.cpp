/*
 * Turns one cursor position on a trend graph into its texts: clock time, test phase, SpO2, pulse,
 * Borg values and those of a compared test. cursorReadout edits CursorTexts in place, so a field
 * that no branch writes keeps the text the caller passed in. Order matters: the shown test is
 * written first, a range selection then replaces the phase, a past-test comparison replaces it
 * again, and the stop-fill override comes last because it tests the finished time text.
 */
#include "graphs/CursorReadout.h"

#include <cmath>
#include <optional>
#include <type_traits>

#include "platform/Dora.h"

namespace graphs {

namespace {

constexpr int kReadoutMark = 450;
constexpr int kReadoutNoValue = 254;
constexpr int kReadoutBorgLimit = 1000;

// Bounds-checked read by value; an index before the start or past the end gives nullopt, which
// callers use to leave a text alone or substitute a default.
template <class Series>
auto readoutAt(const Series& v, long long i) -> std::optional<std::decay_t<decltype(v[0])>> {
    if (i < 0 || i >= static_cast<long long>(v.size())) {
        return std::nullopt;
    }
    return v[static_cast<std::size_t>(i)];
}

int readoutRound(double v) {
    return static_cast<int>(std::nearbyint(v));
}

struct ReadoutPhase {
    QString prefix;
    QString time;
};

// The compared test's SpO2, pulse and time are not in this list and survive a clear.
void readoutClear(CursorTexts& out) {
    for (QString* s :
         {&out.time, &out.spo2, &out.pulse, &out.phase, &out.spo2Word, &out.spo2Sub, &out.chestBorg,
          &out.cmpChest, &out.cmpLegs, &out.legsBorg, &out.chestWord, &out.legsWord}) {
        s->clear();
    }
}

}  // namespace

// Puts a blank or minus in the sign place and drops a leading zero: 97 gives " 97", 0.5 gives "
// .5", -0.25 gives "-.25".
QString readoutNumber(double value) {
    QString text = QString::number(std::fabs(value), 'g', 15);
    if (text.startsWith(QStringLiteral("0."))) {
        text.remove(0, 1);
    }
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + text;
}

// Restores the zero that readoutNumber drops, so 0.5 reads "0.5"; a whole 3 keeps its sign blank,
// " 3".
QString borgText(double value) {
    const QString text = readoutNumber(value);
    return text.contains(u'.') ? QStringLiteral("0") + text.trimmed() : text;
}

// The two callers rank the states differently: for a step a running measurement beats the elapsed
// setting, for the mouse elapsed wins. The visible frame rules out elapsed only for the mouse.
CursorSetting cursorSetting(bool step, const QString& status, const QString& createCaption,
                            bool frame4Visible) {
    const QString create = createCaption.trimmed();
    const bool elapsed = (step || !frame4Visible) &&
                         (create == QStringLiteral("選 択") || create == QStringLiteral("開 始"));
    const QString live = status.trimmed();
    const bool measuring = live.startsWith(QStringLiteral("測定開始より")) ||
                           live.startsWith(QStringLiteral("開始より"));
    if (elapsed && !(step && measuring)) {
        return CursorSetting::Elapsed;
    }
    return measuring ? CursorSetting::LiveContinuous : CursorSetting::WalkTest;
}

bool creationShown(const QString& createCaption) {
    const QString create = createCaption.trimmed();
    return create == QStringLiteral("作 成") || create == QStringLiteral("選 択") ||
           create == QStringLiteral("開 始");
}

// Drops zero hours from a time of full length: "00:06:30" becomes "06：30", while "01:02:03" stays
// whole.
QString phaseCaption(const QString& prefix, const QString& time) {
    const QString t = time.trimmed();
    if (t.startsWith(QStringLiteral("00")) && t.size() >= 8) {
        return prefix + t.mid(3, 2) + QStringLiteral("：") + t.mid(6, 2);
    }
    return prefix + t;
}

void cursorReadout(const CursorInputs& in, double x, CursorTexts& out) {
    // Positions above 1 drop to the sample at their left, 7.8 to 7; smaller ones are left to the
    // rounding below, so 0.6 reads sample 1.
    if (x > 1) {
        x = std::floor(x);
    }
    const int p = readoutRound(x);
    // Held as a double so that the divisions below keep their fractions; it must not be zero.
    const double interval = in.interval;
    const int walkSeconds = in.walkMinutes.trimmed().toInt() * 60;
    const int restSeconds = in.preRestMinutes.trimmed().toInt() * 60;
    const double walkSamples = walkSeconds / interval;
    // Counted from the protocol's start, like q. With 4 s samples, 45 samples of rest and a 6
    // minute walk this is 45 + 90 = 135.
    const int walkEnd = readoutRound(walkSamples + in.preRestSamples);
    // Compared with x itself, not with q, so the plot offset plays no part in the walk-stop test.
    const auto windowEnd = static_cast<float>(restSeconds / interval + walkSeconds / interval);
    const int q = readoutRound(x - in.plotWindowOffset);
    const QString afterPrefix = QStringLiteral("   歩行後 _ ");
    const auto afterTime = [&] {
        return platform::dora::Num2Time(
            readoutRound((q - (walkSamples + in.preRestSamples)) * interval));
    };

    // A step reads the Borg values only inside a walk-test window and leaves the chest word
    // alone; the mouse reads them near the start of any graph.
    const bool borgWindow = in.windowSamples < 10 * walkSeconds && in.windowFirst > 0;
    const auto borgAt = [&](const std::vector<double>& series) -> std::optional<QString> {
        if (const auto b = readoutAt(series, in.mousePlotPos + 1LL)) {
            return QStringLiteral("Borg _") + borgText(*b);
        }
        return std::nullopt;
    };
    // Clears the value and its word when the marks are not drawn or the mouse is too far right; a
    // series too short for the position leaves both as they were.
    const auto mouseBorg = [&](int drawn, const std::vector<double>& series, QString& value,
                               QString& word, const QString& wordText) {
        if (drawn != 1 || in.mousePlotPos >= kReadoutBorgLimit) {
            value.clear();
            word.clear();
        } else if (const auto v = borgAt(series)) {
            value = *v;
            word = wordText;
        }
    };
    const auto ownBorgs = [&] {
        const QString legsWord = QStringLiteral("下肢部");
        if (!in.step) {
            mouseBorg(in.borgChestDrawn, in.own.borgChest, out.chestBorg, out.chestWord,
                      QStringLiteral("胸部"));
            mouseBorg(in.borgLegsDrawn, in.own.borgLegs, out.legsBorg, out.legsWord, legsWord);
            return;
        }
        if (in.borgChestDrawn == 1 && borgWindow) {
            if (const auto v = borgAt(in.own.borgChest)) {
                out.chestBorg = *v;
            }
        }
        if (in.borgLegsDrawn != 1) {
            return;
        }
        // Outside the window a step clears the legs texts but leaves the chest value standing.
        if (!borgWindow) {
            out.legsBorg.clear();
            out.legsWord.clear();
        } else if (const auto v = borgAt(in.own.borgLegs)) {
            out.legsBorg = *v;
            out.legsWord = legsWord;
        }
    };

    ReadoutPhase phase;
    // State 2 skips the shown test altogether, leaving phase empty for the comparison part below.
    if (in.rangeState != 2) {
        const auto time = readoutAt(in.own.time, p);
        if (!time || time->isEmpty()) {
            readoutClear(out);
            if (in.step) {
                ownBorgs();
            }
        } else {
            if (in.walkStopSample != 0 && in.walkStopMode == 1) {
                // After an early stop, positions past the window read their clock time from
                // stopFillCount - 1 samples earlier: a count of 31 makes x 150 read sample 120.
                // Between the stop and the window's end the fill text stands instead, and the last
                // block of this function relies on it.
                const int fill = x > windowEnd ? in.stopFillCount - 1 : 0;
                if (in.walkStopSample <= x && x <= windowEnd) {
                    out.time = QStringLiteral("測定時刻 _ ") + kStopFillTime;
                } else if (const auto t = readoutAt(in.own.time, readoutRound(x - fill))) {
                    out.time = QStringLiteral("測定時刻 _ ") + t->trimmed();
                }
            } else {
                out.time = QStringLiteral("測定時刻 _ ") + time->trimmed();
            }

            switch (in.setting) {
                case CursorSetting::Elapsed:
                    phase = {QStringLiteral("経過時間 _ "),
                             platform::dora::Num2Time(readoutRound(q * interval))};
                    break;
                case CursorSetting::LiveContinuous:
                    phase = {QStringLiteral("測定ﾎﾟｲﾝﾄ _ "), platform::dora::Num2Time(q)};
                    break;
                case CursorSetting::WalkTest:
                    // The walk end is tested first because such positions also lie past the rest.
                    // With rest 45, walk end 135 and 4 s samples, q 150 is 60 s after the walk, q
                    // 60 is 60 s into it, and q 30 counts down 60 s to its start.
                    if (q >= walkEnd) {
                        phase = {afterPrefix, afterTime()};
                    } else if (q >= in.preRestSamples) {
                        phase = {QStringLiteral("   歩行中 _ "),
                                 platform::dora::Num2Time(
                                     readoutRound((q - in.preRestSamples) * interval))};
                    } else {
                        phase = {QStringLiteral("   歩行前 _ "),
                                 platform::dora::Num2Time(
                                     readoutRound((in.preRestSamples - q) * interval))};
                    }
                    break;
            }
            out.phaseShown = in.step ? in.stepShowsPhase : true;
            out.phaseBlack = true;
            out.phase = phaseCaption(phase.prefix, phase.time);

            out.spo2Word = QStringLiteral("SpO");
            out.spo2Sub = QStringLiteral("2");
            // A position past the SpO2 series reads as 0, not as dashes.
            const int spo2 = readoutAt(in.own.spo2, p).value_or(0);
            if (spo2 == kReadoutMark) {
                out.spo2 = QStringLiteral(" _");
                out.pulse = QStringLiteral("PR _");
            } else if (spo2 == kReadoutNoValue) {
                out.spo2 = QStringLiteral(" _ ---");
                out.pulse = QStringLiteral("PR _ ---");
            } else {
                out.spo2 = QStringLiteral(" _") + readoutNumber(spo2);
                if (const auto pulse = readoutAt(in.own.pulse, p)) {
                    out.pulse = (in.step ? QStringLiteral("PR_") : QStringLiteral("PR _")) +
                                readoutNumber(*pulse);
                }
            }
            ownBorgs();
        }

        if (in.rangeState == 1 && time && !time->isEmpty()) {
            // The cursor may lie on either side of the range start, so the ends are put in sample
            // order before subtracting.
            const int left = x < in.rangeStartIndex ? p : in.rangeStartIndex;
            const int right = x < in.rangeStartIndex ? in.rangeStartIndex : p;
            const auto l = readoutAt(in.own.time, left);
            const auto r = readoutAt(in.own.time, right);
            if (l && r) {
                int d = platform::dora::Time2Num(*r) - platform::dora::Time2Num(*l);
                if (d < 0) {
                    // A negative difference means midnight was crossed: 23:59:50 to 00:00:20 gives
                    // -86370, corrected to 30 s.
                    d += 86400;
                }
                const auto two = [](int n) {
                    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
                };
                out.phaseShown = true;
                out.phase =
                    (in.step ? QStringLiteral("選択範囲 _") : QStringLiteral("休憩範囲 _ ")) +
                    two(d % 3600 / 60) + QStringLiteral("：") + two(d % 60);
            }
        }
    }

    if (in.pastTestState == 1) {
        // Past the walk end the after-walk caption is used whatever the setting; before it the
        // phase found above is written again, which is empty if the shown test had no time here.
        out.phase = q >= walkEnd ? phaseCaption(afterPrefix, afterTime())
                                 : phaseCaption(phase.prefix, phase.time);
        if (const auto cmp = readoutAt(in.cmp.spo2, p)) {
            // A mark blanks both values but leaves the compared time untouched.
            if (*cmp == kReadoutMark) {
                out.cmpSpo2 = QStringLiteral(" ");
                out.cmpPulse = QStringLiteral(" ");
            } else if (*cmp == kReadoutNoValue) {
                out.cmpSpo2 = QStringLiteral(" ---");
                out.cmpPulse = QStringLiteral(" ---");
                out.cmpTime = readoutAt(in.cmp.time, p).value_or(QString()).trimmed();
            } else {
                out.cmpSpo2 = readoutNumber(*cmp);
                if (const auto pulse = readoutAt(in.cmp.pulse, p)) {
                    out.cmpPulse = readoutNumber(*pulse);
                }
                out.cmpTime = readoutAt(in.cmp.time, p).value_or(QString()).trimmed();
            }
        }
        // The mouse also accepts a window starting at sample 0, which a step does not.
        const bool inWindow =
            in.step ? borgWindow : in.windowFirst >= 0 && in.windowSamples < 10 * walkSeconds;
        const auto cmpBorg = [&](int drawn, const std::vector<double>& series, QString& value) {
            if (drawn != 1) {
                return;
            }
            if (!inWindow) {
                // Out of the window only the mouse clears the value; a step keeps the earlier one.
                if (!in.step) {
                    value.clear();
                }
            } else if (const auto b = readoutAt(series, in.mousePlotPos + 1LL)) {
                value = borgText(*b);
            }
        };
        cmpBorg(in.borgChestDrawn, in.cmp.borgChest, out.cmpChest);
        cmpBorg(in.borgLegsDrawn, in.cmp.borgLegs, out.cmpLegs);
    }

    // Samples filled in after a stop hold no real reading, so phase and Borg texts become dashes.
    // This must follow the blocks above, which would otherwise overwrite them.
    if (out.time == QStringLiteral("測定時刻 _ ") + kStopFillTime) {
        out.phase = phase.prefix + QStringLiteral("-----");
        out.chestBorg = QStringLiteral("Borg _--");
        out.chestWord = QStringLiteral("胸部");
        out.legsBorg = QStringLiteral("Borg _--");
        out.legsWord = QStringLiteral("下肢部");
    }
}

}  // namespace graphs
