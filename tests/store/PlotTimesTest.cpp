/*
 * Checks an array of time texts that stores a code per position and gives back a QString when
 * read. Clock times become codes made from their seconds, while other texts are kept by the array
 * and reached through their code. The same kinds of change as for the plain array are run, with
 * null, empty, clock and odd texts mixed. The remaining tests write codes straight into the buffer
 * and compare arrays whose equal texts came from different sources.
 */
#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/Dora.h"
#include "store/PlotRead.h"
#include "store/SharedClock.h"

namespace {

using store::PlotTimes;

// A clock text of its own, not the program's shared one.
QString ownClockText(const char* text) {
    QString own = QString::fromLatin1(text);
    own.detach();
    return own;
}

// What a first drawing leaves: 1001 positions, a clock time at 3 and an odd text at 700.
PlotTimes drawnTimes() {
    PlotTimes a;
    a.assign(1001, QString());
    a[3] = ownClockText("10:00:03");
    a[700] = QStringLiteral("  :  :  ");
    return a;
}

// The texts must be listed in rising order of position, because the check walks the list once
// alongside the array.
struct Expected {
    std::size_t size;
    // Position and the text read there; every other position reads as a null text.
    std::vector<std::pair<std::size_t, QString>> texts;
};

// Index k points at the next expected text and moves on when its position is reached. A wrong size
// ends this helper early but not the calling test, which goes on with the next case.
void expectHolds(const PlotTimes& a, const Expected& e, const char* what) {
    ASSERT_EQ(a.size(), e.size) << what;
    std::size_t k = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (k < e.texts.size() && e.texts[k].first == i) {
            EXPECT_EQ(a[i], e.texts[k].second) << what << " at " << i;
            EXPECT_EQ(a[i].isNull(), e.texts[k].second.isNull()) << what << " at " << i;
            ++k;
        } else {
            EXPECT_TRUE(a[i].isNull()) << what << " at " << i;
        }
    }
}

TEST(PlotTimes, ReadsWhatWasWrittenAndEmptyElsewhereThroughEveryChange) {
    struct Case {
        const char* what;
        std::function<void(PlotTimes&)> then;
        Expected expected;
    };
    const std::vector<Case> cases = {
        {"as drawn", [](PlotTimes&) {}, {1001, {{3, "10:00:03"}, {700, "  :  :  "}}}},
        {"dimensioned smaller", [](PlotTimes& a) { a.assign(500, QString()); }, {500, {}}},
        {"cut below the odd text and grown again",
         [](PlotTimes& a) {
             // Position 700 is cut away with its odd text, and growing again must give null there,
             // not the old code.
             a.resize(500);
             a.resize(1001);
         },
         {1001, {{3, "10:00:03"}}}},
        {"copied out, redrawn and copied back",
         [](PlotTimes& a) {
             const PlotTimes kept = a;
             // Redrawing must not disturb the odd texts that the copy's codes refer to, or
             // position 700 would come back wrong.
             a.assign(1001, QString());
             a[900] = QStringLiteral("x");
             a = kept;
         },
         {1001, {{3, "10:00:03"}, {700, "  :  :  "}}}},
        {"filled with a clock time",
         [](PlotTimes& a) { a.assign(3, ownClockText("23:59:59")); },
         {3, {{0, "23:59:59"}, {1, "23:59:59"}, {2, "23:59:59"}}}},
        {"emptied and appended to, an empty text kept apart from none",
         [](PlotTimes& a) {
             a.clear();
             a.push_back(QStringLiteral("24:00:00"));
             a.push_back(QString());
             // An empty text is not null, so position 2 must read as empty but present while
             // position 1 reads as null.
             a.push_back(QStringLiteral(""));
             a.push_back(platform::dora::Num2Time(0));
         },
         {4, {{0, "24:00:00"}, {2, QStringLiteral("")}, {3, "00:00:00"}}}},
        {"one position written over with thousands of odd texts",
         [](PlotTimes& a) {
             // Each pass replaces an odd text at the same position, so texts that are no longer
             // used pile up. Whatever the array does with them, 4999 must remain and the text at
             // 700 must survive.
             for (int k = 0; k < 5000; ++k) {
                 a[5] = QString::number(k);
             }
         },
         {1001, {{3, "10:00:03"}, {5, "4999"}, {700, "  :  :  "}}}},
        {"made ready for more than it holds",
         [](PlotTimes& a) { a.prepare(5000, 3000); },
         {1001, {{3, "10:00:03"}, {700, "  :  :  "}}}},
        {"a text written over through a position's reference",
         [](PlotTimes& a) { a[4] = a[700]; },
         {1001, {{3, "10:00:03"}, {4, "  :  :  "}, {700, "  :  :  "}}}},
    };
    for (const Case& c : cases) {
        PlotTimes a = drawnTimes();
        c.then(a);
        expectHolds(a, c.expected, c.what);
    }
}

TEST(PlotTimes, AWriterKeepsEveryOddTextItWritesAndAClockAsTheSharedText) {
    PlotTimes a;
    a.assign(5001, QString());
    PlotTimes::Code* codes = a.beginWrite(5000);
    for (std::size_t i = 0; i < 5000; ++i) {
        // Even positions get the code of a clock time, 4 giving "00:00:04"; odd ones hand their
        // text to the array and store the code returned. Those texts are not yet in any finished
        // position, so they must last until endWrite.
        codes[i] = i % 2 == 0 ? PlotTimes::clockCode(int(i)) : a.codeOf(QString::number(i));
    }
    a.endWrite(5000);
    for (std::size_t i = 0; i < 5000; ++i) {
        const QString expected = i % 2 == 0 ? platform::dora::Num2Time(int(i)) : QString::number(i);
        ASSERT_EQ(a[i], expected) << i;
    }
    // The text read back must be recognised as a shared clock text, not just look like one;
    // position 4 gives 4 seconds.
    EXPECT_EQ(store::sharedClockSeconds(a[4]), 4);
    EXPECT_TRUE(a[5000].isNull());
}

TEST(PlotTimes, EqualTextsCompareEqualHoweverTheyWereWrittenAndTheReaderSeesThem) {
    PlotTimes shared;
    PlotTimes own;
    shared.assign(10, QString());
    own.assign(10, QString());
    shared[2] = platform::dora::Num2Time(3600);
    // The same time arrives once as the shared text for 3600 seconds and once as a separate
    // string; equality must not depend on which was used.
    own[2] = ownClockText("01:00:00");
    shared[7] = QStringLiteral("7:00");
    own[7] = QStringLiteral("7:00");
    EXPECT_TRUE(shared == own);
    own[7] = QStringLiteral("7:01");
    EXPECT_FALSE(shared == own);

    const store::PlotRead<QString> read(shared);
    ASSERT_EQ(read.size(), 10U);
    EXPECT_EQ(read[2], "01:00:00");
    EXPECT_TRUE(read[3].isNull());
    // The const access picks the reading overload, whose range check must refuse position 10 of
    // 10.
    EXPECT_THROW(static_cast<void>(std::as_const(shared).at(10)), std::out_of_range);
}

}  // namespace
