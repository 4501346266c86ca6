/*
 * Works the data page of Form22 by key, focus change and button press and reads back what the
 * boxes, labels and globals then hold. Typed keys pass a box's filter first; Enter or loss of
 * focus then tidies or cuts the text, and Enter also moves the focus on and brings the derived
 * labels up to date. Settings are plain globals, so a test writes them before the input that
 * depends on them. Boxes in a folded frame are hidden, so a test that focuses the blood pressures
 * opens their frame first. Beeps are cleared after the focus is set, which keeps the count to the
 * keys under test.
 */
#include "Form22FieldsFixture.h"
#include "common/MainWindowGlobals.h"
#include "common/SettingsGlobals.h"
#include "platform/Colors.h"
#include "platform/MsgBox.h"
#include "store/ParamGlobals.h"
#include "store/ShownTest.h"

namespace {

using testsupport::kForm22FocusColour;
// Background of a speed or reference label that has nothing to show.
constexpr std::uint32_t kGrey = 0xE0E0E0;

class Form22TestDataFields : public testsupport::Form22Fields {
protected:
    // Items count from 1 and their kinds stand two entries apart: item 1 is at index 0, item 2 at
    // index 2. Kind 1 makes the item's box refuse anything but a number.
    void numericItem(int item) { g_Free_Item_Kind[2 * (item - 1)] = 1; }
};

TEST_F(Form22TestDataFields, EachBoxFiltersWhatIsTyped) {
    // Item 2 is typed into Text12[7], which therefore refuses the x and the second point.
    // Text12[6] is not made numeric here and keeps letters and signs.
    numericItem(2);
    openPressures();
    // Text11[1] is disabled while Option7[0] is chosen, so its case needs the other option.
    f->dataPage().Option7[1].setValue(true);
    // One beep is due for each refused character. In "3a2.0.5" the letter and the second point go,
    // which leaves 32.05 and two beeps. Text9[3] and Text12[0] to [5] hold whole numbers: "12.0"
    // loses its only point and reads 120.
    const struct {
        platform::TextBox* box;
        const char* typed;
        const char* kept;
        int beeps;
    } cases[] = {
        {&f->dataPage().Text9[0], "3a2.0.5", "32.05", 2},
        {&f->dataPage().Text9[3], "4-20", "420", 1},
        {&f->dataPage().Text11[1], "2.5L", "2.5", 1},
        {&f->dataPage().Text12[0], "12.0", "120", 1},
        {&f->dataPage().Text12[5], "8x0", "80", 1},
        {&f->dataPage().Text12[10], "7.4.1", "7.41", 1},
        {&f->dataPage().Text12[11], "9a5", "95", 1},
        {&f->dataPage().Text12[6], "a-1.x", "a-1.x", 0},
        {&f->dataPage().Text12[7], "1.2.x", "1.2", 2},
        {&f->dataPage().Text12[28], "良好", "良好", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        c.box->setFocus();
        EXPECT_EQ(c.box->backColor(), kForm22FocusColour);
        beeps.clear();
        // Characters beyond ASCII are handed over as finished text, not key by key. The first
        // character decides for the whole string, so a case should not mix the two sorts.
        if (QString::fromUtf8(c.typed).front().unicode() > 0x7F) {
            commit(QString::fromUtf8(c.typed));
        } else {
            type(QString::fromUtf8(c.typed));
        }
        EXPECT_EQ(c.box->text(), QString::fromUtf8(c.kept));
        EXPECT_EQ(beeps.count(), c.beeps);
    }
}

// The page can be filled from the keyboard: every Enter hands the focus to a fixed next field.
TEST_F(Form22TestDataFields, EnterWalksTheSheet) {
    // Text12[0] to [5] are hidden while their frame is folded and could not take the focus the
    // chain gives them.
    openPressures();
    g_O2_Use = 1;
    f->dataPage().Option7[1].setValue(true);
    // The pairs are checked one by one and do not form a single unbroken walk; each starts by
    // focusing its own first field. The step from Text9[2] to Option7[1] depends on that option
    // being the chosen one.
    const std::pair<QWidget*, QWidget*> chain[] = {
        {&f->dataPage().Text9[0], &f->dataPage().Text9[1]},
        {&f->dataPage().Text9[1], &f->dataPage().Text9[2]},
        {&f->dataPage().Text9[2], &f->dataPage().Option7[1]},
        {&f->dataPage().Option7[1], &f->dataPage().Text11[1]},
        {&f->dataPage().Text11[1], &f->dataPage().Text9[3]},
        {&f->dataPage().Text9[3], &f->dataPage().Combo12[0]},
        {&f->dataPage().Combo12[0], &f->dataPage().Combo12[1]},
        {&f->dataPage().Combo12[1], &f->dataPage().Text12[6]},
        {&f->dataPage().Text12[0], &f->dataPage().Text12[1]},
        {&f->dataPage().Text12[4], &f->dataPage().Text12[5]},
        {&f->dataPage().Text12[5], &f->dataPage().Text12[10]},
        {&f->dataPage().Text12[11], &f->dataPage().Text12[12]},
        {&f->dataPage().Text12[12], f->dataPage().Combo15},
        {&f->dataPage().Text12[8], &f->dataPage().Text12[9]},
        {&f->dataPage().Text12[9], &f->dataPage().Text12[13]},
        {&f->dataPage().Text12[27], &f->dataPage().Text12[28]},
        {&f->dataPage().Text12[28], &f->dataPage().Text12[0]},
        {f->dataPage().Combo1, f->dataPage().Combo4},
        {f->dataPage().Combo4, f->dataPage().Combo10},
        {f->dataPage().Combo10, f->dataPage().Combo15},
        {f->dataPage().Combo15, &f->dataPage().Text9[3]},
        {&f->dataPage().Combo11[0], &f->dataPage().Combo11[1]},
        {&f->dataPage().Combo11[1], &f->dataPage().Text12[0]},
    };
    for (const auto& [from, to] : chain) {
        SCOPED_TRACE(from->objectName().toStdString() + " " + std::to_string(from->y()));
        from->setFocus();
        // Without the focus here, Enter would go to some other field and the next check would
        // blame the wrong step.
        ASSERT_TRUE(hasFocus(*from));
        press(Qt::Key_Return);
        EXPECT_TRUE(hasFocus(*to));
    }

    // Without oxygen the option hands straight on to the distance; the flow keeps its text.
    f->dataPage().Text11[1].setText("2");
    f->dataPage().Option7[0].setValue(true);
    EXPECT_EQ(g_O2_Use, 0);
    EXPECT_FALSE(f->dataPage().Text11[1].isEnabled());
    EXPECT_EQ(f->dataPage().Text11[1].backColor(), platform::syscolor::kButtonFace);
    EXPECT_EQ(f->dataPage().Text11[1].text(), "2");
    // Enter from Text9[2] goes to whichever option is chosen, now Option7[0]. The button's text is
    // lighter while it has the focus and returns to 0x80 when the next Enter leaves it.
    f->dataPage().Text9[2].setFocus();
    press(Qt::Key_Return);
    EXPECT_TRUE(hasFocus(f->dataPage().Option7[0]));
    EXPECT_EQ(f->dataPage().Option7[0].foreColor(), 0x8080FFu);
    EXPECT_EQ(f->dataPage().Option7[1].foreColor(), 0x80u);
    press(Qt::Key_Return);
    EXPECT_TRUE(hasFocus(f->dataPage().Text9[3]));
    EXPECT_EQ(f->dataPage().Option7[0].foreColor(), 0x80u);
}

// Staff and diagnosis fields beep after Enter has moved on; the number and grade fields beep
// only where their filter refuses the Enter character.
TEST_F(Form22TestDataFields, EnterBeepsWhereTheFieldsSay) {
    openPressures();
    // Text12[6] has no number filter here, so it is the one field in the table that takes Enter
    // silently.
    const struct {
        QWidget* from;
        int beeps;
    } cases[] = {
        {f->dataPage().Combo1, 1},      {f->dataPage().Combo15, 1},
        {&f->dataPage().Combo11[0], 1}, {&f->dataPage().Combo12[0], 1},
        {&f->dataPage().Text9[0], 1},   {&f->dataPage().Text12[0], 1},
        {&f->dataPage().Text12[6], 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from->y()));
        c.from->setFocus();
        beeps.clear();
        press(Qt::Key_Return);
        EXPECT_EQ(beeps.count(), c.beeps);
    }
}

TEST_F(Form22TestDataFields, Fev1PercentOfFvc) {
    // The percentage is FEV1 / FVC x 100 to one decimal: 2500 / 3200 = 78.125 shows as 78.1. An
    // FVC of zero gives an empty label instead of a division, and since that case follows one with
    // a figure, it also proves that the old figure is wiped.
    const struct {
        const char* fvc;
        const char* fev1;
        const char* shown;
    } cases[] = {
        {"3200", "2500", "78.1"}, {"3000", "2000", "66.7"}, {"1000", "1500", "150.0"},
        {"3", "2500", "83333.0"}, {"0", "2500", ""},        {"3000", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fvc) + " " + c.fev1);
        f->dataPage().Text9[0].setText(QString::fromUtf8(c.fvc));
        // Emptied so that the last case, which types nothing, really has no FEV1.
        f->dataPage().Text9[1].setText(QString());
        enterIn(f->dataPage().Text9[1], QString::fromUtf8(c.fev1));
        EXPECT_EQ(f->dataPage().Label40[1].caption(), QString::fromUtf8(c.shown));
    }
}

TEST_F(Form22TestDataFields, WalkingSpeedsAndResultColours) {
    // With the reference shown and no patient data, Enter in the distance warns.
    platform::MsgBoxResponder answers(platform::vbOK);
    // Metres per minute are distance / minutes, and kilometres per hour that x 60 / 1000: 420 / 6
    // = 70.0 m and 4.2 km. The distance counts as a whole number: 123.5 is taken as 124, and 124 /
    // 6 = 20.67 shows as 20.7, where 123.5 / 6 = 20.58 would show 20.6. Zero or empty minutes, and
    // a distance as large as 99999, give 0.0 instead of a failure.
    const struct {
        const char* distance;
        const char* minutes;
        int showReference;
        const char* perMinute;
        const char* perHour;
        std::uint32_t referenceBack;
    } cases[] = {
        {"420", "6", 1, "70.0 m", "4.2 km", platform::syscolor::kWindowBackground},
        {"400", "6", 0, "66.7 m", "4.0 km", kGrey},
        {"123.5", "6", 0, "20.7 m", "1.2 km", kGrey},
        {"99999", "6", 0, "0.0 m", "0.0 km", kGrey},
        {"420", "0", 0, "0.0 m", "0.0 km", kGrey},
        {"420", "", 0, "0.0 m", "0.0 km", kGrey},
        {"", "6", 1, "", "", kGrey},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.distance) + " " + c.minutes);
        g_Walk_Minutes = QString::fromUtf8(c.minutes);
        g_Show_Ref_Distance = c.showReference;
        f->dataPage().Text9[3].setText(QString());
        enterIn(f->dataPage().Text9[3], QString::fromUtf8(c.distance));
        EXPECT_EQ(f->dataPage().Label40[6].caption(), QString::fromUtf8(c.perMinute));
        EXPECT_EQ(f->dataPage().Label40[7].caption(), QString::fromUtf8(c.perHour));
        // Only an empty distance greys the speeds; a speed of 0.0 still counts as shown. The test
        // reads the first character, which is the terminator in an empty string.
        const std::uint32_t speedBack =
            *c.distance == 0 ? kGrey : platform::syscolor::kWindowBackground;
        EXPECT_EQ(f->dataPage().Label40[6].backColor(), speedBack);
        // The reference labels need both the setting and a distance: the last case has the setting
        // on and stays grey.
        EXPECT_EQ(f->dataPage().Label40[2].backColor(), c.referenceBack);
        EXPECT_EQ(f->dataPage().Label40[3].backColor(), c.referenceBack);
    }
}

TEST_F(Form22TestDataFields, TwoDecimalsKeptASecondPointRefused) {
    enterIn(f->dataPage().Text9[0], "1.234");
    EXPECT_EQ(f->dataPage().Text9[0].text(), "1.23");
    // Leaving the box tidies it just as Enter does. Decimals are cut, not rounded: 9.876 becomes
    // 9.87, where rounding would give 9.88.
    f->dataPage().Text9[2].setFocus();
    f->dataPage().Text9[2].setText("9.876");
    f->dataPage().Text9[0].setFocus();
    EXPECT_EQ(f->dataPage().Text9[2].text(), "9.87");

    for (const bool byEnter : {true, false}) {
        SCOPED_TRACE(byEnter);
        f->dataPage().Text9[1].setFocus();
        // Set from code because the key filter would refuse the second point. Such a text is no
        // number, so the box is emptied and keeps the focus, even when another box has just asked
        // for it.
        f->dataPage().Text9[1].setText("1.2.3");
        beeps.clear();
        if (byEnter) {
            press(Qt::Key_Return);
        } else {
            f->dataPage().Text9[0].setFocus();
        }
        EXPECT_EQ(f->dataPage().Text9[1].text(), "");
        EXPECT_TRUE(hasFocus(f->dataPage().Text9[1]));
        // A lower bound, since Enter can beep on its own account in this box, as well as for the
        // refused text.
        EXPECT_GE(beeps.count(), 1);
    }
}

// Enter cuts a box to the bytes its record field holds, a full-width character counting two.
TEST_F(Form22TestDataFields, EnterCutsAnItemToItsRecordBytes) {
    // The field holds 10 bytes. Six full-width characters need 12, so five stay; "ab" plus five
    // also needs 12, so "ab" and four stay, 2 + 8 = 10. The last text would fit and only loses its
    // outer spaces.
    const struct {
        QString text;
        QString kept;
    } cases[] = {
        {QString(6, u'検'), QString(5, u'検')},
        {QStringLiteral("ab") + QString(5, u'検'), QStringLiteral("ab") + QString(4, u'検')},
        {QStringLiteral(" 良好 "), QStringLiteral("良好")},
    };
    for (const auto& c : cases) {
        f->dataPage().Text12[13].setText(c.text);
        f->dataPage().Text12[13].setFocus();
        press(Qt::Key_Return);
        EXPECT_EQ(f->dataPage().Text12[13].text(), c.kept);
    }
}

TEST_F(Form22TestDataFields, DiagnosisCollectsThePickedNames) {
    f->dataPage().Combo15->addItem("COPD");
    f->dataPage().Combo15->addItem("喘息");
    // A picked name is added to the collection behind two spaces, which the box does not show
    // while it is the first.
    f->dataPage().Combo15->setListIndex(0);
    EXPECT_EQ(f->dataPage().Combo15->text(), "COPD");
    EXPECT_EQ(g_Diagnosis_Text, "  COPD");

    f->dataPage().Combo15->setFocus();
    // Text typed over the collection replaces it on Enter and gets two spaces behind it. The next
    // pick brings its own two in front, hence the four spaces between the names below.
    f->dataPage().Combo15->setText("肺気腫");
    press(Qt::Key_Return);
    EXPECT_EQ(g_Diagnosis_Text, "肺気腫  ");
    EXPECT_EQ(g_Focus_Text, "*");
    f->dataPage().Combo15->setListIndex(1);
    EXPECT_EQ(f->dataPage().Combo15->text(), "肺気腫    喘息");

    // Enter with the collection still shown changes nothing.
    f->dataPage().Combo15->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(g_Diagnosis_Text, "肺気腫    喘息");
}

TEST_F(Form22TestDataFields, SmokingIndexAndGrades) {
    // The index is the product of the two lists, 20 x 30 = 600. A zero in either place is no
    // index, so the label goes empty instead of showing 0.
    f->dataPage().Combo11[0].setListIndex(20);
    f->dataPage().Combo11[1].setListIndex(30);
    EXPECT_EQ(f->dataPage().Label40[0].caption(), "600");
    f->dataPage().Combo11[1].setListIndex(0);
    EXPECT_EQ(f->dataPage().Label40[0].caption(), "");

    // The index follows the typing one key behind; a fourth digit is cut at the next key.
    f->dataPage().Combo11[0].setFocus();
    f->dataPage().Combo11[0].setText("1234");
    beeps.clear();
    type("5");
    // Only the first three characters are compared; where the 5 ends up is left open.
    EXPECT_EQ(f->dataPage().Combo11[0].text().left(3), "123");
    EXPECT_EQ(beeps.count(), 1);

    f->dataPage().Combo12[0].setFocus();
    beeps.clear();
    // This grade box refuses 6 with a beep and takes 3, and Backspace empties it. The second grade
    // box, further down, refuses Backspace as well.
    type("6");
    EXPECT_EQ(f->dataPage().Combo12[0].text(), "");
    EXPECT_EQ(beeps.count(), 1);
    type("3");
    EXPECT_EQ(f->dataPage().Combo12[0].text(), "3");
    press(Qt::Key_Backspace);
    EXPECT_EQ(f->dataPage().Combo12[0].text(), "");

    f->dataPage().Combo12[1].setFocus();
    beeps.clear();
    commit(QStringLiteral("Ⅲ"));
    EXPECT_EQ(f->dataPage().Combo12[1].text(), "Ⅲ");
    press(Qt::Key_Backspace);
    EXPECT_EQ(f->dataPage().Combo12[1].text(), "Ⅲ");
    // The count runs from before the numeral was entered, so one beep covers both steps.
    EXPECT_EQ(beeps.count(), 1);
}

// The comment frame opens over the distance column's height and the right columns' width and
// folds back beside the oxygen frame; the widened comment box stays wide. A folded frame shows
// its caption and button only: its boxes show, and take a press, once it is open.
TEST_F(Form22TestDataFields, TheFoldButtonsOpenAndCloseTheirFrames) {
    // Frame19[1] stays untouched here and supplies the height of a folded frame. This local hides
    // the helper folded() that the next test calls.
    const int folded = f->dataPage().Frame19[1].heightTwips();
    const int top = f->dataPage().Frame48[2].topTwips();
    EXPECT_TRUE(f->dataPage().Text3[0].isHidden());
    ASSERT_TRUE(testsupport::pressInView(*f->dataPage().Command5));
    EXPECT_EQ(f->dataPage().Frame48[2].heightTwips(), f->dataPage().Frame23[3].heightTwips());
    EXPECT_EQ(f->dataPage().Frame48[2].leftTwips(), f->dataPage().Frame23[1].leftTwips());
    EXPECT_EQ(f->dataPage().Frame48[2].widthTwips(), f->dataPage().Frame23[1].widthTwips());
    const int wide = f->dataPage().Text3[0].widthTwips();
    // The box takes 96 % of the opened frame's width. The tolerance of 15 twips is one pixel at 96
    // dpi, room for rounding to whole pixels.
    EXPECT_NEAR(wide, f->dataPage().Frame23[1].widthTwips() * 0.96, 15);
    EXPECT_TRUE(testsupport::typeInView(f->dataPage().Text3[0], QStringLiteral("abc")));
    EXPECT_EQ(f->dataPage().Text3[0].text(), QStringLiteral("abc"));
    ASSERT_TRUE(testsupport::pressInView(*f->dataPage().Command5));
    EXPECT_EQ(f->dataPage().Frame48[2].heightTwips(), folded);
    EXPECT_EQ(f->dataPage().Frame48[2].topTwips(), top);
    EXPECT_EQ(f->dataPage().Frame48[2].widthTwips(), f->dataPage().Frame48[0].widthTwips());
    EXPECT_EQ(f->dataPage().Text3[0].widthTwips(), wide);
    EXPECT_TRUE(f->dataPage().Text3[0].isHidden());

    // Each button opens its frame to a fixed multiple of the folded height: 400 twips would give
    // 1800 for 4.5 and 1120 for 2.8. The second press must restore the folded height exactly,
    // without a tolerance.
    for (const auto& [button, frame, factor] :
         {std::tuple{f->dataPage().Command11, &f->dataPage().Frame48[0], 4.5},
          std::tuple{f->dataPage().Command14, &f->dataPage().Frame24[5], 2.8}}) {
        ASSERT_TRUE(testsupport::pressInView(*button));
        EXPECT_NEAR(frame->heightTwips(), folded * factor, 15);
        ASSERT_TRUE(testsupport::pressInView(*button));
        EXPECT_EQ(frame->heightTwips(), folded);
    }
    // The second press on Command14 has folded the frame again, so its boxes must be hidden before
    // it is reopened.
    for (int i = 0; i <= 5; ++i) {
        EXPECT_TRUE(f->dataPage().Text12[i].isHidden()) << i;
    }
    ASSERT_TRUE(testsupport::pressInView(*f->dataPage().Command14));
    for (int i = 0; i <= 5; ++i) {
        // Every box gets a different number, so a key that lands in a neighbour shows up.
        EXPECT_TRUE(testsupport::typeInView(f->dataPage().Text12[i], QString::number(100 + i)))
            << i;
        EXPECT_EQ(f->dataPage().Text12[i].text(), QString::number(100 + i)) << i;
    }
}

// Enter into the folded blood-pressure frame opens it, so the keys land in a box that shows.
TEST_F(Form22TestDataFields, EnterIntoTheFoldedPressuresOpensThem) {
    // Both ways into the pressures are tried. The casts give the list one common pointer type,
    // which the loop needs to deduce it.
    for (QWidget* from : {static_cast<QWidget*>(&f->dataPage().Combo11[1]),
                          static_cast<QWidget*>(&f->dataPage().Text12[28])}) {
        // The first pass leaves the frame open; unless it is folded again, the second would prove
        // nothing.
        foldFrames();
        ASSERT_TRUE(f->dataPage().Text12[0].isHidden());
        from->setFocus();
        press(Qt::Key_Return);
        EXPECT_FALSE(folded(f->dataPage().Frame24[5]));
        EXPECT_TRUE(hasFocus(f->dataPage().Text12[0]));
        // Typed without setting the focus, so the digits arrive only if Enter itself brought the
        // focus here.
        type(QStringLiteral("120"));
        EXPECT_EQ(f->dataPage().Text12[0].text(), QStringLiteral("120"));
    }
}

TEST_F(Form22TestDataFields, TheCommentTidiesItsEndsOnEnter) {
    platform::TextBox& comment = f->dataPage().Text3[0];
    // The comment box is hidden until its frame is opened, and could not take the press that
    // follows.
    ASSERT_TRUE(testsupport::pressInView(*f->dataPage().Command5));
    ASSERT_TRUE(testsupport::pressInView(comment));
    EXPECT_EQ(comment.backColor(), kForm22FocusColour);
    comment.setText("  経過良好  ");
    press(Qt::Key_Return);
    // Only the start is compared, which shows the leading spaces gone and leaves open what Enter
    // puts behind the text. Unlike the other fields, the comment keeps the focus on Enter, and
    // with it the focus colour until another box is entered.
    EXPECT_TRUE(comment.text().startsWith(QStringLiteral("経過良好")));
    EXPECT_TRUE(hasFocus(comment));
    type("x");
    EXPECT_EQ(comment.backColor(), kForm22FocusColour);
    f->dataPage().Text9[0].setFocus();
    EXPECT_EQ(comment.backColor(), platform::syscolor::kWindowBackground);
}

}  // namespace
