#include "device/ContinuaStream.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray b;
    for (const int v : values) {
        b.append(char(v));
    }
    return b;
}

const QByteArray kFrameA = bytes({128, 72, 98, 36});
const QByteArray kFrameB = bytes({129, 72, 97, 4});
const QByteArray kFrameC = bytes({131, 127, 127, 0});
const QByteArray kEvent = bytes({83, 0, 0, 36, 0, '1'});

struct StreamCase {
    const char* name;
    std::vector<QByteArray> reads;
    std::vector<QByteArray> frames;
    int missingAfter;
};

}  // namespace

TEST(ContinuaStream, CutsEveryFrameOutOfTheReadsWhateverTheirPieces) {
    const StreamCase cases[] = {
        {"three frames in one read", {kFrameA + kFrameB + kFrameC}, {kFrameA, kFrameB, kFrameC}, 0},
        {"a frame split across reads",
         {kFrameA + kFrameB.left(1), kFrameB.mid(1)},
         {kFrameA, kFrameB},
         0},
        {"a frame in single bytes",
         {kFrameA.left(1), kFrameA.mid(1, 1), kFrameA.mid(2, 1), kFrameA.mid(3)},
         {kFrameA},
         0},
        {"a read ending inside a frame", {kFrameA + kFrameB.left(3)}, {kFrameA}, 1},
        {"an event frame between readings",
         {kFrameA + kEvent.left(4), kEvent.mid(4) + kFrameB},
         {kFrameA, kEvent, kFrameB},
         0},
        {"stray bytes before and between frames",
         {bytes({5, 0, 127}) + kFrameA + bytes({12, 99}) + kFrameB},
         {kFrameA, kFrameB},
         0},
        {"a frame cut short by the next status",
         {kFrameA.left(2) + kFrameB + kFrameC.left(3) + kFrameA},
         {kFrameB, kFrameA},
         0},
        {"an event cut short by a reading", {kEvent.left(3) + kFrameC}, {kFrameC}, 0},
        {"a data byte 83 met while realigning is no event",
         {bytes({83, 36}) + kFrameA},
         {kFrameA},
         0},
        {"nothing but stray bytes", {bytes({1, 2, 3, 4, 5, 6, 7})}, {}, 0},
        {"nothing read", {QByteArray()}, {}, 0},
    };
    for (const StreamCase& c : cases) {
        SCOPED_TRACE(c.name);
        device::ContinuaStream stream;
        std::vector<QByteArray> frames;
        for (const QByteArray& read : c.reads) {
            stream.append(read);
            while (const std::optional<QByteArray> frame = stream.nextFrame()) {
                frames.push_back(*frame);
            }
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(stream.bytesMissing(), c.missingAfter);
    }
}

TEST(ContinuaStream, TellsWhatTheHeldFrameLacksAndForgetsItWhenCleared) {
    device::ContinuaStream stream;
    stream.append(kEvent.left(2));
    EXPECT_FALSE(stream.nextFrame());
    EXPECT_EQ(stream.bytesMissing(), 4);
    stream.clear();
    EXPECT_EQ(stream.bytesMissing(), 0);
    stream.append(kFrameA.mid(2) + kFrameB);
    EXPECT_EQ(stream.nextFrame(), kFrameB);
    EXPECT_FALSE(stream.nextFrame());
}
