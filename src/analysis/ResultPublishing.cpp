/*
 * Turns one engine result into an ordered list of label writes for a Live, Shown or Past pass,
 * without touching a label itself. publishResults runs the phase columns, the recovery row, the
 * Borg cells and then the no-value texts. Steps write the same cell more than once and count on
 * the later write to win, so the order of the steps and of the list matters. Captions, colours and
 * bold are asked for by the shown test's cell numbers; in a Past pass PubWriter swaps in the past
 * test's cell and drops the write when there is none.
 */
#include "analysis/ResultPublishing.h"

#include <array>
#include <initializer_list>
#include <map>

#include "common/BorgInputBoxes.h"
#include "platform/Colors.h"

namespace analysis {

namespace {

constexpr std::uint32_t pubSavedEditColour = 128;
const QString pubNone = QStringLiteral("---");
const QString pubNoTime = QStringLiteral("---  ");

// Leads from the shown test's cell to the past test's, in that direction only. Numbers absent
// here, such as 42 to 45, have no past cell.
const std::map<int, int>& pubCounterparts() {
    static const std::map<int, int> map{
        {0, 49},    {2, 51},    {4, 57},    {7, 59},    {25, 65},   {26, 66},   {1, 50},
        {3, 52},    {5, 58},    {8, 60},    {27, 67},   {28, 68},   {13, 56},   {11, 54},
        {9, 61},    {15, 63},   {29, 69},   {36, 70},   {12, 55},   {10, 53},   {14, 62},
        {16, 64},   {37, 71},   {38, 72},   {33, 74},   {95, 101},  {17, 76},   {97, 103},
        {31, 78},   {99, 106},  {32, 73},   {96, 102},  {18, 75},   {98, 104},  {30, 77},
        {100, 105}, {111, 113}, {123, 129}, {115, 116}, {125, 131}, {119, 120}, {127, 134},
        {112, 114}, {124, 130}, {117, 118}, {126, 132}, {121, 122}, {128, 133}, {19, 79},
        {20, 80},   {21, 81},   {110, 108}, {34, 82},   {35, 83},   {39, 84},   {109, 107}};
    return map;
}

QString pubPhaseTime(const QString& time) {
    // Keeps the last five characters, so "00:02:10" becomes "( 02:10 )" and the hours are lost.
    return QStringLiteral("( ") + time.right(5) + QStringLiteral(" )");
}

QString pubPair(const QString& a, const QString& b) {
    return QStringLiteral("( ") + a + QStringLiteral(" - ") + b + QStringLiteral(" )");
}

QString pubNum(int v) {
    return QString::number(v);
}

bool pubPhaseEmpty(const Extremes& e) {
    // These are the start values of Extremes and must change with them. A reading is at least 20
    // and lifts spo2Max off 0, so a single one makes the phase count as filled.
    return e.spo2Max == 0 && e.spo2Min == 100 && e.pulseMax == 0 && e.pulseMin == 330;
}

// Writes the cells of the shown test, or of the past test beside them; remembers the captions
// written for the history slot.
class PubWriter {
public:
    // Keeps a reference to the publication, which must outlive the writer.
    PubWriter(AnalysisPass pass, Publication& out)
        : m_past(pass == AnalysisPass::Past), m_out(out) {}

    void cell(int element, const QString& text) {
        const int target = mapped(element);
        if (target >= 0) {
            // Stored under the mapped number; a second text for the same cell replaces the first.
            m_captions[target] = text;
            add({LabelTarget::Form2Label17, target, WriteKind::Caption, text, 0});
        }
    }
    void cells(std::initializer_list<int> elements, const QString& text) {
        for (const int e : elements) {
            cell(e, text);
        }
    }
    void colour(const std::array<int, 4>& elements, std::uint32_t colour) {
        for (const int e : elements) {
            if (mapped(e) >= 0) {
                add({LabelTarget::Form2Label17, mapped(e), WriteKind::ForeColor, {}, colour});
            }
        }
    }
    void bold(int element, bool on) {
        if (mapped(element) >= 0) {
            add({LabelTarget::Form2Label17, mapped(element), WriteKind::Bold, {}, on ? 1 : 0});
        }
    }
    // Visibility names the cells themselves, the past test's among them.
    void show(LabelTarget target, std::initializer_list<int> indexes, bool on) {
        for (const int i : indexes) {
            add({target, i, WriteKind::Visible, {}, on ? 1 : 0});
        }
    }
    void showRange(int from, int to, bool on) {
        for (int i = from; i <= to; ++i) {
            add({LabelTarget::Form2Label17, i, WriteKind::Visible, {}, on ? 1 : 0});
        }
    }
    // Takes the index as it is, without the past mapping, and leaves nothing for caption() to
    // find. The callers keep it out of a Past pass.
    void label(LabelTarget target, int index, const QString& text) {
        add({target, index, WriteKind::Caption, text, 0});
    }
    void add(const LabelWrite& w) { m_out.writes.push_back(w); }
    // Takes the shown test's number in a Past pass too. It gives the last text so far, or an empty
    // one when none was written, so call it after the step that writes the cell.
    QString caption(int element) const {
        const auto found = m_captions.find(mapped(element));
        return found == m_captions.end() ? QString() : found->second;
    }
    bool past() const { return m_past; }

private:
    int mapped(int element) const { return m_past ? pastCounterpart(element) : element; }

    bool m_past;
    Publication& m_out;
    std::map<int, QString> m_captions;
};

struct PubPhases {
    const EngineResult& r;
    // An empty optional is not the same as 0 minutes: pubColumn then writes nothing, while 0
    // writes the no-value texts.
    std::optional<int> pre;
    std::optional<int> post;
};

// One phase's column: the cells of the SpO2 maximum, pulse maximum, SpO2 minimum and pulse
// minimum, the cells of their times, and the past test's cells to show beside them.
struct PubColumn {
    // The lists do not own their numbers, so a copy of a PubColumn kept past the call would
    // dangle.
    std::initializer_list<int> values;
    std::initializer_list<int> times;
    std::initializer_list<int> pastCells;
};

// A phase length of 0 minutes leaves the phase out of the protocol: its column shows no value.
void pubColumn(PubWriter& w, const TimedExtremes& e, std::optional<int> minutes,
               const PubColumn& c) {
    if (!minutes) {
        return;
    }
    // Stands before the test for 0, so the past cells appear even when they hold just "---".
    if (w.past()) {
        w.show(LabelTarget::Form2Label17, c.pastCells, true);
    }
    if (*minutes == 0) {
        w.cells(c.values, pubNone);
        w.cells(c.times, pubNoTime);
        return;
    }
    // Both arrays follow the order of the cell lists, which may hold no more than four cells. For
    // the rest, {0, 13, 1, 12} puts the SpO2 maximum in 0, the pulse maximum in 13, the SpO2
    // minimum in 1 and the pulse minimum in 12.
    const int values[] = {e.spo2Max, e.pulseMax, e.spo2Min, e.pulseMin};
    const QString* times[] = {&e.spo2MaxTime, &e.pulseMaxTime, &e.spo2MinTime, &e.pulseMinTime};
    int k = 0;
    for (const int cell : c.values) {
        w.cell(cell, pubNum(values[k++]));
    }
    k = 0;
    for (const int cell : c.times) {
        w.cell(cell, pubPhaseTime(*times[k++]));
    }
}

// The elements of one quantity's recovery: time, pair, reference and value alone, and the
// companions that take the pair's colour.
struct PubRecoveryCells {
    int time;
    int pair;
    int ref;
    int value;
    std::array<int, 4> coloured;
};

// Cells 93 and 94 here, and 92 and 91 below, receive the colour but no text.
const PubRecoveryCells pubSpo2Cells{19, 34, 42, 43, {19, 34, 93, 94}};
const PubRecoveryCells pubPulseCells{20, 35, 44, 45, {20, 35, 92, 91}};

// Without a reference there is nothing to be back at: the row says so rather than showing a
// recovery at the first reading.
void pubRecoveryCells(PubWriter& w, const PubRecoveryCells& c,
                      const std::optional<RecoveryPoint>& p, int base, int unfoundValue,
                      bool colours) {
    // An unfound recovery shows the phase's best value, not the last reading kept in the point.
    // With base 96 and a highest recovery SpO2 of 94 the time is "*******" and the pair "( 96 - 94
    // )".
    const int value = p && p->found ? p->value : unfoundValue;
    w.cell(c.time, p ? p->text : pubNone);
    // The plain colour comes first, as an earlier saved edit may have left its own; pubSavedEdit
    // colours the cells again when an edit applies.
    if (colours) {
        w.colour(c.coloured, platform::syscolor::kButtonText);
    }
    w.cell(c.pair, p ? pubPair(pubNum(base), pubNum(value)) : pubNone);
    if (!w.past()) {
        w.cell(c.ref, pubNum(base));
        w.cell(c.value, pubNum(value));
    }
}

// Lays a saved edit over the calculated cells, so it must run after pubRecoveryCells. With the
// edit panel enabled those cells stay as calculated and the saved time goes to Form2Combo19;
// otherwise the edit replaces the time, pair, reference and value.
void pubSavedEdit(PubWriter& w, const PublishInput& in, const PubRecoveryCells& c,
                  const SavedRecoveryEdit& edit, int quantity) {
    const bool shown = in.pass == AnalysisPass::Shown;
    if (!edit.exists()) {
        if (!w.past()) {
            w.bold(c.time, false);
        }
        if (shown) {
            w.colour(c.coloured, platform::syscolor::kButtonText);
        }
        return;
    }
    if (in.editPanelEnabled) {
        if (!w.past()) {
            w.label(LabelTarget::Form2Combo19, 0, edit.time);
        }
    } else {
        w.cell(c.time, edit.time);
        w.cell(c.pair, pubPair(pubNum(edit.ref), pubNum(edit.value)));
        if (!w.past()) {
            w.cell(c.ref, pubNum(edit.ref));
            w.cell(c.value, pubNum(edit.value));
        }
        if (shown) {
            w.colour(c.coloured, pubSavedEditColour);
        }
    }
    if (shown) {
        // With first 0, rest 180, walk 360 and interval 1, "01分30秒" gives 540 + 90 = 630. The step
        // travels in the same list as the label writes, with the quantity as its index and the
        // sample as its value.
        const qint32 index =
            savedRecoveryIndex(edit.time, in.interval, in.first, in.result->lengths);
        w.add({LabelTarget::None, quantity, WriteKind::Recompute, {}, index});
    }
}

void pubRecoveryRow(PubWriter& w, const PublishInput& in) {
    const EngineResult& r = *in.result;
    const bool colours = in.pass == AnalysisPass::Shown;
    const bool past = w.past();
    // These are the past cells of the whole row, including the Borg times and pairs that
    // pubBorgKind fills later.
    if (past) {
        w.show(LabelTarget::Form2Label17, {79, 80, 81, 108, 82, 83, 84, 107}, true);
    }
    // A past test is shown against its own reference, the other passes against the base values of
    // the input.
    const int spo2Base = past ? r.reference.spo2 : in.baseSpo2;
    const int pulseBase = past ? r.reference.pulse : in.basePulse;
    pubRecoveryCells(w, pubSpo2Cells, r.spo2, spo2Base, r.stats.recovery.spo2Max, colours);
    pubRecoveryCells(w, pubPulseCells, r.pulse, pulseBase, r.stats.recovery.pulseMin, colours);
    pubSavedEdit(w, in, pubSpo2Cells, in.spo2Edit, 0);
    pubSavedEdit(w, in, pubPulseCells, in.pulseEdit, 1);
}

void pubStoreLabels(PubWriter& w, const PublishInput& in) {
    // Trimmed before the test, so a text of spaces counts as no oxygen.
    const QString oxygen = in.oxygen.trimmed();
    if (!oxygen.isEmpty()) {
        w.label(LabelTarget::Form11Label15, 8, QStringLiteral("酸素使用( L/min)"));
        w.label(LabelTarget::Form11Label17, 22, oxygen);
    } else {
        w.label(LabelTarget::Form11Label15, 8, QStringLiteral("酸素なし( L/min)"));
        w.label(
            LabelTarget::Form11Label17, 22,
            in.pass == AnalysisPass::Live ? QStringLiteral("_____") : QStringLiteral("_______"));
    }
    const auto orBlank = [](const QString& text) {
        return text.isEmpty() ? QStringLiteral("___") : text.trimmed();
    };
    w.label(LabelTarget::Form11Label17, 40, orBlank(in.distance));
    w.label(LabelTarget::Form11Label17, 85, orBlank(in.refDistance));
    w.label(LabelTarget::Form11Label17, 86, orBlank(in.achievement));
}

// The Borg cells of one kind: rest, walk and recovery value and minute cells (maximum, minimum,
// maximum's minute, minimum's minute), the recovery time and the pair.
struct PubBorgCells {
    std::array<int, 4> rest;
    std::array<int, 4> walk;
    std::array<int, 4> recovery;
    int time;
    int pair;
};

// pubNoValueTexts repeats these numbers phase by phase for both kinds, so a change here needs one
// there.
const PubBorgCells pubChestCells{{33, 32, 95, 96}, {17, 18, 97, 98}, {31, 30, 99, 100}, 21, 39};
const PubBorgCells pubLegCells{
    {111, 112, 123, 124}, {115, 117, 125, 126}, {119, 121, 127, 128}, 110, 109};

void pubBorgPhaseCells(PubWriter& w, const std::array<int, 4>& c, const BorgExtremes& e) {
    w.cell(c[0], borgValueText(e.max));
    w.cell(c[1], borgValueText(e.min));
    w.cell(c[2], e.maxMinute);
    w.cell(c[3], e.minMinute);
}

void pubBorgNone(PubWriter& w, const std::array<int, 4>& c) {
    for (const int e : c) {
        w.cell(e, pubNone);
    }
}

// The past column writes its recovery time and pair before it looks at the display code (the
// chest's only); the outcome is the same.
void pubBorgKind(PubWriter& w, const PubBorgCells& c, const BorgValues& v, bool shown,
                 bool recoveryFirst = false) {
    // A walk whose ratings never changed compares no recovery minute: no value, rather than a 0
    // nobody rated.
    const QString atRecovery = v.valueAtRecovery.isEmpty() ? pubNone : v.valueAtRecovery;
    const QString pair = pubPair(borgValueText(v.rest.min), atRecovery);
    if (recoveryFirst) {
        w.cell(c.time, v.recoveryTime);
        w.cell(c.pair, pair);
    }
    if (shown) {
        pubBorgPhaseCells(w, c.rest, v.rest);
        pubBorgPhaseCells(w, c.walk, v.walk);
        pubBorgPhaseCells(w, c.recovery, v.recovery);
        w.cell(c.time, v.recoveryTime);
        w.cell(c.pair, pair);
    } else {
        pubBorgNone(w, c.rest);
        pubBorgNone(w, c.walk);
        pubBorgNone(w, c.recovery);
        w.cell(c.time, pubNone);
        w.cell(c.pair, pubNone);
    }
    // The three tests run after the values above and whatever `shown` says, so "---" replaces all
    // four cells of an untouched phase.
    if (v.rest.untouched()) {
        pubBorgNone(w, c.rest);
    }
    if (v.walk.untouched()) {
        pubBorgNone(w, c.walk);
    }
    if (v.recovery.untouched()) {
        pubBorgNone(w, c.recovery);
    }
    // No recovery minute with a rating: no Borg recovery.
    if (v.recoveryTime.isEmpty()) {
        // The pair built above would otherwise still print the rest minimum.
        w.cell(c.time, pubNone);
        w.cell(c.pair, pubNone);
    }
}

// Results without meaning (a phase the protocol leaves out, a phase without a reading) take their
// no-value texts last, over the values written before.
void pubNoValueTexts(PubWriter& w, const PubPhases& p) {
    // The time and pair cells of SpO2, pulse, chest and legs.
    const std::initializer_list<int> recoveryRowCells{19, 20, 21, 110, 34, 35, 39, 109};
    // The row compares the recovery with the rest, so a 0 for either clears all of it. An empty
    // optional clears nothing.
    if ((p.pre && *p.pre == 0) || (p.post && *p.post == 0)) {
        w.cells(recoveryRowCells, pubNone);
    }
    bool empty = false;
    // The pass is not asked for here: during a live rest the walk has no reading yet, so its cells
    // and the whole recovery row hold no-value texts until each of the three phases has a reading.
    if (pubPhaseEmpty(p.r.stats.rest)) {
        empty = true;
        w.cells({0, 1, 13, 12}, pubNone);
        w.cells({2, 3, 11, 10}, pubNoTime);
        w.cells({33, 32, 111, 112, 95, 96, 123, 124}, pubNone);
    }
    if (pubPhaseEmpty(p.r.stats.walk)) {
        empty = true;
        w.cells({4, 9, 5, 14, 7, 15, 8, 16}, pubNoTime);
        w.cells({17, 18, 115, 117, 97, 98, 125, 126}, pubNone);
    }
    if (pubPhaseEmpty(p.r.stats.recovery)) {
        empty = true;
        w.cells({25, 29, 27, 37}, pubNone);
        w.cells({26, 36, 28, 38}, pubNoTime);
        w.cells({31, 30, 119, 121, 99, 100, 127, 128}, pubNone);
    }
    if (empty) {
        w.cells(recoveryRowCells, pubNone);
    }
}

void pubHidePastCells(PubWriter& w) {
    // The ranges and the list together cover every past cell in pubCounterparts, so a pair added
    // there needs its past cell hidden here. The range from 101 ends at 108 because 109 and 110
    // belong to the shown test.
    w.showRange(49, 84, false);
    w.showRange(101, 108, false);
    w.show(LabelTarget::Form2Label17, {113, 114, 116, 118, 120, 122}, false);
    w.showRange(129, 134, false);
    w.show(LabelTarget::Form11Label15, {10}, false);
    w.show(LabelTarget::Form11Label17, {41, 46, 47, 87, 88, 89, 90}, false);
}

void pubShowPastStores(PubWriter& w) {
    // These are the chest's Borg cells; pubColumn, pubRecoveryRow and the legs' step in
    // publishResults show the other past cells.
    w.show(LabelTarget::Form2Label17, {74, 73, 76, 75, 78, 77, 101, 102, 103, 104, 106, 105}, true);
    w.show(LabelTarget::Form11Label15, {10}, true);
    w.show(LabelTarget::Form11Label17, {41, 46, 47, 87, 88, 89, 90}, true);
}

void pubWholeWindow(PubWriter& w, const Extremes& e) {
    w.label(LabelTarget::Form2Label30, 0, pubNum(e.spo2Max));
    w.label(LabelTarget::Form2Label30, 2, pubNum(e.pulseMax));
    w.label(LabelTarget::Form2Label30, 1, pubNum(e.spo2Min));
    w.label(LabelTarget::Form2Label30, 3, pubNum(e.pulseMin));
}

}  // namespace

int pastCounterpart(int element) {
    const auto found = pubCounterparts().find(element);
    return found == pubCounterparts().end() ? -1 : found->second;
}

Publication publishResults(const PublishInput& in) {
    Publication out;
    PubWriter w(in.pass, out);
    // The input must point to a result that lives through the call.
    const EngineResult& r = *in.result;
    const PubPhases p{r, phaseMinutes(in.preRestMinutes), phaseMinutes(in.postRestMinutes)};
    const bool live = in.pass == AnalysisPass::Live;
    if (r.baseShown && !w.past()) {
        w.label(LabelTarget::Form2Label46, 12, pubNum(in.baseSpo2));
        w.label(LabelTarget::Form2Label46, 13, pubNum(in.basePulse));
    }
    // A live pass leaves the column of a phase not yet reached to pubNoValueTexts.
    if (!live || r.restReached()) {
        pubColumn(w, r.stats.rest, p.pre,
                  {{0, 13, 1, 12}, {2, 11, 3, 10}, {49, 56, 50, 55, 51, 54, 52, 53}});
    }
    // The walk is always in the protocol.
    if (!live || r.walkReached()) {
        // The 1 just has to be a value other than 0, so that pubColumn writes the column; it is
        // not shown.
        pubColumn(w, r.stats.walk, 1,
                  {{4, 9, 5, 14}, {7, 15, 8, 16}, {57, 61, 58, 62, 59, 63, 60, 64}});
    }
    if (!live || r.recoveryReached()) {
        pubColumn(w, r.stats.recovery, p.post,
                  {{25, 29, 27, 37}, {26, 36, 28, 38}, {65, 69, 67, 71, 66, 70, 68, 72}});
    }
    // A past test's window extremes would stand where the reports print the open test's.
    if (!w.past()) {
        pubWholeWindow(w, r.stats.whole);
    }
    pubRecoveryRow(w, in);
    if (w.past()) {
        // Must follow pubRecoveryRow, which writes these four cells; before it caption() would
        // give empty texts.
        out.historySpo2Recovery = w.caption(19);
        out.historySpo2Pair = w.caption(34).trimmed();
        out.historyPulseRecovery = w.caption(20).trimmed();
        out.historyPulsePair = w.caption(35).trimmed();
        pubShowPastStores(w);
    } else {
        pubStoreLabels(w, in);
    }
    if (live) {
        // Chest and legs write different cells, so their order does not change what is shown.
        pubBorgKind(w, pubLegCells, r.legs, in.legsShown);
        pubBorgKind(w, pubChestCells, r.chest, in.chestShown);
    } else {
        pubBorgKind(w, pubChestCells, r.chest, in.chestShown, w.past());
        if (w.past()) {
            w.show(LabelTarget::Form2Label17,
                   {113, 114, 116, 118, 120, 122, 129, 130, 131, 132, 133, 134}, true);
        }
        pubBorgKind(w, pubLegCells, r.legs, in.legsShown);
    }
    // Has to stay behind the caption steps, or a phase without a reading would show its start
    // values 0, 100 and 330 as results.
    pubNoValueTexts(w, p);
    if (in.pass == AnalysisPass::Shown) {
        // Hides a past test left beside the shown one, so a Past publication has to be applied
        // after the Shown one to stay visible.
        pubHidePastCells(w);
    }
    return out;
}

}  // namespace analysis
