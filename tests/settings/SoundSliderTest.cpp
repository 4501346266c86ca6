/*
 * Checks the slider's two conversions, from a percentage to the knob's top and from the knob's top
 * to a 16-bit volume.
 */
#include <gtest/gtest.h>

#include "settings/SoundSlider.h"

using settings::knobTop;
using settings::volumeFromKnob;

TEST(SoundSlider, KnobTopIsItsShareOfTheTrack) {
    EXPECT_FLOAT_EQ(knobTop(1200.0f, 25), 300.0f);
    EXPECT_FLOAT_EQ(knobTop(1200.0f, 0), 0.0f);
    EXPECT_FLOAT_EQ(knobTop(1200.0f, 100), 1200.0f);
}

// The volume runs against the knob's top: top 0 gives 65535 and the full track gives 0. For 300 of
// 1200 it is three quarters of 65535, or 49151.25.
TEST(SoundSlider, VolumeFromTheKnobRoundsHalvesToEven) {
    const struct {
        float track;
        float top;
        int volume;
    } cases[] = {
        {1200.0f, 300.0f, 49151},                                              // 49151.25
        {1200.0f, 0.0f, 65535},   {1200.0f, 1200.0f, 0}, {2.0f, 1.0f, 32768},  // 32767.5
        {6.0f, 1.0f, 54612},                                                   // 54612.5
    };
    for (const auto& c : cases) {
        EXPECT_EQ(volumeFromKnob(c.track, c.top), c.volume) << c.track << " " << c.top;
    }
    EXPECT_FALSE(volumeFromKnob(0.0f, 0.0f)) << "a track without height gives no volume";
}
