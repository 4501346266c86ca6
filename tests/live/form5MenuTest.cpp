/*
 * Drives the menu items of the RT window (SSPanel11) and reads back the frames, captions, colours
 * and timers they change. SetUp loads a fresh form5, shows it and closes the patient area; a test
 * then puts the window in a state the item has to change, presses the item and checks the
 * controls. Items that activation disables cannot take a press, so their click handler is called
 * directly. Item 10 toggles the popup Frame3[3], and the tests that press item 9 open the popup
 * first. A foreground colour of 192 marks an item and 0 is the unmarked state.
 */
#include <QTest>
#include <QTimer>

#include "ScreenPress.h"
#include "form5FrameFixture.h"
#include "form5Shown.h"
#include "patients/Form9.h"
#include "settings/Form10.h"

using rtframe::Form5Test;

namespace {

class Form5Menu : public Form5Test {
protected:
    void SetUp() override {
        Form5Test::SetUp();
        // The maximum display fits the test screen, so every item lies on it.
        g_RT_Screen_Size = 0;
        // The window is borrowed by address and never deleted here; the helpers below need w to be
        // set first.
        w = &fresh();
        rtshown::show(*w);
        // An open patient area disables the comment item, and a press on it would then fail, so
        // the tests start with the area closed.
        rtshown::closePatientArea(*w);
    }
    // The clinician's press on a menu item of the shown window.
    void click(int index) { EXPECT_TRUE(testsupport::click(w->SSPanel11[index])); }
    // The parameter and register items, which every activation of the window disables: no
    // press reaches them.
    void runDisabledItem(int index) {
        // Checks that the item really is disabled before going round the press. A failed ASSERT
        // leaves this helper only, and the calling test runs on.
        ASSERT_FALSE(w->SSPanel11[index].isEnabled());
        w->SSPanel11_Click(index);
    }
    bool allItemsBlack() const {
        // Stops at the first item that still has a colour. Indexes 5, 6, 8 and 10 are outside this
        // check.
        for (int i : {0, 1, 2, 3, 4, 7, 9}) {
            if (w->SSPanel11[i].foreColor() != 0) {
                return false;
            }
        }
        return true;
    }

    form5* w = nullptr;
};

}  // namespace

TEST_F(Form5Menu, OthersOpensThePopupAndASecondClickReturnsToTheMainView) {
    // List2 shown and SSPanel1 hidden is the reverse of the main view, so the second press has to
    // change both.
    w->List2->setVisible(true);
    w->SSPanel1->setVisible(false);
    click(10);
    EXPECT_TRUE(w->Frame3[3].visible());
    // Two marks and an open Frame4 give the closing press something to clear.
    w->SSPanel11[3].setForeColor(192);
    w->SSPanel11[9].setForeColor(192);
    w->Frame4->setVisible(true);
    click(10);
    EXPECT_FALSE(w->Frame3[3].visible());
    EXPECT_FALSE(w->List2->visible());
    EXPECT_FALSE(w->Frame4->visible());
    EXPECT_TRUE(w->SSPanel1->visible());
    EXPECT_TRUE(w->Frame3[0].visible());
    EXPECT_TRUE(allItemsBlack());
    EXPECT_EQ(w->mousePointer(), platform::Form::DefaultPointer);
}

TEST_F(Form5Menu, OthersClosesTheCommentFrameFirst) {
    // One press has to do two things here: close both frames with their mark, and still open the
    // popup.
    w->Frame6->setVisible(true);
    w->Frame7->setVisible(true);
    w->SSPanel11[1].setForeColor(192);
    click(10);
    EXPECT_FALSE(w->Frame6->visible());
    EXPECT_FALSE(w->Frame7->visible());
    EXPECT_EQ(w->SSPanel11[1].foreColor(), 0u);
    EXPECT_TRUE(w->Frame3[3].visible());
}

TEST_F(Form5Menu, PatientCommentAndParameterItemsCloseThePopup) {
    // The parameter item shows the parameter window modally; it is closed at once.
    QTimer closer;
    // The item's handler does not return while the parameter window is shown modally, so the
    // closing must come from a timer that fires inside that wait. The loaded check stands first,
    // so the window is asked about its state only once it exists.
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (Forms::Form10_Loaded() && Forms::Form10().isModalShown()) {
            Forms::Form10().hide();
        }
    });
    closer.start(5);
    // The comment item first: the patient item opens the patient area, which disables it.
    for (int index : {2, 1, 4}) {
        SCOPED_TRACE(index);
        // The item of the pass before has closed the popup and cleared the mark, so the state is
        // built anew for this one.
        w->Frame3[3].setVisible(true);
        w->Frame3[0].setVisible(false);
        w->SSPanel11[7].setForeColor(192);
        index == 4 ? runDisabledItem(index) : click(index);
        EXPECT_FALSE(w->Frame3[3].visible());
        EXPECT_TRUE(w->Frame3[0].visible());
        EXPECT_EQ(w->SSPanel11[7].foreColor(), 0u);
    }
    // Any other item leaves an open popup and its marks.
    w->Frame3[3].setVisible(true);
    w->SSPanel11[7].setForeColor(192);
    w->SSPanel11_Click(11);  // no item has this index: the menu's fallthrough
    EXPECT_TRUE(w->Frame3[3].visible());
    EXPECT_EQ(w->SSPanel11[7].foreColor(), 192u);
    EXPECT_EQ(w->mousePointer(), platform::Form::DefaultPointer);
}

TEST_F(Form5Menu, CloseBeforeAnyRunAsksToEnd) {
    click(10);
    w->List2->setVisible(true);
    w->Frame7->setVisible(true);
    // A caption other than the normal one shows that the close item puts "歩行データ" back.
    w->SSPanel11[0].setCaption(QStringLiteral("閉じる 一覧"));
    // The three timers are started so that their stopping can be seen.
    for (platform::Timer* t : {w->Timer10, w->Timer12, w->Timer13}) {
        t->setEnabled(true);
    }
    click(9);
    EXPECT_TRUE(w->Frame4->visible());
    EXPECT_EQ(w->Label2->caption(), QStringLiteral("終了 。  RT_キャプチャ を閉じます"));
    EXPECT_EQ(w->Label2->foreColor(), 255u);
    EXPECT_FALSE(w->SSPanel1->visible());
    EXPECT_FALSE(w->List2->visible());
    EXPECT_FALSE(w->Frame7->visible());
    EXPECT_EQ(w->SSPanel11[0].caption(), QStringLiteral("歩行データ"));
    for (platform::Timer* t : {w->Timer10, w->Timer12, w->Timer13}) {
        EXPECT_FALSE(t->enabled());
    }
    // The popup stays open with the item marked.
    EXPECT_TRUE(w->Frame3[3].visible());
    EXPECT_EQ(w->SSPanel11[9].foreColor(), 192u);
    EXPECT_EQ(w->mousePointer(), platform::Form::DefaultPointer);
}

TEST_F(Form5Menu, CloseAfterARunStartedWarnsOfTheUnsavedRunAndLeavesTheRest) {
    click(10);
    // The elapsed time is what tells this case from the one above: with 75 seconds on the window
    // the item warns of the unsaved run, and SSPanel1, List2 and Timer12 stay as they were.
    w->m_Elapsed_Sec = 75;
    w->SSPanel1->setVisible(true);
    w->List2->setVisible(true);
    w->Timer12->setEnabled(true);
    click(9);
    EXPECT_TRUE(w->Frame4->visible());
    EXPECT_EQ(w->Label2->caption(), QStringLiteral("保存せずにRT_ｷｬﾌﾟﾁｬを閉じます"));
    EXPECT_EQ(w->Label2->foreColor(), 255u);
    EXPECT_TRUE(w->SSPanel1->visible());
    EXPECT_TRUE(w->List2->visible());
    EXPECT_TRUE(w->Timer12->enabled());
    EXPECT_TRUE(w->Frame3[3].visible());
    EXPECT_EQ(w->SSPanel11[9].foreColor(), 192u);
    EXPECT_EQ(w->mousePointer(), platform::Form::DefaultPointer);
}

TEST_F(Form5Menu, RegisterOpensThePatientWindowAndClosesThePopupAfterIt) {
    click(10);
    w->List2->setVisible(true);
    bool marked = false;
    bool shownModally = false;
    QTimer answer;
    answer.setInterval(1);
    // Runs while the item's handler waits on the modal patient window. The timer stops itself
    // first, so it answers once, and the mark is read before the window is hidden because the
    // handler clears it afterwards.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (Forms::Form9_Loaded() && Forms::Form9().isVisible() && Forms::Form9().isModalShown()) {
            answer.stop();
            shownModally = true;
            marked = w->SSPanel11[7].foreColor() == 192;
            Forms::Form9().hideForm();
        }
    });
    answer.start();
    // Comes back only after the timer has hidden the patient window, so both flags are final
    // below.
    runDisabledItem(7);
    EXPECT_TRUE(shownModally);
    EXPECT_TRUE(marked);
    EXPECT_FALSE(w->List2->visible());
    EXPECT_FALSE(w->Frame3[3].visible());
    EXPECT_TRUE(allItemsBlack());
    // The answer only hid the window; unloading it keeps it from carrying over into the next test.
    if (Forms::Form9_Loaded()) {
        Forms::Form9().unload();
    }
}

TEST_F(Form5Menu, MainViewAndItemCaptions) {
    w->Frame6->setVisible(true);
    w->List2->setVisible(true);
    w->SSPanel1->setVisible(false);
    w->SSPanel11[2].setForeColor(192);
    w->Main_gamen();
    EXPECT_FALSE(w->Frame6->visible());
    EXPECT_FALSE(w->Frame7->visible());
    EXPECT_FALSE(w->List2->visible());
    EXPECT_TRUE(w->SSPanel1->visible());
    EXPECT_EQ(w->SSPanel11[2].foreColor(), 0u);

    // Item 1 gets a changed caption and item 3 a mark, so the reset is seen to restore both text
    // and colour.
    w->SSPanel11[1].setCaption(QStringLiteral("患者名 確定"));
    w->SSPanel11[3].setForeColor(192);
    w->koumokumei_Reset();
    EXPECT_EQ(w->SSPanel11[1].caption(), QStringLiteral("患者名 選択"));
    EXPECT_EQ(w->SSPanel11[3].caption(), QStringLiteral("測定条件"));
    EXPECT_EQ(w->SSPanel11[3].foreColor(), 0u);
}

TEST_F(Form5Menu, KeepOnTopIsRequestedAndWithdrawnInPlace) {
    // The window is shown and its pending events are handled before the geometry is taken, so the
    // later comparison starts from a settled position.
    w->showForm(false);
    platform::DoEvents();
    const QRect before = w->geometry();
    // Both -1 and 1 ask for staying on top; 0 withdraws it.
    for (const int optn : {-1, 1}) {
        w->Set_FormTop(*w, optn);
        EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << optn;
    }
    w->Set_FormTop(*w, 0);
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Changing the flags of a Qt window can hide it, so it must be visible again and in its old
    // place.
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->geometry(), before);
}

TEST_F(Form5Menu, EveryItemHidesTheSearchButtonAndCloseHidesTheGuideText) {
    click(10);
    w->Command16[0].setVisible(true);
    w->SSPanel5->setCaption(QStringLiteral("検索中"));
    w->Text4->setVisible(true);
    click(9);
    // isVisibleTo asks whether the button would show if Frame7 did. A plain visibility check would
    // be false under a hidden frame whatever the button's own state.
    EXPECT_FALSE(w->Command16[0].isVisibleTo(w->Frame7));
    EXPECT_TRUE(w->SSPanel5->caption().isEmpty());
    EXPECT_FALSE(w->Text4->isVisibleTo(w));
}
