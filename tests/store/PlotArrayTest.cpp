/*
 * Checks an array that has a logical size but holds values only as far as something was written,
 * with the rest reading as the empty value. Each scenario starts from the same drawn array,
 * applies one change and compares all reading paths with a plain vector. Old values may stay in
 * the buffer after a new dimensioning, so many cases look for texts that wrongly come back. Later
 * tests cover buffer reuse, live read views, and the revision and generation numbers by which a
 * reader notices changes.
 */
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "store/PlotRead.h"

namespace {

using Texts = store::PlotArray<QString>;

// What a first drawing leaves: 1001 positions, texts at 3 and 700.
Texts drawn() {
    // The last written position is 700, so the held part ends at 701; the stale range checked
    // further down depends on that number.
    Texts a;
    a.assign(1001, QString());
    a[3] = QStringLiteral("10:00:03");
    a[700] = QStringLiteral("10:11:40");
    return a;
}

TEST(PlotArray, ReadsWhatWasWrittenAndEmptyElsewhereThroughEveryChange) {
    // One scenario: the change applied to a freshly drawn array, the size it must leave and the
    // texts that must be readable afterwards.
    struct Case {
        const char* what;
        std::function<void(Texts&)> then;
        std::size_t size;
        // Position and the text read there; every other position reads as null.
        std::vector<std::pair<std::size_t, QString>> texts;
    };
    const std::vector<Case> cases = {
        {"as drawn", [](Texts&) {}, 1001, {{3, "10:00:03"}, {700, "10:11:40"}}},
        {"dimensioned smaller", [](Texts& a) { a.assign(500, QString()); }, 500, {}},
        {"dimensioned larger and written beyond the old size",
         [](Texts& a) {
             a.assign(2001, QString());
             a[1500] = QStringLiteral("x");
         },
         2001,
         {{1500, "x"}}},
        {"cut below the second text and grown again",
         [](Texts& a) {
             // The cut drops the text at 700, and growing back must not reveal it again although
             // its slot may still be in the buffer.
             a.resize(500);
             a.resize(1001);
         },
         1001,
         {{3, "10:00:03"}}},
        {"copied over from a shorter drawing, then grown",
         [](Texts& a) {
             // The source holds less than the target did, so the target's old texts at 3 and 700
             // must not show up once it grows back to 1001.
             Texts shorter;
             shorter.assign(101, QString());
             shorter[50] = QStringLiteral("y");
             a = shorter;
             a.resize(1001);
         },
         1001,
         {{50, "y"}}},
        {"copied out, redrawn empty and copied back",
         [](Texts& a) {
             // The copy must be independent: neither the new dimensioning nor the write at 900 may
             // reach it, and copying back must remove the text at 900.
             const Texts kept = a;
             a.assign(1001, QString());
             a[900] = QStringLiteral("z");
             a = kept;
         },
         1001,
         {{3, "10:00:03"}, {700, "10:11:40"}}},
        {"filled with a text",
         [](Texts& a) { a.assign(4, QStringLiteral("f")); },
         4,
         {{0, "f"}, {1, "f"}, {2, "f"}, {3, "f"}}},
        {"emptied and appended to",
         [](Texts& a) {
             a.clear();
             a.push_back(QStringLiteral("p"));
             // A null text still takes a position, so the size becomes 3 and "q" lands at 2.
             a.push_back(QString());
             a.push_back(QStringLiteral("q"));
         },
         3,
         {{0, "p"}, {2, "q"}}},
        {"read whole as a vector, then cut",
         [](Texts& a) {
             // The result is thrown away because the call matters for its effect on the array: a
             // cut after a whole read must still drop 700 and keep 3.
             static_cast<void>(a.asVector());
             a.resize(500);
         },
         500,
         {{3, "10:00:03"}}},
        {"lent to a writer that writes and grows it",
         [](Texts& a) {
             // The writer works on the vector itself, so its resize to 1200 has to become the
             // array's size as well.
             std::vector<QString>& v = a.asWritableVector();
             v[5] = QStringLiteral("w");
             v.resize(1200);
             v[1100] = QStringLiteral("v");
         },
         1200,
         {{3, "10:00:03"}, {5, "w"}, {700, "10:11:40"}, {1100, "v"}}},
        {"lent to a writer, then cut",
         [](Texts& a) {
             a.asWritableVector()[5] = QStringLiteral("w");
             a.resize(600);
         },
         600,
         {{3, "10:00:03"}, {5, "w"}}},
        {"lent to a writer, then dimensioned anew",
         [](Texts& a) {
             // The text at 900 is written through the lent vector, past what the array held
             // before, and the new dimensioning has to forget it too.
             a.asWritableVector()[900] = QStringLiteral("w");
             a.assign(1001, QString());
             a[2] = QStringLiteral("n");
         },
         1001,
         {{2, "n"}}},
        {"written anew below what it held",
         [](Texts& a) {
             // Ending with endWriteAll(2) declares the two written values to be all there is: the
             // size stays 1001, but the old texts at 3 and 700 must read as null.
             QString* run = a.beginWrite(2);
             run[0] = QStringLiteral("a");
             run[1] = QStringLiteral("b");
             a.endWriteAll(2);
         },
         1001,
         {{0, "a"}, {1, "b"}}},
        {"made ready for more than it holds",
         [](Texts& a) { a.prepare(5000, 3000); },
         1001,
         {{3, "10:00:03"}, {700, "10:11:40"}}},
        {"made ready, then dimensioned anew and written inside the ready part",
         [](Texts& a) {
             // Position 1500 lies beyond the old 1001 but within the 3000 made ready. The write
             // must land there while the older texts at 3 and 700 stay gone.
             a.prepare(5000, 3000);
             a.assign(2001, QString());
             a[1500] = QStringLiteral("x");
         },
         2001,
         {{1500, "x"}}},
        {"dimensioned anew and written below where it held",
         [](Texts& a) {
             // The write at 500 falls between the two old texts, so both the one before it and the
             // one after it must stay hidden.
             a.assign(1001, QString());
             a[500] = QStringLiteral("x");
         },
         1001,
         {{500, "x"}}},
        {"dimensioned anew, then read as a run",
         [](Texts& a) {
             a.assign(1001, QString());
             // A run is raw memory with no check per position, so the old texts must really be
             // emptied before the span is handed out.
             const std::span<const QString> run = a.prefix(1001);
             EXPECT_TRUE(
                 std::all_of(run.begin(), run.end(), [](const QString& t) { return t.isNull(); }));
         },
         1001,
         {}},
        {"dimensioned anew, then copied over from a shorter drawing",
         [](Texts& a) {
             a.assign(1001, QString());
             Texts shorter;
             shorter.assign(101, QString());
             shorter[50] = QStringLiteral("y");
             a = shorter;
             a.resize(1001);
         },
         1001,
         {{50, "y"}}},
        {"dimensioned anew, moved out and back, then written past where it held",
         [](Texts& a) {
             // The move must carry along the knowledge that old texts are still in the buffer.
             // Writing at 702, past the old end of 701, would otherwise bring 3 and 700 back into
             // view.
             a.assign(1001, QString());
             Texts moved = std::move(a);
             a = std::move(moved);
             a[702] = QStringLiteral("m");
         },
         1001,
         {{702, "m"}}},
        {"dimensioned anew and written over by a writer that empties what it passes",
         [](Texts& a) {
             a.assign(1001, QString());
             // This way of writing leaves the old texts in place and reports where they are, from
             // 0 up to 701, one past the last held position. The writer must empty whatever it
             // passes in that range: 0 to 4, then 6 to 700. Positions 701 to 899 were never filled
             // and need nothing, and endWrite(901) takes in the text at 900.
             QString* run = a.beginWriteOver(1001);
             EXPECT_EQ(a.staleFrom(), 0U);
             EXPECT_EQ(a.staleEnd(), 701U);
             std::fill(run, run + 5, QString());
             run[5] = QStringLiteral("a");
             std::fill(run + 6, run + 701, QString());
             run[900] = QStringLiteral("b");
             a.endWrite(901);
         },
         1001,
         {{5, "a"}, {900, "b"}}},
        {"taken from a vector",
         [](Texts& a) {
             a = std::vector<QString>{QString(), QStringLiteral("t")};
         },
         2,
         {{1, "t"}}},
    };
    for (const Case& c : cases) {
        // Each scenario gets a fresh array, so no case depends on the one before it.
        Texts a = drawn();
        c.then(a);
        ASSERT_EQ(a.size(), c.size) << c.what;
        // Reading goes through a const reference because indexing a non-const array counts as a
        // possible write.
        const Texts& read = a;
        std::vector<QString> expected(c.size);
        for (const auto& [p, text] : c.texts) {
            expected[p] = text;
        }
        for (std::size_t p = 0; p < c.size; ++p) {
            EXPECT_EQ(read[p], expected[p]) << c.what << " at " << p;
            // A null and an empty QString compare equal, so nullness needs its own check.
            EXPECT_EQ(read[p].isNull(), expected[p].isNull()) << c.what << " at " << p;
            EXPECT_EQ(read.at(p), expected[p]) << c.what << " at " << p;
        }
        EXPECT_EQ(std::vector<QString>(read.begin(), read.end()), expected) << c.what;
        EXPECT_THROW(static_cast<void>(read.at(c.size)), std::out_of_range) << c.what;
        // The const and the non-const overload are separate functions, and both must refuse the
        // position just past the end.
        EXPECT_THROW(static_cast<void>(a.at(c.size)), std::out_of_range) << c.what;
        EXPECT_EQ(a.asVector(), expected) << c.what;
    }
}

TEST(PlotArray, NumbersReadZeroWhereNothingWasWrittenAndCompareByWhatTheyRead) {
    store::PlotArray<int> a;
    a.assign(11, 0);
    a[2] = 95;
    store::PlotArray<int> b;
    b.assign(11, 0);
    b[2] = 95;
    // Writing a 0 extends what b holds to position 9 while a holds up to 2. The two must still
    // compare equal, since they read the same.
    b[9] = 0;
    EXPECT_EQ(std::as_const(a)[9], 0);
    EXPECT_EQ(a, b) << "a written 0 reads as the empty value";
    b[9] = 80;
    EXPECT_NE(a, b);
    // Cutting both to 9 removes the 80 at position 9, the one difference between them.
    b.resize(9);
    a.resize(9);
    EXPECT_EQ(a, b);
    b.resize(10);
    EXPECT_NE(a, b) << "sizes differ";
}

TEST(PlotArray, AnotherDrawingOfTheSameOrASmallerSizeKeepsTheBuffer) {
    Texts a = drawn();
    // The address of the slot stands for the buffer: if it is unchanged after a new dimensioning,
    // nothing was reallocated.
    const QString* slot = &a[700];
    a.assign(1001, QString());
    a[700] = QStringLiteral("10:11:41");
    EXPECT_EQ(&a[700], slot);
    a.assign(801, QString());
    a[700] = QStringLiteral("10:11:42");
    EXPECT_EQ(&a[700], slot);
    // A write far inside a size grown since moves nothing written before it.
    a.resize(900000);
    // The const read takes the address without counting as a write. The jump to 899999 must then
    // leave this earlier slot where it is.
    const QString* kept = &std::as_const(a)[700];
    a[899999] = QStringLiteral("10:11:43");
    EXPECT_EQ(&std::as_const(a)[700], kept);
    EXPECT_EQ(*kept, "10:11:42");
}

TEST(PlotArray, ADimensioningWithinTheReadyRoomWritesWhereItWasMadeReady) {
    Texts a;
    // Room is asked for 20000 positions with the first 1000 made ready; the size of 19000 set
    // below fits in it, so the buffer must not move.
    a.prepare(20000, 1000);
    const QString* ready = a.heldSpan().data();
    a.assign(19000, QString());
    QString* run = a.beginWrite(1000);
    // Position 999 is the last one of the ready part, the edge of what the run may use.
    run[999] = QStringLiteral("10:16:39");
    a.endWriteAll(1000);
    EXPECT_EQ(a.heldSpan().data(), ready);
    EXPECT_EQ(std::as_const(a)[999], "10:16:39");
    EXPECT_EQ(a.size(), 19000u);
}

TEST(PlotArray, ReadViewSeesTheArrayAndAVectorAsTheyAreAtEachRead) {
    Texts a = drawn();
    std::vector<QString> v = {QStringLiteral("a"), QString()};
    // Both views are made before the changes below and must follow them, so they cannot keep a
    // copy or a remembered size.
    const store::PlotRead<QString> fromArray(a);
    const store::PlotRead<QString> fromVector(v);
    EXPECT_EQ(fromArray.size(), 1001u);
    EXPECT_EQ(fromArray[3], "10:00:03");
    EXPECT_TRUE(fromArray[701].isNull());
    a[900] = QStringLiteral("later");
    EXPECT_EQ(fromArray[900], "later");
    EXPECT_TRUE(fromArray[899].isNull());
    // Growing the vector may move its elements, so the view has to ask the vector again at each
    // read and not hold on to an old data pointer.
    v.push_back(QStringLiteral("c"));
    EXPECT_EQ(fromVector.size(), 3u);
    EXPECT_EQ(fromVector[2], "c");
}

// Every call that may change a value or the size gives another revision and another generation,
// a read keeps them, and while the buffer is lent out as a vector neither holds.
TEST(PlotArray, EveryChangeGivesAnotherRevision) {
    using Array = store::PlotArray<int>;
    // The changes are tried one by one on a new array of ten numbers with a 7 at position 1.
    // Writing the same value back counts as a change, because the array cannot tell what is done
    // through the reference it returns.
    const std::pair<const char*, std::function<void(Array&)>> changes[] = {
        {"write", [](Array& a) { a[3] = 5; }},
        {"write of the same value", [](Array& a) { a[1] = a.at(1); }},
        {"checked write", [](Array& a) { a.at(2) = 6; }},
        {"assign", [](Array& a) { a.assign(10, 0); }},
        {"resize", [](Array& a) { a.resize(12); }},
        {"clear", [](Array& a) { a.clear(); }},
        {"push_back", [](Array& a) { a.push_back(1); }},
        {"buffer write",
         [](Array& a) {
             a.beginWrite(4)[2] = 9;
             a.endWrite(4);
         }},
        {"buffer write of all",
         [](Array& a) { a.endWriteAll(a.beginWrite(2) == nullptr ? 0 : 2); }},
        {"copy", [](Array& a) { a = Array(); }},
        {"values", [](Array& a) { a = std::vector<int>(10, 2); }},
        {"lent vector", [](Array& a) { a.asWritableVector()[0] = 4; }},
    };
    for (const auto& [name, change] : changes) {
        Array a;
        a.assign(10, 0);
        a[1] = 7;
        const std::uint64_t before = a.revision();
        const std::uint64_t generation = a.generation();
        const Array& reader = a;
        EXPECT_EQ(reader[1], 7);
        // Position 1 is the last one written, so two values are held although the size is 10.
        EXPECT_EQ(a.heldSpan().size(), 2u);
        EXPECT_EQ(a.asVector().size(), 10u);
        EXPECT_EQ(a.revision(), before) << name << ": a read";
        EXPECT_EQ(a.generation(), generation) << name << ": a read";
        change(a);
        // While the vector is lent out, writes to it go unseen, so both numbers read as unsettled.
        // The next call on the array settles them, and they must then differ from the values
        // before the loan.
        if (std::string(name) == "lent vector") {
            EXPECT_EQ(a.revision(), Array::kUnsettled);
            EXPECT_EQ(a.generation(), Array::kUnsettled);
            // Taken back by the next call.
            a.resize(a.size());
        }
        EXPECT_NE(a.revision(), before) << name;
        EXPECT_NE(a.revision(), Array::kUnsettled) << name;
        EXPECT_NE(a.generation(), generation) << name;
        EXPECT_NE(a.generation(), Array::kUnsettled) << name;
    }
    Array moved;
    moved.assign(4, 1);
    const std::uint64_t before = moved.revision();
    // The source of a move loses its values, so a reader that remembers its revision must see a
    // change there too.
    Array into(std::move(moved));
    EXPECT_NE(moved.revision(), before) << "moved from";
}

// A refill keeps the generation only when it wrote the values the array held, over the same
// size with nothing held past what it wrote; its revision moves on all the same, and any later
// change gives a generation never read before.
TEST(PlotArray, ARefillOfTheHeldValuesKeepsTheGeneration) {
    using Array = store::PlotArray<int>;
    // One refill after a first fill of 90, 91, 92, 93 in an array of size 40.
    struct Case {
        const char* what;
        std::function<void(Array&)> before;  // after the first fill
        // Size given to the second fill; 41 in place of 40 is enough to end the generation.
        std::size_t size;
        std::size_t written;
        bool unchanged;  // as the writer found it
        // Whether the generation must survive the second fill.
        bool kept;
    };
    const Case cases[] = {
        {"the same values", [](Array&) {}, 40, 4, true, true},
        {"a value changed", [](Array&) {}, 40, 4, false, false},
        {"another size", [](Array&) {}, 41, 4, true, false},
        {"fewer written", [](Array&) {}, 40, 3, true, false},
        {"more written, the next one empty before", [](Array&) {}, 40, 5, true, true},
        {"a value held behind the written ones", [](Array& a) { a[20] = 3; }, 40, 4, true, false},
        {"lent out with nothing written", [](Array& a) { a.asWritableVector(); }, 40, 4, true,
         false},
    };
    const auto refill = [](Array& a, std::size_t size, std::size_t written, bool unchanged) {
        // The state has to be taken before the resize, since resizing is itself a change that
        // gives a new generation. The token goes back to endRefill, which can then restore the old
        // generation if the refill changed nothing.
        const Array::Refill begun = a.beginRefill();
        a.resize(size);
        int* buffer = a.beginWrite(written);
        for (std::size_t k = 0; k < written; ++k) {
            // The first four values are 90 to 93 and any further one is 0, the empty value.
            // Writing five therefore reads the same as writing four, and that case keeps its
            // generation.
            buffer[k] = k < 4 ? int(90 + k) : 0;
        }
        // The array relies on the writer's word for equal values: the case with false writes the
        // same numbers again and still has to get a new generation.
        a.endRefill(begun, written, unchanged);
    };
    for (const Case& c : cases) {
        Array a;
        refill(a, 40, 4, false);
        const std::uint64_t filled = a.generation();
        c.before(a);
        // A lent array reads no generation: the one before it stands for what a reader knew.
        const std::uint64_t before = a.generation() == Array::kUnsettled ? filled : a.generation();
        const std::uint64_t revision = a.revision();
        refill(a, c.size, c.written, c.unchanged);
        EXPECT_EQ(a.generation() == before, c.kept) << c.what;
        EXPECT_NE(a.revision(), revision) << c.what;
        EXPECT_EQ(a[2], 92) << c.what;
        // Position 0 already holds 90, yet the write counts as a change. The generation must rise
        // above both earlier ones, so a number kept by a reader cannot come to mean other
        // contents.
        a[0] = 90;
        EXPECT_GT(a.generation(), std::max(before, filled)) << c.what << ": a write after it";
    }
}

}  // namespace
