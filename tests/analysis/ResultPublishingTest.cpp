/*
 * Checks which text, colour and visibility each label ends with once a walk test's results are
 * published. PublishTestRun holds a recording and the inputs; its publish() runs analyseWalkTest,
 * hands the result and its base values to publishResults, and wraps the writes in
 * PublishTestLabels, which replays them in order. A run can be changed and published again, since
 * each call analyses anew.
 */
#include <gtest/gtest.h>

#include "SampleRecording.h"

#include <map>

#include "analysis/ResultPublishing.h"
#include "platform/Colors.h"

using namespace analysis;

namespace {

// The state of the labels after the publishing, as the last write of each left it.
struct PublishTestLabels {
    std::map<std::pair<LabelTarget, int>, QString> captions;
    std::map<std::pair<LabelTarget, int>, bool> visible;
    // Keyed by index alone, unlike the maps above: colour writes to the same index of two targets
    // would share one entry.
    std::map<int, qint64> colours;
    std::vector<LabelWrite> recomputes;

    explicit PublishTestLabels(const Publication& p) {
        for (const LabelWrite& w : p.writes) {
            const auto key = std::pair{w.target, w.index};
            switch (w.kind) {
                case WriteKind::Caption:
                    captions[key] = w.text;
                    break;
                case WriteKind::Visible:
                    visible[key] = w.value != 0;
                    break;
                case WriteKind::ForeColor:
                    colours[w.index] = w.value;
                    break;
                case WriteKind::Bold:
                    break;
                case WriteKind::Recompute:
                    recomputes.push_back(w);
                    break;
            }
        }
    }
    QString cell(int i) const { return at(LabelTarget::Form2Label17, i); }
    QString at(LabelTarget t, int i) const {
        const auto found = captions.find({t, i});
        // Sets a label without any write apart from one written with an empty text, as the blank
        // distance case needs.
        return found == captions.end() ? QStringLiteral("<unwritten>") : found->second;
    }
};

// A 3-6-3 test at 1 s whose walk dips, with Borg values in every phase.
struct PublishTestRun {
    analysistest::SampleRecording rec{1000};
    EngineInput in;
    BorgBoxTexts chest;
    BorgBoxTexts legs;
    PublishInput out;
    EngineResult result;

    PublishTestRun() {
        in.interval = 1;
        in.testDate = QStringLiteral("2020/01/01");
        in.method = 2;
        in.lengths = phaseLengths({QStringLiteral("3"), QStringLiteral("6"), 1, 0, 180, 0, 0});
        in.borg = {3, 6, 3, 1, 180, 0, 180, 0};
        // The rest ends at sample 180, the walk at 540. Sample 200 is the walk's low point, 20 s
        // in. Sample 100 gives the rest's highest SpO2 and lowest pulse rate, 98/65, the reference
        // of method 2; sample 541, the first of the recovery, is already back at it, hence 00分01秒.
        rec.set(200, 88, 120);
        rec.set(100, 98, 65);
        rec.set(541, 98, 65);
        // Four rest, six walk and three recovery boxes. Boxes 50 to 52 get 2, 3 and 0, so the
        // rating is back at 0 only in the third recovery minute.
        for (int i : {0, 1, 2, 3, 25, 26, 27, 28, 29, 30, 50, 51, 52}) {
            chest[i] = legs[i] = QString::number(i % 4);
        }
        out.preRestMinutes = QStringLiteral("3");
        out.postRestMinutes = QStringLiteral("3");
        out.oxygen = QStringLiteral(" 2 ");
        out.distance = QStringLiteral("400");
    }
    PublishTestLabels publish() {
        // Series and range are taken here, not in the constructor, so that a test's later changes
        // to rec and in.lengths count.
        in.series = rec.series();
        in.rangeLast = in.lengths.last(in.first);
        in.pass = out.pass;
        result = analyseWalkTest(in, chest, legs);
        out.result = &result;
        out.baseSpo2 = result.base.spo2;
        out.basePulse = result.base.pulse;
        last = publishResults(out);
        return PublishTestLabels(last);
    }
    // Kept for the history texts, which are members of the publication and not label writes.
    Publication last;
};

// Recovery times of SpO2, pulse rate, chest and leg Borg, then the value pairs of the same four.
const std::initializer_list<int> publishRecoveryRow{19, 20, 21, 110, 34, 35, 39, 109};

}  // namespace

TEST(ResultPublishing, ValuesInTheirForms) {
    PublishTestRun run;
    const PublishTestLabels l = run.publish();
    EXPECT_EQ(l.cell(0), "98");
    EXPECT_EQ(l.cell(2), "( 01:20 )") << "80 samples before the walk start";
    EXPECT_EQ(l.cell(5), "88");
    EXPECT_EQ(l.cell(8), "( 00:20 )");
    EXPECT_EQ(l.cell(19), "00分01秒");
    EXPECT_EQ(l.cell(34), "( 98 - 98 )");
    EXPECT_EQ(l.cell(42), "98");
    EXPECT_EQ(l.at(LabelTarget::Form2Label46, 12), "98");
    EXPECT_EQ(l.at(LabelTarget::Form2Label30, 1), "88");
    EXPECT_EQ(l.cell(17), "3");
    EXPECT_EQ(l.cell(21), "03分00秒");
    EXPECT_EQ(l.cell(39), "( 0 - 0 )");
    EXPECT_EQ(l.at(LabelTarget::Form11Label15, 8), "酸素使用( L/min)");
    EXPECT_EQ(l.at(LabelTarget::Form11Label17, 22), "2");
    EXPECT_EQ(l.at(LabelTarget::Form11Label17, 85), "___");
    EXPECT_EQ(l.colours.at(93), platform::syscolor::kButtonText);
    EXPECT_FALSE(l.visible.at({LabelTarget::Form2Label17, 79}));
    EXPECT_FALSE(l.visible.at({LabelTarget::Form11Label17, 90}));
}

TEST(ResultPublishing, NoValueTexts) {
    {
        SCOPED_TRACE("a protocol without recovery");
        PublishTestRun run;
        // Only the publisher is told of zero minutes. The engine's lengths still hold 180 recovery
        // samples, so the dashes come from the publishing.
        run.out.postRestMinutes = QStringLiteral("0");
        const PublishTestLabels l = run.publish();
        EXPECT_EQ(l.cell(25), "---");
        EXPECT_EQ(l.cell(26), "---  ");
        for (const int i : publishRecoveryRow) {
            EXPECT_EQ(l.cell(i), "---") << i;
        }
    }
    {
        SCOPED_TRACE("a walk without a reading");
        PublishTestRun run;
        // Sample 180 still counts as rest, so the walk is 181 to 540; the dip at 200 is
        // overwritten with it.
        for (int i = 181; i <= 540; ++i) {
            run.rec.set(i, 255, 255);
        }
        const PublishTestLabels l = run.publish();
        for (const int i : {4, 9, 5, 14, 7, 15, 8, 16}) {
            EXPECT_EQ(l.cell(i), "---  ") << i;
        }
        EXPECT_EQ(l.cell(17), "---");
        EXPECT_EQ(l.cell(0), "98") << "the rest keeps its values";
        for (const int i : publishRecoveryRow) {
            EXPECT_EQ(l.cell(i), "---") << i;
        }
    }
    {
        SCOPED_TRACE("no reading at all: the window labels keep their start values");
        PublishTestRun run;
        // Pulse 70 is present throughout, yet the lowest pulse stays at its start value 330: a
        // sample without SpO2 is left out for its pulse too.
        run.rec = analysistest::SampleRecording(1000, 254, 70);
        const PublishTestLabels l = run.publish();
        EXPECT_EQ(l.at(LabelTarget::Form2Label30, 0), "0");
        EXPECT_EQ(l.at(LabelTarget::Form2Label30, 1), "100");
        EXPECT_EQ(l.at(LabelTarget::Form2Label30, 3), "330");
        EXPECT_EQ(l.cell(1), "---");
    }
    {
        SCOPED_TRACE("chest Borg hidden, leg boxes without a rating give no leg results");
        PublishTestRun run;
        // The chest boxes keep their ratings, so the chest dashes come from this flag alone.
        run.out.chestShown = false;
        run.legs = {};
        const PublishTestLabels l = run.publish();
        for (const int i : {33, 32, 95, 96, 17, 18, 97, 98, 31, 30, 99, 100, 21, 39}) {
            EXPECT_EQ(l.cell(i), "---") << i;
        }
        for (const int i : {115, 117, 110, 109}) {
            EXPECT_EQ(l.cell(i), "---") << i;
        }
    }
    {
        SCOPED_TRACE("blank oxygen and distance");
        PublishTestRun run;
        run.out.oxygen = QStringLiteral("  ");
        run.out.distance = QStringLiteral("  ");
        const PublishTestLabels l = run.publish();
        EXPECT_EQ(l.at(LabelTarget::Form11Label15, 8), "酸素なし( L/min)");
        EXPECT_EQ(l.at(LabelTarget::Form11Label17, 22), "_______");
        EXPECT_EQ(l.at(LabelTarget::Form11Label17, 40), "");
    }
}

// A rest reference that could not be taken leaves nothing to be back at.
TEST(ResultPublishing, NoReferenceNoRecoveryTime) {
    PublishTestRun run;
    run.in.method = 0;
    // Method 0 takes its reference from the minute before the walk start, samples 120 to 180.
    // Without one the base stays 0, which the first recovery reading of 98 would pass at once if
    // compared. Sample 100 lies outside that minute, so label 0 keeps 98.
    for (int i = 120; i <= 180; ++i) {
        run.rec.set(i, 254, 70);
    }
    const PublishTestLabels l = run.publish();
    EXPECT_EQ(l.cell(19), "---");
    EXPECT_EQ(l.cell(20), "---");
    EXPECT_EQ(l.cell(34), "---");
    EXPECT_EQ(l.cell(35), "---");
    EXPECT_EQ(l.cell(42), "0");
    EXPECT_EQ(l.cell(0), "98");
}

TEST(ResultPublishing, SavedEdit) {
    PublishTestRun run;
    run.in.interval = 2;
    run.in.lengths = phaseLengths({QStringLiteral("3"), QStringLiteral("6"), 2, 0, 90, 0, 0});
    run.out.interval = 2;
    // At 2 s the recovery starts at sample 271, already at the resting 97, so 02分30秒 can come only
    // from this edit.
    run.out.spo2Edit = {95, 96, QStringLiteral("02分30秒")};
    const PublishTestLabels l = run.publish();
    EXPECT_EQ(l.cell(19), "02分30秒");
    EXPECT_EQ(l.cell(34), "( 95 - 96 )");
    EXPECT_EQ(l.cell(43), "96");
    EXPECT_EQ(l.colours.at(94), 128);
    EXPECT_EQ(l.colours.at(92), platform::syscolor::kButtonText);
    ASSERT_EQ(l.recomputes.size(), 1u);
    EXPECT_EQ(l.recomputes[0].index, 0);
    // Sample index of the edited recovery: 90 rest samples, 150 s / 2 s = 75 after the walk end,
    // and 180 walk samples, 345 in all.
    EXPECT_EQ(l.recomputes[0].value, 90 + 75 + 180);

    run.out.editPanelEnabled = true;
    const PublishTestLabels panel = run.publish();
    EXPECT_EQ(panel.at(LabelTarget::Form2Combo19, 0), "02分30秒");
    EXPECT_NE(panel.cell(19), "02分30秒");
}

TEST(ResultPublishing, PastAndLiveDifferences) {
    PublishTestRun past;
    // A past test fills labels of its own: 49, 58 and 79 show what 0, 5 and 19 show for the open
    // test.
    past.out.pass = AnalysisPass::Past;
    const PublishTestLabels p = past.publish();
    EXPECT_EQ(p.cell(49), "98");
    EXPECT_EQ(p.cell(58), "88");
    EXPECT_EQ(p.cell(79), "00分01秒");
    EXPECT_EQ(p.cell(0), "<unwritten>");
    EXPECT_EQ(p.at(LabelTarget::Form2Label30, 0), "<unwritten>")
        << "the open test's window extremes stay";
    EXPECT_EQ(p.at(LabelTarget::Form2Label46, 12), "<unwritten>");
    EXPECT_EQ(p.at(LabelTarget::Form11Label17, 22), "<unwritten>");
    EXPECT_TRUE(p.visible.at({LabelTarget::Form2Label17, 79}));
    EXPECT_TRUE(p.visible.at({LabelTarget::Form11Label17, 90}));
    EXPECT_EQ(past.last.historySpo2Recovery, "00分01秒");
    EXPECT_EQ(past.last.historySpo2Pair, "( 98 - 98 )");

    // History texts are taken before the no-value texts.
    past.out.postRestMinutes = QStringLiteral("0");
    const PublishTestLabels none = past.publish();
    EXPECT_EQ(none.cell(79), "---");
    EXPECT_EQ(past.last.historySpo2Recovery, "00分01秒");

    PublishTestRun live;
    live.out.pass = AnalysisPass::Live;
    // An empty oxygen text gives five underscores in the live pass, against seven for the blank
    // text of the default pass.
    live.out.oxygen.clear();
    const PublishTestLabels l = live.publish();
    EXPECT_EQ(l.at(LabelTarget::Form11Label17, 22), "_____");
    EXPECT_TRUE(l.colours.empty());
    EXPECT_TRUE(l.visible.empty());
}
