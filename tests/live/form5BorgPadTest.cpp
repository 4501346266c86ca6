#include <gtest/gtest.h>

#include <QString>
#include <set>
#include <vector>

#include "Reachability.h"
#include "RtBorgWindowFixture.h"
#include "common/RtLogGlobals.h"
#include "common/ScreenModes.h"
#include "common/SettingsGlobals.h"
#include "live/form5.h"
#include "platform/SSPanel.h"
#include "settings/Form10.h"

namespace {

using rtborg::padOf;
using rtborg::RtBorgWindowTest;

const QString kPadChestCaption = QStringLiteral("胸部 修正ボルグ スケール");
const QString kPadLegsCaption = QStringLiteral("下肢部 修正ボルグ スケール");

using form5BorgPad = RtBorgWindowTest;

// Nothing the reachability walk finds concerns a control of the shown pop-up pad.
void expectPopupReachable(form5& w) {
    std::set<QString> popup;
    for (int i = 0; i <= 26; ++i) {
        popup.insert(reach::describe(w.SSPanel13[i]));
    }
    for (const reach::Finding& finding : reach::checkWindow(w)) {
        EXPECT_FALSE(popup.count(finding.control))
            << finding.control.toStdString() << " " << finding.problem.toStdString();
    }
}

// 3/6/3, chest only: the value goes to the run minute of t, in the slot of its phase block; the
// pad locks at once, with the click sound, and half a second later marks the chosen pad.
TEST_F(form5BorgPad, ValueGoesToTheSlotOfItsRunMinute) {
    struct Case {
        int t;
        int slot;
    };
    for (const Case& c : {Case{200, 3}, Case{250, 25}, Case{600, 50}}) {
        SCOPED_TRACE(c.t);
        startRun();
        sounds.clear();
        press(c.t, QStringLiteral("4"));
        EXPECT_EQ(g_RT_Borg_Chest[c.slot], QStringLiteral("4"));
        EXPECT_EQ(w->m_Borg_Slot, c.slot);
        EXPECT_EQ(heardFiles(8), std::vector<QString>{QStringLiteral("kaishimae_2_3_1.wav")});
        EXPECT_EQ(g_RT_Borg_Legs[c.slot], QStringLiteral("100"));
        EXPECT_FALSE(w->SSPanel3[1].enabled());
        EXPECT_EQ(w->SSPanel3[padOf("4")].backColor(), 12640511u);
        clock->advance(500);
        EXPECT_FALSE(w->Timer4->enabled());
        EXPECT_EQ(w->m_Borg_Confirmed, 1);
        EXPECT_EQ(w->SSPanel3[padOf("4")].bevelOuter(), platform::SSPanel::Raised);
        EXPECT_EQ(w->SSPanel3[0].bevelOuter(), platform::SSPanel::Inset);
        w->m_Borg_Confirmed = 0;
    }
}

// Minutes 0 to 4 went by without a value: they stay unrated ("100") when "2" comes at minute
// 5; a second value in the same minute goes to the next one.
TEST_F(form5BorgPad, MissedMinutesStayUnratedAndASecondValueMovesOn) {
    press(310, QStringLiteral("2"));
    for (int slot : {0, 1, 2, 3, 25}) {
        EXPECT_EQ(g_RT_Borg_Chest[slot], QStringLiteral("100")) << slot;
    }
    EXPECT_EQ(g_RT_Borg_Chest[26], QStringLiteral("2"));
    press(320, QStringLiteral("0.5"));
    EXPECT_EQ(g_RT_Borg_Chest[27], QStringLiteral("0.5"));
    EXPECT_EQ(g_RT_Borg_Chest[28], QStringLiteral("100"));
}

// Both parts: the first value is the chest's and leaves the pad open under the legs caption;
// the second is the legs' value of the same minute and locks the pad. After the test time the
// last value draws both charts before the end state moves on.
TEST_F(form5BorgPad, BothPartsTakeChestThenLegsInOneMinute) {
    g_Borg_Legs_Mode = 0;
    press(250, QStringLiteral("3"));
    EXPECT_EQ(g_RT_Borg_Chest[25], QStringLiteral("3"));
    EXPECT_EQ(g_RT_Borg_Legs[25], QStringLiteral("100"));
    EXPECT_EQ(w->Frame2[1].caption(), kPadLegsCaption);
    EXPECT_EQ(w->Frame2[1].foreColor(), 12582912u);
    EXPECT_TRUE(w->SSPanel3[1].enabled());
    EXPECT_EQ(w->m_Borg_Step_Pending, 1);

    w->m_End_State = 1;
    w->m_Elapsed_Sec = 255;
    pressOn(w->SSPanel3[padOf("4")]);
    EXPECT_EQ(g_RT_Borg_Legs[25], QStringLiteral("4"));
    EXPECT_EQ(w->Frame2[1].caption(), kPadChestCaption);
    EXPECT_EQ(w->Frame2[1].foreColor(), 128u);
    EXPECT_FALSE(w->SSPanel3[1].enabled());
    EXPECT_EQ(w->m_End_State, 2);
    EXPECT_FALSE(shapes(*w->VSDraw1, platform::DrawShape::Kind::Ellipse).empty());
}

// A closed pad, a press while another is being stored, and the bar labels store nothing.
TEST_F(form5BorgPad, PressesThatStoreNothing) {
    w->m_Elapsed_Sec = 250;
    w->SSPanel3[1].setEnabled(false);
    pressOn(w->SSPanel3[padOf("4")]);
    openPad();
    w->m_Borg_Entry_Busy = 1;
    pressOn(w->SSPanel3[padOf("4")]);
    EXPECT_EQ(w->m_Borg_Entry_Busy, 0);
    for (int label : {22, 23, 24}) {
        pressOn(w->SSPanel3[label]);
    }
    for (int slot = 0; slot < 75; ++slot) {
        EXPECT_NE(g_RT_Borg_Chest[slot], QStringLiteral("4")) << slot;
    }
    EXPECT_EQ(g_RT_Borg_Chest[25], QStringLiteral("100"));
}

// "★" opens the pop-up with the wording of the settings; "戻る" waits four seconds. A value
// on it that ends the entry locks the pad and closes the pop-up; with both parts the chest
// value leaves it open for the legs. In both screen modes every pad, wording and "戻る" of
// the pop-up is on the screen, whole and pressable.
TEST_F(form5BorgPad, PopupPad) {
    for (const int mode : {shell::screen::kMaximum, shell::screen::kStandard}) {
        SCOPED_TRACE(mode);
        reloadIn(mode);
        Forms::Form10().Text1[4].setText(QStringLiteral(" ちょうどよい "));
        Forms::Form10().Text1[11].setText(QStringLiteral("非常に強い（ほとんど最大）"));
        g_Borg_Legs_Mode = 0;
        w->m_Elapsed_Sec = 250;
        openPad();
        pressOn(w->SSPanel3[25]);
        ASSERT_TRUE(w->Frame13->isVisible());
        EXPECT_EQ(w->SSPanel13[16].caption(), QStringLiteral("ちょうどよい"));
        EXPECT_TRUE(w->SSPanel13[1].enabled());
        EXPECT_FALSE(w->SSPanel13[26].enabled());
        clock->advance(3900);
        EXPECT_FALSE(w->SSPanel13[26].enabled());
        clock->advance(100);
        EXPECT_TRUE(w->SSPanel13[26].enabled());
        expectPopupReachable(*w);

        EXPECT_TRUE(testsupport::click(w->SSPanel13[padOf("3")]));
        EXPECT_EQ(g_RT_Borg_Chest[25], QStringLiteral("3"));
        EXPECT_TRUE(w->Frame13->visible());
        EXPECT_TRUE(testsupport::click(w->SSPanel13[padOf("5")]));
        EXPECT_EQ(g_RT_Borg_Legs[25], QStringLiteral("5"));
        EXPECT_FALSE(w->SSPanel13[0].enabled());
        EXPECT_FALSE(w->Frame13->visible());

        pressOn(w->SSPanel3[25]);
        ASSERT_TRUE(w->Frame13->visible());
        clock->advance(4000);
        EXPECT_TRUE(testsupport::click(w->SSPanel13[26]));
        EXPECT_FALSE(w->Frame13->visible());
    }
}

TEST_F(form5BorgPad, CaptionByTheModes) {
    struct Case {
        int chest;
        int legs;
        QString caption;
        unsigned fore;
    };
    for (const Case& c : {Case{0, 1, kPadChestCaption, 192}, Case{1, 2, kPadLegsCaption, 12582912},
                          Case{2, 0, kPadChestCaption, 192}, Case{1, 1, kPadChestCaption, 192}}) {
        SCOPED_TRACE(testing::Message() << c.chest << "/" << c.legs);
        g_Borg_Chest_Mode = c.chest;
        g_Borg_Legs_Mode = c.legs;
        w->Borg_Keitai_DSP();
        EXPECT_EQ(w->Frame2[1].caption(), c.caption);
        EXPECT_EQ(w->Frame2[1].foreColor(), c.fore);
    }
    EXPECT_EQ(w->SSPanel3[5].foreColor(), 12582912u);
}

// With the comment frame open any press first runs the side menu's comment item, which closes it.
TEST_F(form5BorgPad, PressWithTheCommentFrameOpenRunsTheCommentItem) {
    int commentItem = 0;
    QObject::connect(&w->SSPanel11[2], &platform::SSPanel::Click, [&] { ++commentItem; });
    w->Frame6->setVisible(true);
    w->SSPanel3_Click(23);  // the open comment frame hides the pad column: no press reaches it
    EXPECT_EQ(commentItem, 1);
}

// Every half second the pop-up takes the pad's caption and prompt; its pads follow the pad
// only while the status line asks for a value.
TEST_F(form5BorgPad, PopupFollowsThePad) {
    pressOn(w->SSPanel3[25]);
    w->Frame2[1].setCaption(kPadLegsCaption);
    w->Frame2[1].setForeColor(12582912);
    w->SSPanel10->setCaption(QStringLiteral("ボルグ値を選択します！"));
    w->SSPanel3[3].setBackColor(255);
    clock->advance(500);
    EXPECT_EQ(w->SSPanel13[24].caption(), QStringLiteral("［ 下肢部 修正ボルグ スケール ］"));
    EXPECT_EQ(w->SSPanel13[24].foreColor(), 12582912u);
    EXPECT_EQ(w->SSPanel13[25].caption(), QStringLiteral("ボルグ値を選択します！"));
    EXPECT_NE(w->SSPanel13[3].backColor(), 255u);
    w->SSPanel1->setCaption(QStringLiteral("ボルグ値を選択します"));
    clock->advance(500);
    EXPECT_EQ(w->SSPanel13[3].backColor(), 255u);
}

}  // namespace
