/*
 * Checks how a value picked on the modified Borg scale travels from the labels of the live panel
 * into the chest and legs boxes of one walk minute. The fixture opens a prompt by setting the mode
 * globals, the input position, the caption and the labels; a pick then fills the chest box, moves
 * the prompt on to the legs, and a second pick ends it. The prompt's caption is shared state: it
 * tells which table is asked for and whether a value is wanted at all. The "★" label leads to the
 * same result through the modal Form17, whose answer comes back in g_Borg_Pick as a label index.
 */
#include <gtest/gtest.h>
#include <QTimer>

#include "LiveTestSupport.h"
#include "ScreenPress.h"
#include "TestFolder.h"
#include "common/EventFlags.h"
#include "common/LiveGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/ProtocolGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/SoundTable.h"
#include "live/Form17.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Sound.h"

namespace {

constexpr std::uint32_t kChest = 0x000080;
constexpr std::uint32_t kLegs = 0xC00000;
constexpr std::uint32_t kGrey = 0x808080;
const QString kChestPrompt = QStringLiteral("胸部 修正ボルグ値を入力します");
const QString kLegsPrompt = QStringLiteral("下肢部 修正ボルグ値を入力します");
const QString kDone = QStringLiteral("修正ボルグ スケール");

// The label of a value: "10".."0" are elements 12..23 ("0.5" is 22).
int labelOf(double value) {
    // Values from 1 up move one element further to leave 22 free for "0.5": 1 gives 23 - 1 - 1 =
    // 21 and 10 gives 12, while 0 stays at 23.
    return value == 0.5 ? 22 : 23 - static_cast<int>(value) - (value >= 1 ? 1 : 0);
}

// Runs answer once the Borg scale window is shown modally.
void whenScaleShown(std::function<void(Form17&)> answer) {
    // Called before the press that opens the window, because that press does not return until the
    // window closes. The timer outlives this function, so it lives on the heap and disposes of
    // itself; it is stopped before the answer runs, so the answer is given once.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        if (Forms::Form17_Loaded() && Forms::Form17().isModalShown()) {
            poll->stop();
            poll->deleteLater();
            answer(Forms::Form17());
        }
    });
    poll->start(10);
}

// A Borg prompt of walk minute 3 open on the shown live panel, both tables wanted, in a protocol
// of 3, 6 and 3 minutes.
class BorgPick : public ::testing::Test {
protected:
    void SetUp() override {
        g_Loading_Settings = 1;
        form = &Forms::Form2();
        g_Loading_Settings = 0;
        // The boxes of walk minute 3 are open only while it lies inside the protocol.
        g_Pre_Rest_Steps = 3;
        g_Walk_Steps = 6;
        g_Post_Rest_Steps = 3;
        // Zero means the sound is on; a test mutes one by setting its entry to 1.
        g_Sound_Off.fill(0);
        // The live screen with its monitoring panel, as the walk shows it.
        livetest::showLiveScreen(*form);
        form->Frame15->setVisible(true);
        openPrompt();
    }
    // The clock opens the prompt of the minute.
    void openPrompt() {
        // Mode 0 in both globals asks for both tables. A finished prompt leaves the labels and the
        // frame disabled, so a test calls this again before the next one. The boxes of the minute
        // are not emptied here; a test that reuses them does that itself.
        g_Borg_Chest_Mode = 0;
        g_Borg_Legs_Mode = 0;
        g_Borg_Input_Pos = 27;
        form->live().Borg_Clock_Entry = 0;
        form->testData().Frame49[1].setEnabled(true);
        form->Label50[9].setCaption(kChestPrompt);
        for (const auto& [index, label] : form->live().Label70) {
            label->setEnabled(true);
        }
    }
    void pick(double value) {
        EXPECT_TRUE(testsupport::click(form->live().Label70[labelOf(value)]));
    }
    void pressStar() { EXPECT_TRUE(testsupport::click(form->live().Label70[10])); }

    Form2* form = nullptr;
    platform::SoundRecorder sounds;
};

TEST_F(BorgPick, ChestThenLegsIntoTheSameMinute) {
    // Confirms that labelOf meets the real captions before the other checks rely on it.
    ASSERT_EQ(form->live().Label70[labelOf(3)].caption(), "3");
    ASSERT_EQ(form->live().Label70[labelOf(0.5)].caption(), "0.5");
    pick(3);
    EXPECT_EQ(form->testData().Text10[27].text(), "3");
    EXPECT_TRUE(form->testData().Text14[27].text().isEmpty());
    EXPECT_EQ(form->Label50[9].caption(), kLegsPrompt);
    EXPECT_EQ(form->Label50[9].foreColor(), kLegs);
    // The timer runs on while the legs value is still awaited and stops with the second pick.
    EXPECT_TRUE(form->live().Timer12->enabled());
    EXPECT_TRUE(form->live().Label70[labelOf(2)].enabled());
    EXPECT_EQ(form->live().Label70[labelOf(2)].foreColor(), kLegs);

    pick(2);
    EXPECT_EQ(form->testData().Text14[27].text(), "2");
    EXPECT_EQ(form->testData().Text10[27].text(), "3");
    EXPECT_EQ(form->Label50[9].caption(), kDone);
    EXPECT_EQ(form->Label50[9].foreColor(), kGrey);
    EXPECT_FALSE(form->live().Timer12->enabled());
    // Samples from both groups of labels: 0 and 9 lie below the values, 12 and 23 are the two ends
    // of the value row.
    for (const int i : {0, 9, 12, 23}) {
        EXPECT_FALSE(form->live().Label70[i].enabled()) << i;
        EXPECT_EQ(form->live().Label70[i].foreColor(), kChest) << i;
    }
    EXPECT_FALSE(form->live().Label70[10].enabled());
    EXPECT_EQ(sounds.requests().size(), 2u);
}

TEST_F(BorgPick, OneTableOrNone) {
    // Mode 1 takes a table out of the prompt, while 0 and 2 both leave it in. With one table left,
    // a single pick ends the prompt, and the labels keep that table's colour.
    struct Case {
        int chest;
        int legs;
        bool chestWritten;
        bool legsWritten;
        std::uint32_t colour;
    } cases[] = {{0, 1, true, false, kChest},
                 {2, 1, true, false, kChest},
                 {1, 0, false, true, kLegs},
                 {1, 2, false, true, kLegs}};
    for (const Case& c : cases) {
        openPrompt();
        // Emptied because the "4" of the pass before would otherwise pass for a fresh entry.
        form->testData().Text10[27].setText(QString());
        form->testData().Text14[27].setText(QString());
        g_Borg_Chest_Mode = c.chest;
        g_Borg_Legs_Mode = c.legs;
        pick(4);
        EXPECT_EQ(form->testData().Text10[27].text() == "4", c.chestWritten) << c.chest << c.legs;
        EXPECT_EQ(form->testData().Text14[27].text() == "4", c.legsWritten) << c.chest << c.legs;
        EXPECT_EQ(form->Label50[9].caption(), kDone);
        EXPECT_EQ(form->live().Label70[12].foreColor(), c.colour);
        EXPECT_FALSE(form->live().Label70[12].enabled());
    }
    // With both tables out, the pick writes nothing, yet it still closes the prompt by disabling
    // the frame.
    openPrompt();
    form->testData().Text10[27].setText(QString());
    form->testData().Text14[27].setText(QString());
    g_Borg_Chest_Mode = 1;
    g_Borg_Legs_Mode = 1;
    pick(4);
    EXPECT_TRUE(form->testData().Text10[27].text().isEmpty());
    EXPECT_TRUE(form->testData().Text14[27].text().isEmpty());
    EXPECT_FALSE(form->testData().Frame49[1].enabled());
}

TEST_F(BorgPick, ClickSoundOnlyForTheOperatorWithSoundOn) {
    // An entry made by the clock writes its value silently. It also moves the prompt on to the
    // legs, so the muted pick of 1 below ends it, and the prompt must be opened again before 5 can
    // be picked.
    form->live().Borg_Clock_Entry = 1;
    pick(0);
    EXPECT_TRUE(sounds.requests().empty());
    EXPECT_EQ(form->testData().Text10[27].text(), "0");
    form->live().Borg_Clock_Entry = 0;
    g_Sound_Off[8] = 1;
    pick(1);
    EXPECT_TRUE(sounds.requests().empty());
    g_Sound_Off[8] = 0;
    openPrompt();
    pick(5);
    ASSERT_EQ(sounds.requests().size(), 1u);
    EXPECT_TRUE(sounds.requests()[0].file.endsWith("kaishimae_2_3_1.wav"));
}

TEST_F(BorgPick, ScaleWindowPickCountsAsItsLabel) {
    bool shownAsTheRow = false;
    whenScaleShown([&](Form17& scale) {
        shownAsTheRow = scale.SSPanel13[0].enabled() && !scale.SSPanel13[26].enabled();
        // The window answers with the label's index, not the value: 7 becomes 23 - 7 - 1 = 15, the
        // number checked below as the clicked label.
        g_Borg_Pick = labelOf(7);
        scale.unload();
    });
    pressStar();
    EXPECT_TRUE(shownAsTheRow);
    EXPECT_EQ(form->testData().Text10[27].text(), "7");
    EXPECT_EQ(g_Borg_Label_Clicked, 15);
    EXPECT_EQ(form->Label50[9].caption(), kLegsPrompt);
}

TEST_F(BorgPick, ScaleWindowWithoutItsZeroIsTitled) {
    // Label 23 is the "0"; once it is disabled, the window's first panel must be disabled too, and
    // panel 25 carries the title.
    form->live().Label70[23].setEnabled(false);
    bool titled = false;
    whenScaleShown([&](Form17& scale) {
        titled = !scale.SSPanel13[0].enabled() &&
                 scale.SSPanel13[25].caption() == QStringLiteral("修正ボルグ スケール") &&
                 !scale.SSPanel13[26].enabled();
        scale.unload();
    });
    // Under the scale's own caption the pointer coming onto "★" leaves the labels as they are,
    // so the press opens the window with its "0" disabled.
    form->Label50[9].setCaption(kDone);
    pressStar();
    EXPECT_TRUE(titled);
}

TEST_F(BorgPick, ScaleWindowClosedWithoutPickChangesNothing) {
    // Index 20 stands for the value 2, so a stale pick taken as an answer would show up in the
    // chest box.
    g_Borg_Pick = 20;  // left over from an earlier prompt
    whenScaleShown([](Form17& scale) { scale.unload(); });
    pressStar();
    EXPECT_TRUE(form->testData().Text10[27].text().isEmpty());
    EXPECT_EQ(form->Label50[9].caption(), kChestPrompt);
    EXPECT_FALSE(Forms::Form17_Loaded());
}

TEST_F(BorgPick, HoverHighlightOnlyWhileAValueIsWanted) {
    ASSERT_TRUE(testsupport::hover(form->live().Label70[15]));
    EXPECT_EQ(form->live().Label70[15].backColor(), 0xC0E0FFu);
    EXPECT_EQ(form->live().Label70[14].backColor(), platform::syscolor::kWindowBackground);
    EXPECT_EQ(g_Borg_Hover_Index, 15);
    // The caption alone changes here, and that is enough to stop the highlight: label 14 keeps its
    // ground and the remembered index stays at 15.
    form->Label50[9].setCaption(kDone);
    ASSERT_TRUE(testsupport::hover(form->live().Label70[14]));
    EXPECT_EQ(form->live().Label70[14].backColor(), platform::syscolor::kWindowBackground);
    EXPECT_EQ(g_Borg_Hover_Index, 15);
}

}  // namespace
