/*
 * Checks the requests platform::SoundRecorder keeps when Sound plays a file, and that the calls
 * also work with no recorder made. A virtual clock supplies the request times, so they can be
 * compared exactly.
 */
#include <gtest/gtest.h>

#include "TestFolder.h"
#include "platform/Sound.h"

using platform::Sound;

TEST(Sound, RecorderKeepsFileVolumeAndClockTimeInOrder) {
    auto& clock = testsupport::useVirtualClock(QDateTime(QDate(2026, 5, 1), QTime(10, 0, 0)));
    platform::SoundRecorder recorder;
    Sound::setMasterVolume(30000);
    Sound::play("CM_1.wav");
    clock.advance(1500);
    Sound::setMasterVolume(70000);  // clamped to the card's range
    Sound::play("Limit_1.wav");

    // Stops the test here on a wrong count, before the indexing below could run past the end.
    ASSERT_EQ(recorder.requests().size(), 2u);
    EXPECT_EQ(recorder.requests()[0].file, "CM_1.wav");
    EXPECT_EQ(recorder.requests()[0].volume, 30000);
    EXPECT_EQ(recorder.requests()[0].at.time(), QTime(10, 0, 0));
    EXPECT_EQ(recorder.requests()[1].volume, 65535);
    EXPECT_EQ(recorder.requests()[1].at.time(), QTime(10, 0, 1, 500));
}

TEST(Sound, PlayingAMissingFileOrWithoutRecorderIsHarmless) {
    Sound::setMasterVolume(0);
    Sound::play("No_such_prompt.wav");
    Sound::stopAll();
    SUCCEED();
}
