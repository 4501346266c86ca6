/*
 * Checks the volume calls and the level at which prompts are played. All of it works on shared
 * globals, the mixer handle, its controls and the master level, which the fixture resets before
 * each test. Tests that need real controls call Mixer_Open first, which fills the handle and both
 * controls. What was played is read back from a SoundRecorder, which has to exist before the
 * sounds are requested.
 */
#include <gtest/gtest.h>

#include "common/Module3_Mixer.h"
#include "common/Module3_Sound.h"
#include "common/ProgramFolders.h"
#include "common/SoundTable.h"
#include "platform/Sound.h"

namespace {
class WaveVolume : public ::testing::Test {
protected:
    void SetUp() override {
        // A zero handle means the mixer is not open. Without this reset, a handle from an earlier
        // test would spoil the tests that expect the calls to fail.
        g_Mixer_Handle = 0;
        g_Mixer_Controls = {};
        platform::Sound::setMasterVolume(65535);
    }
};
}  // namespace

TEST_F(WaveVolume, BeforeTheMixerIsOpenNothingIsSet) {
    EXPECT_FALSE(Module3::Volume_Set(g_Mixer_Handle, g_Mixer_Controls[0], 1000));
    // An odd start value shows that a failed read leaves the caller's variable alone.
    int value = -7;
    EXPECT_FALSE(Module3::Volume_Get(g_Mixer_Handle, g_Mixer_Controls[0], value));
    EXPECT_EQ(value, -7);
    EXPECT_EQ(platform::Sound::masterVolume(), 65535);
}

TEST_F(WaveVolume, OpeningFindsTheMasterAndWaveControls) {
    Module3::Mixer_Open();
    EXPECT_NE(g_Mixer_Handle, 0);
    EXPECT_NE(g_Mixer_Controls[0].controlId, g_Mixer_Controls[1].controlId);
    for (const MixerControl& control : g_Mixer_Controls) {
        EXPECT_FALSE(control.name.isEmpty());
        EXPECT_EQ(control.minimum, 0);
        EXPECT_EQ(control.maximum, 65535);
    }
    MixerControl unknown;
    EXPECT_FALSE(Module3::Mixer_Control_Get(g_Mixer_Handle, unknown, 7));
    EXPECT_EQ(unknown.controlId, 0);
    EXPECT_FALSE(Module3::Mixer_Control_Get(0, unknown, Module3::kMasterLine));
}

TEST_F(WaveVolume, MasterIsThePlayingLevelAndWaveIsKeptApart) {
    Module3::Mixer_Open();
    struct Case {
        int control;
        int set;
        int read;
    };
    // Levels are held within 0 to 65535, and a level outside still counts as set: 70000 reads back
    // as 65535 and -5 as 0.
    const Case cases[] = {{0, 0, 0},  {0, 32768, 32768}, {0, 70000, 65535},
                          {0, -5, 0}, {1, 1234, 1234},   {1, 65535, 65535}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.control) + " " + std::to_string(c.set));
        EXPECT_TRUE(Module3::Volume_Set(g_Mixer_Handle, g_Mixer_Controls[c.control], c.set));
        int value = -1;
        EXPECT_TRUE(Module3::Volume_Get(g_Mixer_Handle, g_Mixer_Controls[c.control], value));
        EXPECT_EQ(value, c.read);
    }
    // The wave level is written last, yet the playing level stays at 4000, so control 1 does not
    // touch it.
    Module3::Volume_Set(g_Mixer_Handle, g_Mixer_Controls[0], 4000);
    Module3::Volume_Set(g_Mixer_Handle, g_Mixer_Controls[1], 9000);
    EXPECT_EQ(platform::Sound::masterVolume(), 4000);
}

TEST_F(WaveVolume, PromptPlaysAtItsSoundsLevelAndTheLevelStays) {
    Module3::Mixer_Open();
    platform::SoundRecorder recorder;
    // The program folder is global, so it is put back once the three sounds are requested.
    const QString folder = g_Program_Folder;
    g_Program_Folder = "/opt/pedion/";
    g_Sound_Volume[5] = 20000;
    g_Sound_Volume[0] = 0;
    Module3::playPrompt(5, "P_1.wav");
    Module3::playPrompt(0, "Limit_1.wav");
    platform::Sound::play("No_sound.wav");
    g_Program_Folder = folder;

    ASSERT_EQ(recorder.requests().size(), 3u);
    EXPECT_EQ(recorder.requests()[0].file, "/opt/pedion/P_1.wav");
    EXPECT_EQ(recorder.requests()[0].volume, 20000);
    EXPECT_EQ(recorder.requests()[1].file, "/opt/pedion/Limit_1.wav");
    EXPECT_EQ(recorder.requests()[1].volume, 0);
    // This sound is played directly, without a volume of its own. It gets 0, the level left behind
    // by the prompt before it.
    EXPECT_EQ(recorder.requests()[2].volume, 0);
}

TEST_F(WaveVolume, WithoutTheMixerAPromptPlaysAtThePresentLevel) {
    // Mixer_Open is not called here, so the 1000 stored for sound 3 has no effect and the prompt
    // goes out at 30000.
    platform::SoundRecorder recorder;
    platform::Sound::setMasterVolume(30000);
    g_Sound_Volume[3] = 1000;
    Module3::playPrompt(3, "CM_1.wav");
    ASSERT_EQ(recorder.requests().size(), 1u);
    EXPECT_EQ(recorder.requests()[0].volume, 30000);
}
