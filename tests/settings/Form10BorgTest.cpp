/*
 * Drives the Borg tab of the parameter window through its controls and checks the cells, marks,
 * chime counts and wordings that result. The phase lengths in three boxes decide which of the 75
 * cells are open, and the program's globals hold the same lengths when the main window's boxes are
 * checked. Tests that press, type or move the focus bring the tab up with showPage first; the
 * others work on the loaded window without showing it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <map>
#include <memory>
#include <set>

#include "ParameterWindowPress.h"
#include "StartupWindows.h"
#include "TestFolder.h"
#include "analysis/Module1_BorgInput.h"
#include "common/SettingsGlobals.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "platform/CredentialStore.h"
#include "settings/Form10.h"
#include "store/ParamGlobals.h"

namespace {

constexpr std::uint32_t kGreyCell = 0xE0E0E0;
const QString kMark = QStringLiteral("○");

// Cells 0..3, 25..30 and 50..52: what a 3/6/3 minute protocol opens.
const std::set<int> kOpenFor363 = {0, 1, 2, 3, 25, 26, 27, 28, 29, 30, 50, 51, 52};

class BorgPage : public testsupport::ParameterWindowTest {
protected:
    // The order matters: the base set-up comes first, then the windows that the parameter window
    // expects to find loaded, and Form10 is fetched last, when Frame4 is already hidden.
    void SetUp() override {
        ParameterWindowTest::SetUp();
        testsupport::loadWindowsBeforeParameters();
        // No live test on the main window, which would hold every tab choice on the sound tab.
        Forms::Form2().Frame4->setVisible(false);
        f = &Forms::Form10();
    }

    // Setting the boxes is followed by a direct call that brings the cells in line with them. A
    // failed ASSERT here leaves only this helper, not the test that called it.
    void protocol(const QString& pre, const QString& walk, const QString& post) {
        ASSERT_TRUE(f->Combo22->setText(pre));
        ASSERT_TRUE(f->Combo23->setText(walk));
        ASSERT_TRUE(f->Combo24->setText(post));
        f->Borg_Input_Ichi_Corror();
    }
    // Only a cell holding exactly the mark counts; any other text is passed over, so an empty set
    // does not by itself prove that the cells are blank.
    std::set<int> marked() const {
        std::set<int> cells;
        for (int i = 0; i <= 74; ++i) {
            if (f->Text10[i].text() == kMark) {
                cells.insert(i);
            }
        }
        return cells;
    }
    void showPage() { ASSERT_NO_FATAL_FAILURE(testsupport::showParameterPage(*f, 12)); }
    static void press(QWidget& control) { EXPECT_TRUE(testsupport::pressInView(control)); }
    // The key goes to whichever widget holds the focus, so a test must have put the focus on the
    // right box beforehand.
    static void enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
    // The focus may sit on a child inside the control, which counts as the control having it.
    static bool focused(QWidget& w) {
        return QApplication::focusWidget() == &w || w.isAncestorOf(QApplication::focusWidget());
    }

    // The 3-6-3 protocol on this page and in the program, its Borg boxes enabled for it.
    void enableForThreeSixThree() {
        // The lengths go into both the page's boxes and the globals before Borg_Input_Enable runs,
        // so that the two windows are compared under one protocol.
        protocol("3", "6", "3");
        g_Pre_Rest_Minutes = "3";
        g_Walk_Minutes = "6";
        g_Post_Rest_Minutes = "3";
        Module1::Borg_Input_Enable();
    }

    // Not owned: it points at the window that Forms::Form10() returns, and is null until SetUp has
    // run.
    Form10* f = nullptr;
    // GoogleTest builds a new fixture for each test, so beeps do not carry over; within a test
    // they add up until clear() is called.
    platform::BeepRecorder beeps;
};

TEST_F(BorgPage, AThreeSixThreeProtocolOpensTheSameCellsHereAndInTheMainWindow) {
    enableForThreeSixThree();
    Form2& main = Forms::Form2();
    // All 75 cells are walked, not just the 13 open ones, so a cell opened by mistake fails too.
    for (int i = 0; i <= 74; ++i) {
        const bool open = kOpenFor363.count(i) == 1;
        EXPECT_EQ(f->Text10[i].enabled(), open) << i;
        EXPECT_EQ(f->Text10[i].backColor(),
                  open ? platform::syscolor::kWindowBackground : kGreyCell)
            << i;
        EXPECT_EQ(main.testData().Text10[i].enabled(), open) << i;
        EXPECT_EQ(main.testData().Text14[i].enabled(), open) << i;
    }
}

// A main-window box whose state other code changed since (its Borg page disables the cells it
// empties) takes the protocol's state again, open or closed.
TEST_F(BorgPage, BoxesChangedSinceTakeTheProtocolsStateAgain) {
    enableForThreeSixThree();
    Form2& main = Forms::Form2();
    const struct {
        const char* name;
        int box;
        bool enabledBefore;
    } cases[] = {
        {"an open walk cell disabled", 27, false},
        {"an open rest cell disabled", 2, false},
        {"a closed cell enabled", 40, true},
        {"an open cell left alone", 26, true},
    };
    // The cases share one window. Each sets both boxes of its cell itself, so none depends on the
    // state the previous case left.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        main.testData().Text10[c.box].setEnabled(c.enabledBefore);
        main.testData().Text14[c.box].setEnabled(c.enabledBefore);
        Module1::Borg_Input_Enable();
        const bool open = kOpenFor363.count(c.box) == 1;
        EXPECT_EQ(main.testData().Text10[c.box].enabled(), open);
        EXPECT_EQ(main.testData().Text14[c.box].enabled(), open);
        // Qt's own isEnabled() is asked as well as the control's enabled(), so the two must agree.
        EXPECT_EQ(main.testData().Text10[c.box].isEnabled(), open);
    }
}

TEST_F(BorgPage, ShorterPhasesDropTheirMarksAndAnEmptyLengthLeavesTheMarks) {
    // Five minutes of rest open cells 0..5, and all six are marked; cell 30 is the sixth minute of
    // the walk. Cutting the rest to 2 closes cells 3..5 and takes their marks, while 30 stays open
    // and keeps its own.
    protocol("5", "6", "3");
    for (int i = 0; i <= 5; ++i) {
        f->Text10[i].setText(kMark);
    }
    f->Text10[30].setText(kMark);
    protocol("2", "6", "3");
    EXPECT_EQ(marked(), (std::set<int>{0, 1, 2, 30}));

    // The walk length is no number: walk and recovery stay closed, no mark is taken.
    protocol("2", "", "3");
    // Cell 30 now keeps its mark although the walk phase is closed: closing because of an
    // unreadable length differs from closing because of a shorter one.
    EXPECT_EQ(marked(), (std::set<int>{0, 1, 2, 30}));
    EXPECT_TRUE(f->Text10[2].enabled());
    EXPECT_FALSE(f->Text10[25].enabled());
    EXPECT_FALSE(f->Text10[50].enabled());
}

TEST_F(BorgPage, AllOnMarksTheOpenCellsAndAllOffClearsEveryCell) {
    showPage();
    protocol("3", "6", "3");
    f->Text10[70].setText(kMark);  // a closed cell keeps what it holds on "ALL_ON"
    // The caption decides what a press does and then changes to the opposite action. It is set
    // here so that the test does not depend on the caption the window loaded with.
    f->SSPanel12->setCaption(QStringLiteral("ALL_ON"));
    press(*f->SSPanel12);
    std::set<int> expected = kOpenFor363;
    expected.insert(70);
    EXPECT_EQ(marked(), expected);
    EXPECT_EQ(f->SSPanel12->caption(), QStringLiteral("ALL_OFF"));

    press(*f->SSPanel12);
    // Clearing reaches further than marking: the closed cell 70, which ALL_ON left alone, must be
    // empty as well.
    for (int i = 0; i <= 74; ++i) {
        EXPECT_TRUE(f->Text10[i].text().isEmpty()) << i;
    }
    EXPECT_EQ(f->SSPanel12->caption(), QStringLiteral("ALL_ON"));

    // With a caption that is neither of the two, the press must mark nothing; the cells are empty
    // from the step before.
    f->SSPanel12->setCaption(QStringLiteral("other"));
    press(*f->SSPanel12);
    EXPECT_TRUE(marked().empty());
}

TEST_F(BorgPage, ACellClickTogglesAnOpenCellOnlyAndTypingIsRefused) {
    showPage();
    protocol("3", "6", "3");
    press(f->Text10[2]);
    EXPECT_EQ(f->Text10[2].text(), kMark);
    press(f->Text10[2]);
    EXPECT_TRUE(f->Text10[2].text().isEmpty());
    // Cell 10 is minute 10 of the rest before the walk, closed under a 3-minute rest, so the press
    // must leave it empty.
    press(f->Text10[10]);
    EXPECT_TRUE(f->Text10[10].text().isEmpty());

    // The click that gives the cell the focus marks it; the typed key is dropped.
    ASSERT_TRUE(testsupport::typeInto(f->Text10[2], QStringLiteral("a")));
    EXPECT_EQ(f->Text10[2].text(), kMark);
    // The count covers the whole test, so the single beep belongs to the refused key and none of
    // the earlier presses made one, not even that on the closed cell.
    EXPECT_EQ(beeps.count(), 1);
}

TEST_F(BorgPage, ChimeChoicesSetTheirCounts) {
    showPage();
    const struct {
        platform::ComboBox* box;
        int* count;
    } sides[] = {{f->Combo107, &g_Borg_Chest_Chime}, {f->Combo108, &g_Borg_Legs_Chime}};
    // The count starts at 5, which no choice below gives, so a choice that sets nothing is
    // noticed. "3 回" comes last because the checks after the loop expect it still in the box.
    for (const auto& side : sides) {
        *side.count = 5;
        const struct {
            const char* entry;
            int count;
        } choices[] = {{"連続", 3600}, {"OFF", 0}, {"3 回", 3}};
        for (const auto& choice : choices) {
            SCOPED_TRACE(choice.entry);
            ASSERT_NO_FATAL_FAILURE(
                testsupport::chooseFromList(*side.box, QString::fromUtf8(choice.entry)));
            EXPECT_EQ(*side.count, choice.count);
        }
        // The list is the only way in: a key typed into the chosen box is refused.
        beeps.clear();
        testsupport::typeText(QStringLiteral("5"));
        EXPECT_EQ(side.box->text(), QStringLiteral("3 回"));
        EXPECT_EQ(beeps.count(), 1);
        // A count without its blank is no entry of the list and takes no typing: only a stored
        // text brings it, so its choice is raised here.
        ASSERT_TRUE(side.box->setText(QStringLiteral("3回")));
        emit side.box->Click();
        // The count was already 3 from the last choice in the list, so this checks that the raised
        // Click leaves it at 3.
        EXPECT_EQ(*side.count, 3);
    }
}

TEST_F(BorgPage, DefaultWordingPanelPutsBackTheShippedWords) {
    showPage();
    for (int k = 0; k <= 11; ++k) {
        // Every wording is overwritten first, so the shipped words found below can only come from
        // the press. The first, the last and two between them are sampled.
        f->Text1[k].setText(QStringLiteral("x"));
    }
    press(*f->SSPanel16);
    EXPECT_EQ(f->Text1[0].text(), QStringLiteral("なにも感じない"));
    EXPECT_EQ(f->Text1[4].text(), QStringLiteral("ちょうどよい"));
    EXPECT_EQ(f->Text1[7].text(), QStringLiteral("きつい"));
    EXPECT_EQ(f->Text1[11].text(), QStringLiteral("ひじょうに強い"));
}

TEST_F(BorgPage, EnterConfirmsTheCutWordingAndLeavingOtherwiseUndoesIt) {
    showPage();
    f->Text1[3].setText(QStringLiteral("  弱い  "));
    // Taking the focus already trims the blanks around the text and changes the box's colour;
    // Enter later puts the normal background back.
    f->Text1[3].setFocus();
    ASSERT_TRUE(focused(f->Text1[3]));
    EXPECT_EQ(f->Text1[3].text(), QStringLiteral("弱い"));
    EXPECT_EQ(f->Text1[3].backColor(), 12640511u);
    // Eleven kana are 22 bytes, so Enter keeps ten of them, 20 bytes, and moves on to the next
    // box.
    f->Text1[3].setText(QStringLiteral("あいうえおかきくけこさ"));
    enter();
    EXPECT_EQ(f->Text1[3].text(), QStringLiteral("あいうえおかきくけこ"));
    EXPECT_EQ(f->Text1[3].backColor(), platform::syscolor::kWindowBackground);
    ASSERT_TRUE(focused(f->Text1[4]));

    f->Text1[4].setText(QStringLiteral("unconfirmed"));
    // The focus leaves box 4 without Enter, so its new text is dropped and the earlier one, empty
    // here, comes back. Box 11 is the last, and Enter there wraps round to box 0.
    f->Text1[11].setFocus();
    EXPECT_TRUE(f->Text1[4].text().isEmpty());
    enter();
    EXPECT_TRUE(focused(f->Text1[0]));
    f->hide();
}

TEST_F(BorgPage, TheGridStandsUnderItsMinutesOnTheBorgTab) {
    QWidget* page = f->SSTab1->page(12);
    EXPECT_TRUE(page->isAncestorOf(f->Frame13.at(7)));
    for (QWidget* w : std::initializer_list<QWidget*>{f->Frame115.at(3), f->Text1.at(11),
                                                      f->SSPanel16, f->SSPanel12, f->Combo107,
                                                      f->Combo108, f->Frame120.at(1)}) {
        EXPECT_TRUE(f->Frame13.at(7)->isAncestorOf(w));
    }
    // Labels are looked up by caption; if two share one, the later found replaces the earlier.
    std::map<QString, platform::Label*> captions;
    for (auto* label : f->Frame115.at(3)->findChildren<platform::Label*>()) {
        captions[label->caption()] = label;
    }
    for (const char* minute : {"0", "1", "3", "20", "(分)"}) {
        // This must stop the test when a caption is absent: operator[] would insert a null label,
        // and the next line would follow it.
        ASSERT_TRUE(captions.count(QString::fromUtf8(minute))) << minute;
        EXPECT_EQ(captions[QString::fromUtf8(minute)]->foreColor(), 0x80u) << minute;
    }
    for (const char* phase : {"歩行前安静", "歩行テスト", "歩行後安静"}) {
        ASSERT_TRUE(captions.count(QString::fromUtf8(phase))) << phase;
        EXPECT_EQ(captions[QString::fromUtf8(phase)]->foreColor(), 0x40C0u) << phase;
    }
    // The three phases share one row of minute headings, so cells 3 and 52 both stand under "3",
    // and cells 20 and 44 under "20". The minutes used here are among those checked above, so each
    // lookup finds a label.
    const struct {
        int cell;
        const char* minute;
    } columns[] = {{0, "0"}, {3, "3"}, {20, "20"}, {25, "1"}, {44, "20"}, {50, "1"}, {52, "3"}};
    for (const auto& c : columns) {
        EXPECT_EQ(f->Text10[c.cell].x(), captions[QString::fromUtf8(c.minute)]->x()) << c.cell;
        EXPECT_TRUE(f->Frame115.at(3)->isAncestorOf(f->Text10.at(c.cell)));
    }
    // One cell from each phase shows the order of the rows, from top to bottom: rest, walk,
    // recovery.
    EXPECT_LT(f->Text10[0].y(), f->Text10[25].y());
    EXPECT_LT(f->Text10[25].y(), f->Text10[50].y());
    EXPECT_EQ(f->Frame115[3].foreColor(), 0x40C0u);
    EXPECT_EQ(f->Frame120[0].foreColor(), 0x40C0u);
    EXPECT_EQ(f->Option111[0].foreColor(), 0x40C0u);
    EXPECT_EQ(f->Option116[1].foreColor(), 0x40C0u);
    EXPECT_FALSE(f->Check2->visible());
    EXPECT_FALSE(f->Option111[2].visible());
    EXPECT_FALSE(f->Option116[2].visible());
}

}  // namespace
