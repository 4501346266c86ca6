#include <gtest/gtest.h>
#include "ParameterWindowPress.h"
#include "StartupWindows.h"

#include <QSignalBlocker>
#include <QTest>
#include <memory>

#include "TestFolder.h"
#include "common/Module3_Mixer.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/SoundTable.h"
#include "mainwindow/Form2.h"
#include "platform/Beep.h"
#include "platform/CredentialStore.h"
#include "platform/Sound.h"
#include "settings/Form10.h"

namespace {

constexpr int kUntouchedLevel = 1234;

class Form10Sound : public testsupport::ParameterWindowTest {
protected:
    void SetUp() override {
        ParameterWindowTest::SetUp();
        testsupport::loadWindowsBeforeParameters();
        Form10& f = Forms::Form10();
        for (int k = 0; k <= 9; ++k) {
            f.soundSlider(k)[1].setTopTwips(0);
        }
        for (auto* on : {&f.Option106, &f.Option102, &f.Option120, &f.Option121, &f.Option122,
                         &f.Option123, &f.Option124, &f.Option125, &f.Option126, &f.Option127}) {
            (*on)[0].setValue(true);
        }
        g_Sound_Volume = {};
        g_Sound_Slider_Pct = {};
        g_Sound_Off = {};
        g_Alarm1_Sound_File = QStringLiteral("Limit_1.wav");
        g_Alarm2_Sound_File = QStringLiteral("Level1.wav");
        g_Pulse_Sound_File = QStringLiteral("P_S.wav");
        f.MMControl1_File.clear();
        f.Slider_Test_File.clear();
        Module3::Mixer_Open();
        platform::Sound::setMasterVolume(kUntouchedLevel);
    }

    // A press on slider panel `index` of sound `sound`, `pixels` below its top.
    static void press(int sound, int index, int pixels) {
        QTest::mousePress(&Forms::Form10().soundSlider(sound)[index], Qt::LeftButton, {},
                          QPoint(5, pixels));
    }
    static QString inFolder(const char* file) { return g_Program_Folder + QString::fromUtf8(file); }
};

}  // namespace

// Hand-computed: V = (H - T) x 65535 / H and P = T / H x 100, halves to the even neighbour;
// the master volume takes V and the sound's test file plays at it.
TEST_F(Form10Sound, APressMovesTheKnobAndPlaysTheSoundAtItsNewLevel) {
    Form10& f = Forms::Form10();
    const struct {
        int trackHeight;
        int pixels;
        int top;
        int volume;
        int percent;
    } cases[] = {
        {1455, 0, 0, 65535, 0},    {1455, 24, 360, 49320, 25}, {1455, 48, 720, 33105, 49},
        {1455, 96, 1440, 676, 99}, {1500, 50, 750, 32768, 50},
    };
    platform::SSPanel& track = f.SSPanel6[0];
    for (const auto& c : cases) {
        platform::SoundRecorder sounds;
        track.setGeometryTwips(track.leftTwips(), track.topTwips(), track.widthTwips(),
                               c.trackHeight);
        // The knob lies out of the press's way, so the press reaches the track.
        f.SSPanel6[1].setTopTwips(c.pixels > 20 ? 0 : c.trackHeight - 105);
        press(3, 0, c.pixels);
        EXPECT_EQ(f.SSPanel6[1].topTwips(), c.top) << c.pixels;
        EXPECT_EQ(g_Sound_Volume[3], c.volume) << c.pixels;
        EXPECT_EQ(g_Sound_Slider_Pct[3], c.percent) << c.pixels;
        EXPECT_EQ(platform::Sound::masterVolume(), c.volume) << c.pixels;
        ASSERT_FALSE(sounds.requests().empty()) << c.pixels;
        EXPECT_EQ(sounds.requests().back().file, inFolder("CM_1.wav"));
        EXPECT_EQ(sounds.requests().back().volume, c.volume);
    }
}

TEST_F(Form10Sound, SwitchedOffSoundsAndKnobPressesStaySilent) {
    Form10& f = Forms::Form10();
    platform::SoundRecorder sounds;
    platform::BeepRecorder beeps;

    // Alarm I switched off cannot be moved: a beep, nothing else.
    f.Option106[1].setValue(true);
    g_Sound_Volume[0] = 777;
    press(0, 0, 48);
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(f.SSPanel3[1].topTwips(), 0);
    EXPECT_EQ(g_Sound_Volume[0], 777);
    EXPECT_EQ(g_Sound_Slider_Pct[0], 0);

    // The end sound switched off moves and keeps its level, but sets no volume and plays nothing.
    f.Option122[1].setValue(true);
    ASSERT_EQ(g_Sound_Off[4], 1);
    press(4, 0, 48);
    EXPECT_EQ(f.SSPanel7[1].topTwips(), 720);
    EXPECT_EQ(g_Sound_Volume[4], 33105);
    EXPECT_EQ(g_Sound_Slider_Pct[4], 49);

    // A press on the knob itself changes nothing.
    f.SSPanel8[1].setTopTwips(300);
    press(5, 1, 2);
    EXPECT_EQ(f.SSPanel8[1].topTwips(), 300);
    EXPECT_EQ(g_Sound_Volume[5], 0);

    EXPECT_EQ(platform::Sound::masterVolume(), kUntouchedLevel);
    EXPECT_TRUE(sounds.requests().empty());
    EXPECT_EQ(beeps.count(), 1);
}

// Sounds 0 to 2 play their chosen files trimmed, sound 9 the click prompt; a chosen name with a
// folder part plays nothing. A press cuts the sound of the press before.
TEST_F(Form10Sound, SliderTestsPlayTheirOwnFileAndCutTheOneBefore) {
    platform::SoundRecorder sounds;
    g_Alarm2_Sound_File = QStringLiteral("  Level3.wav    ");
    g_Pulse_Sound_File = QStringLiteral("..\\P_S.wav");
    press(1, 0, 10);
    press(9, 0, 10);
    press(2, 0, 10);
    const auto& r = sounds.requests();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].file, inFolder("Level3.wav"));
    EXPECT_FALSE(r[0].stop);
    EXPECT_EQ(r[1].file, inFolder("Level3.wav"));
    EXPECT_TRUE(r[1].stop);
    EXPECT_EQ(r[2].file, inFolder("kaishimae_2_3_1.wav"));
    EXPECT_FALSE(r[2].stop);
    EXPECT_EQ(r[3].file, inFolder("kaishimae_2_3_1.wav"));
    EXPECT_TRUE(r[3].stop) << "the refused pulse file ends the earlier test and plays nothing";
    EXPECT_NE(g_Sound_Volume[2], 0) << "the level is taken all the same";
}

// Each check commits the trimmed text of its box and plays it at the volume in force; a second
// check ends the first sound before its own starts.
TEST_F(Form10Sound, CheckButtonsCommitAndPlayTheShownFileOneAtATime) {
    Form10& f = Forms::Form10();
    platform::SoundRecorder sounds;
    g_Sound_Volume[1] = 100;
    f.Combo105->setText(QStringLiteral(" Level4.wav  "));
    QTest::mouseClick(&f.Command4[1], Qt::LeftButton);
    EXPECT_EQ(g_Alarm2_Sound_File, QStringLiteral("Level4.wav"));
    f.Combo106->setText(QStringLiteral("P_S.wav"));
    QTest::mouseClick(&f.Command4[2], Qt::LeftButton);
    EXPECT_EQ(g_Pulse_Sound_File, QStringLiteral("P_S.wav"));
    f.Combo104->setText(QStringLiteral("../Limit_1.wav"));
    QTest::mouseClick(&f.Command4[0], Qt::LeftButton);
    EXPECT_EQ(g_Alarm1_Sound_File, QString()) << "a name with a folder part is not committed";

    const auto& r = sounds.requests();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].file, inFolder("Level4.wav"));
    EXPECT_EQ(r[0].volume, kUntouchedLevel);
    EXPECT_TRUE(r[1].stop);
    EXPECT_EQ(r[1].file, inFolder("Level4.wav"));
    EXPECT_EQ(r[2].file, inFolder("P_S.wav"));
    EXPECT_FALSE(r[2].stop);
    EXPECT_TRUE(r[3].stop);
    EXPECT_EQ(r[3].file, inFolder("P_S.wav"));

    // Choosing from a list commits the entry.
    f.Combo105->setListIndex(f.Combo105->listCount() - 1);
    EXPECT_EQ(g_Alarm2_Sound_File, f.Combo105->list(f.Combo105->listCount() - 1).trimmed());

    // The last check's sound ends with the window.
    QTest::mouseClick(&f.Command4[2], Qt::LeftButton);
    f.unload();
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[4].file, inFolder("P_S.wav"));
    EXPECT_TRUE(r[5].stop);
    EXPECT_EQ(r[5].file, inFolder("P_S.wav"));
}

// The reception format's frame stays hidden on the sound page: no press reaches the maker's
// choice, so its handlers are called here.
TEST_F(Form10Sound, MakerChoiceSetsTheKindAndOnlyNoninTheThreshold) {
    Form10& f = Forms::Form10();
    f.Option103_Click(1);
    g_Rx_Threshold = 4;
    g_Rx_Maker_Kind = 3;
    f.Combo103->setText(QStringLiteral("ノーニン"));
    f.Combo103_Click();
    EXPECT_EQ(g_Rx_Maker_Kind, 1);
    EXPECT_EQ(g_Rx_Threshold, 18);
    f.Combo103->setText(QStringLiteral("ネルコア"));
    f.Combo103_Click();
    EXPECT_EQ(g_Rx_Maker_Kind, 2);
    EXPECT_EQ(g_Rx_Threshold, 18);
    for (const char* text : {"", "ﾈﾙｺｱ"}) {
        f.Combo103->setText(QString::fromUtf8(text));
        f.Combo103_Click();
        EXPECT_EQ(g_Rx_Maker_Kind, 2) << text;
    }
    platform::BeepRecorder beeps;
    f.Combo103->setText(QString());
    QTest::keyClicks(f.Combo103, QStringLiteral("x"));
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(f.Combo103->text(), QString());
}

TEST_F(Form10Sound, ATrackLightsUpUnderThePointerFromEitherPanel) {
    Form10& f = Forms::Form10();
    Forms::Form2().Frame4->setVisible(false);
    ASSERT_NO_FATAL_FAILURE(testsupport::showParameterPage(f, 6));
    ASSERT_TRUE(testsupport::hoverInView(f.SSPanel21[1]));
    EXPECT_EQ(f.SSPanel21[0].backColor(), 12640511u);
    ASSERT_TRUE(testsupport::hoverInView(f.Option126[0]));
    EXPECT_EQ(f.SSPanel21[0].backColor(), 14737632u);
}
