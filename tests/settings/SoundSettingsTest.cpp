/*
 * Checks the rules that turn sound settings into file names, the lookup of a maker's kind by name,
 * and the slider's percentage. Results that may not exist come back as optionals, so the refusals
 * are tested as false.
 */
#include <gtest/gtest.h>

#include "settings/SoundSettings.h"
#include "settings/SoundSlider.h"

using settings::ChosenSoundFiles;
using settings::soundTestFile;

TEST(SoundSettings, TestFilesAreTheChosenOnesTrimmedOrTheFixedPrompts) {
    // Blanks around the names stand for padded input. Sounds 0 to 2 take these names in order, and
    // from 3 on the choice has no influence.
    const ChosenSoundFiles chosen{QStringLiteral("  Level2.wav "), QStringLiteral("Level4.wav"),
                                  QStringLiteral("P_S.wav   ")};
    const struct {
        int sound;
        const char* file;
    } cases[] = {
        {0, "Level2.wav"},
        {1, "Level4.wav"},
        {2, "P_S.wav"},
        {3, "CM_1.wav"},
        {4, "kaishimae_2_1.wav"},
        {5, "kaishimae_2_2.wav"},
        {6, "kaishimae_4_2sec.wav"},
        {7, "kaishimae_1.wav"},
        {8, "kaishimae_2_3_1.wav"},
        {9, "kaishimae_2_3_1.wav"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(soundTestFile(c.sound, chosen), QString::fromUtf8(c.file)) << c.sound;
    }
}

// A chosen name that is empty or leaves the program folder plays nothing and is not committed.
TEST(SoundSettings, ChosenNamesOutsideTheProgramFolderAreRefused) {
    // Blank text, either kind of slash and a drive letter are each refused.
    for (const char* name : {"", "   ", "..\\Limit_1.wav", "sounds/Limit_1.wav", "C:\\x.wav"}) {
        const QString text = QString::fromUtf8(name);
        // Sound 1 reads the second name, so the name under test goes there.
        EXPECT_FALSE(soundTestFile(1, {QString(), text, QString()})) << name;
        EXPECT_EQ(settings::committedSoundFile(text), QString()) << name;
    }
    EXPECT_EQ(settings::committedSoundFile(QStringLiteral(" No_sound.wav ")),
              QStringLiteral("No_sound.wav"));
}

// Blanks around the name are trimmed, but half-width kana or an added character do not match.
TEST(SoundSettings, MakerKindIsFoundOnlyForAnExactName) {
    EXPECT_EQ(settings::makerKind(QStringLiteral(" ノーニン ")), 1);
    EXPECT_EQ(settings::makerKind(QStringLiteral("光電")), 4);
    for (const char* text : {"", "ﾉｰﾆﾝ", "マシモ社", "nonin"}) {
        EXPECT_FALSE(settings::makerKind(QString::fromUtf8(text))) << text;
    }
}

// The share is the knob's top divided by the track: 720 of 1455 is 49.48, giving 49. A track of
// zero has no share.
TEST(SoundSlider, PercentIsTheKnobsShareRoundedToEven) {
    EXPECT_EQ(settings::percentFromKnob(1455.0f, 720.0f), 49);
    EXPECT_EQ(settings::percentFromKnob(1500.0f, 750.0f), 50);
    EXPECT_EQ(settings::percentFromKnob(8.0f, 1.0f), 12) << "12.5 goes to the even neighbour";
    EXPECT_FALSE(settings::percentFromKnob(0.0f, 0.0f));
}
