#include <set>

#include "Form5RunFixture.h"
#include "common/SettingsGlobals.h"
#include "platform/Colors.h"

namespace {

constexpr std::uint32_t kBlinkOrange = 0x0080FF;
constexpr std::uint32_t kBlinkSilver = 0xC0C0C0;

class form5Prompts : public rtrun::Form5RunTest {
protected:
    // The fore colours a button shows at each tick of its blink timer within `seconds`.
    std::set<std::uint32_t> coloursOver(platform::Timer* timer, const platform::SSPanel& button,
                                        double seconds) {
        std::set<std::uint32_t> seen;
        const auto c = QObject::connect(timer, &platform::Timer::Tick, form,
                                        [&] { seen.insert(button.foreColor()); });
        advanceSec(seconds);
        QObject::disconnect(c);
        return seen;
    }
};

// A rest shows a steady orange for its first five seconds, then orange and silver by turns;
// the lap button blinks only while it reads "ストップ" in single measurement.
TEST_F(form5Prompts, RestAndLapButtonsBlinkAfterFiveSeconds) {
    startRun();
    runTo(200);
    press(form->SSPanel12[0]);
    EXPECT_EQ(coloursOver(form->Timer3, form->SSPanel12[0], 5.4),
              std::set<std::uint32_t>{kBlinkOrange});
    EXPECT_EQ(coloursOver(form->Timer3, form->SSPanel12[0], 3),
              (std::set<std::uint32_t>{kBlinkOrange, kBlinkSilver}));
    EXPECT_EQ(form->Label1[5].caption(), QStringLiteral("00:00:08"));

    g_Lap_Measure_Form = 1;
    press(form->SSPanel12[1]);
    EXPECT_EQ(coloursOver(form->Timer5, form->SSPanel12[1], 5.4),
              std::set<std::uint32_t>{kBlinkOrange});
    EXPECT_EQ(coloursOver(form->Timer5, form->SSPanel12[1], 3),
              (std::set<std::uint32_t>{kBlinkOrange, kBlinkSilver}));
    form->SSPanel12[1].setCaption(QStringLiteral("other"));
    form->SSPanel12[1].setForeColor(1);
    EXPECT_EQ(coloursOver(form->Timer5, form->SSPanel12[1], 2), std::set<std::uint32_t>{1});

    // Continuous laps renew the caption with the lap count.
    g_Lap_Measure_Form = 0;
    form->m_Lap_Count = 4;
    form->SSPanel12[1].setCaption(QStringLiteral("ラップ：3"));
    advanceSec(1);
    EXPECT_EQ(form->SSPanel12[1].caption(), QStringLiteral("ラップ：4"));
}

// Without a patient "患者名 選択" blinks every 400 ms; choosing one stops it in its normal look.
TEST_F(form5Prompts, PatientReminder) {
    form->SSPanel2[0].setCaption(QStringLiteral(" 名前： "));
    advanceSec(1);
    ASSERT_TRUE(form->Timer21->enabled());
    EXPECT_EQ(form->Timer21->interval(), 400);
    std::set<int> looks;
    const auto c = QObject::connect(form->Timer21, &platform::Timer::Tick, form,
                                    [&] { looks.insert(form->SSPanel11[1].bevelOuter()); });
    advanceSec(2);
    QObject::disconnect(c);
    EXPECT_EQ(looks, (std::set<int>{1, 2}));
    EXPECT_TRUE(form->SSPanel11[1].highlight());
    form->SSPanel2[0].setCaption(QStringLiteral("名前：ABC"));
    advanceSec(1);
    EXPECT_FALSE(form->Timer21->enabled());
    EXPECT_EQ(form->SSPanel11[1].bevelOuter(), 2);
    EXPECT_FALSE(form->SSPanel11[1].highlight());
}

// The Borg pad mark, the Borg prompt blink and the pop-up pad mirror.
TEST_F(form5Prompts, BorgPadMarkPromptBlinkAndPopUpMirror) {
    form->m_Borg_Pad_Index = 3;
    form->m_Borg_Step_Pending = 1;
    form->Timer4->setEnabled(true);
    advanceSec(0.5);
    EXPECT_FALSE(form->Timer4->enabled());
    EXPECT_FALSE(form->SSPanel3[0].enabled());
    EXPECT_EQ(form->SSPanel3[0].bevelOuter(), 1);
    EXPECT_EQ(form->SSPanel3[3].bevelOuter(), 2);
    EXPECT_EQ(form->SSPanel3[3].backColor(), 0xC0E0FFu);
    EXPECT_EQ(form->m_Borg_Confirmed, 1);
    EXPECT_EQ(form->m_Borg_Step_Pending, 0);

    form->Frame2[1].setForeColor(0xC00000);
    form->SSPanel10->setVisible(false);
    form->Timer16->setEnabled(true);
    advanceSec(1);
    EXPECT_TRUE(form->SSPanel10->visible());
    EXPECT_EQ(form->SSPanel10->foreColor(), 0xC00000u);
    advanceSec(1);
    EXPECT_FALSE(form->SSPanel10->visible());
    form->Timer16->setEnabled(false);

    form->Frame2[1].setCaption(QStringLiteral(" 胸部 修正ボルグ スケール "));
    form->SSPanel10->setCaption(QStringLiteral("ボルグ値を選択します！"));
    form->SSPanel1->setCaption(QStringLiteral("歩行中"));
    form->Timer22->setEnabled(true);
    advanceSec(0.5);
    EXPECT_EQ(form->SSPanel13[24].caption(), QStringLiteral("［ 胸部 修正ボルグ スケール ］"));
    EXPECT_EQ(form->SSPanel13[25].caption(), QStringLiteral("ボルグ値を選択します！"));
    EXPECT_TRUE(form->SSPanel13[3].enabled());
    form->SSPanel1->setCaption(QStringLiteral("ボルグ値を選択します"));
    advanceSec(0.5);
    EXPECT_FALSE(form->SSPanel13[3].enabled());
    EXPECT_EQ(form->SSPanel13[3].backColor(), 0xC0E0FFu);
    EXPECT_TRUE(form->SSPanel13[12].enabled());
}

}  // namespace
