#include "Form22FieldsFixture.h"
#include "common/MainWindowGlobals.h"
#include "common/SettingsGlobals.h"
#include "platform/Colors.h"
#include "platform/MsgBox.h"
#include "store/Cp932.h"
#include "store/ShownTest.h"

namespace {

using testsupport::kForm22FocusColour;

class Form22PatientFields : public testsupport::Form22Fields {
protected:
    platform::TextBox& box(int i) { return f->dataPage().Text2[i]; }
};

TEST_F(Form22PatientFields, EnterWalksThePatientChain) {
    const struct {
        int box;
        const char* typed;
        const char* next;
    } cases[] = {
        {0, "P-001", "name"}, {1, "Yamada", "sex 0"}, {2, "1950", "month"}, {3, "4", "day"},
        {4, "10", "height"},  {5, "123", "ID"},       {7, "170", "weight"}, {8, "65", "department"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        enterIn(box(c.box), QString::fromUtf8(c.typed));
        const std::map<std::string, QWidget*> targets{
            {"name", &box(1)},   {"sex 0", &f->dataPage().SSOption2[0]},
            {"month", &box(3)},  {"day", &box(4)},
            {"height", &box(7)}, {"ID", &box(0)},
            {"weight", &box(8)}, {"department", f->dataPage().Combo1},
        };
        EXPECT_TRUE(hasFocus(*targets.at(c.next)));
        EXPECT_EQ(box(c.box).backColor(), platform::syscolor::kWindowBackground);
    }

    // Enter on a sex option goes to the chosen era (which starts the date afresh), and from
    // there to the year.
    g_Birth_Era = 2;
    f->dataPage().SSOption2[1].setFocus();
    EXPECT_EQ(f->dataPage().SSOption2[1].foreColor(), 0x8080FFu);
    EXPECT_EQ(f->dataPage().SSOption2[0].foreColor(), platform::syscolor::kButtonText);
    press(Qt::Key_Return);
    EXPECT_TRUE(hasFocus(f->dataPage().SSOption1[2]));
    EXPECT_EQ(box(2).text(), "");
    EXPECT_EQ(f->dataPage().Text8->text(), "");
    press(Qt::Key_Return);
    EXPECT_TRUE(hasFocus(box(2)));
    EXPECT_EQ(box(2).backColor(), kForm22FocusColour);

    // The age box hands on to the height (Enter, PageDown) or back to the day (PageUp).
    for (const auto& [key, target] : {std::pair{Qt::Key_Return, 7}, std::pair{Qt::Key_PageDown, 7},
                                      std::pair{Qt::Key_PageUp, 4}}) {
        f->dataPage().Text8->setFocus();
        press(key);
        EXPECT_TRUE(hasFocus(box(target))) << key;
    }
}

TEST_F(Form22PatientFields, EachBoxFiltersWhatIsTyped) {
    const struct {
        int box;  // -1 the age box
        const char* typed;
        const char* kept;
        int beeps;
    } cases[] = {
        {0, "A-1.x", "A-1.x", 0},   {1, "J.Smith", "J.Smith", 0}, {2, "19a5.0", "1950", 2},
        {3, "1x2", "12", 1},        {4, "3-1", "31", 1},          {5, "12-34", "1234", 1},
        {7, "1a7.0.5", "17.05", 2}, {8, "65kg", "65", 2},         {-1, "7 0.", "70", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        platform::TextBox& target = c.box < 0 ? *f->dataPage().Text8 : box(c.box);
        target.setFocus();
        // Leaving the day box has worked out the age.
        target.setText(QString());
        beeps.clear();
        type(QString::fromUtf8(c.typed));
        EXPECT_EQ(target.text(), QString::fromUtf8(c.kept));
        EXPECT_EQ(beeps.count(), c.beeps);
    }
    // The order number is shown as loaded and takes no typing.
    EXPECT_FALSE(box(6).isEnabled());
    EXPECT_EQ(box(6).backColor(), platform::syscolor::kButtonFace);
}

TEST_F(Form22PatientFields, TheYearTakesFourDigitsOrTwoByTheCalendar) {
    box(2).setFocus();
    type("195012");
    EXPECT_EQ(box(2).text(), "1950");
    box(2).setText(QString());
    g_Birth_Era = 1;
    type("251");
    EXPECT_EQ(box(2).text(), "25");
    box(4).setFocus();
    type("123");
    EXPECT_EQ(box(4).text(), "12");
}

// Number boxes keep two decimals and refuse a second point, on Enter and on leaving; an ID or
// a name is text and stays as typed, as in the main window's panel.
TEST_F(Form22PatientFields, TheDecimalRule) {
    box(8).setText(" 65.456 ");
    box(8).setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(box(8).text(), "65.45");
    EXPECT_TRUE(hasFocus(*f->dataPage().Combo1));

    box(7).setFocus();
    box(7).setText("170.456");
    box(0).setFocus();
    EXPECT_EQ(box(7).text(), "170.45");

    for (const bool byEnter : {true, false}) {
        SCOPED_TRACE(byEnter);
        box(7).setFocus();
        box(7).setText("1.2.3");
        beeps.clear();
        if (byEnter) {
            press(Qt::Key_Return);
        } else {
            box(0).setFocus();
        }
        EXPECT_EQ(box(7).text(), "");
        EXPECT_TRUE(hasFocus(box(7)));
        EXPECT_GE(beeps.count(), 1);
    }

    enterIn(box(0), "1.2.3");
    EXPECT_EQ(box(0).text(), "1.2.3");
    EXPECT_TRUE(hasFocus(box(1)));
}

// Year ranges by calendar on Enter: a passing year moves on, a refused one is emptied with a
// beep and keeps the focus. 平成 ended with its year 31, whatever the current year.
TEST_F(Form22PatientFields, BirthYearByCalendar) {
    const struct {
        int era;
        int year;
        bool passes;
    } cases[] = {
        {0, 2026 - 150, true}, {0, 2026, true}, {0, 2026 - 151, false}, {0, 2027, false},
        {0, 0, false},         {1, 31, true},   {1, 32, false},         {1, 2026 - 1988, false},
        {2, 64, true},         {2, 65, false},  {3, 15, true},          {3, 16, false},
        {4, 45, true},         {4, 46, false},  {2, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.era) + " " + std::to_string(c.year));
        g_Birth_Era = c.era;
        box(2).setText(QString());
        enterIn(box(2), QString::number(c.year));
        EXPECT_EQ(hasFocus(box(3)), c.passes);
        EXPECT_EQ(box(2).text(), c.passes ? QString::number(c.year) : QString());
        // Passing with the month still empty empties the age with a beep.
        EXPECT_EQ(beeps.count(), 1);
    }
}

// Month and day by their ranges, and then by the date as a whole: no day 31 in a month of 30
// days, no 29 February outside a leap year.
TEST_F(Form22PatientFields, MonthAndDayMustNameADayThatWas) {
    const struct {
        const char* year;
        const char* month;
        const char* day;
        int box;
        bool passes;
    } cases[] = {
        {"1950", "0", "", 3, false},   {"1950", "13", "", 3, false},
        {"1950", "12", "", 3, true},   {"1950", "12", "32", 4, false},
        {"1950", "12", "0", 4, false}, {"1950", "12", "31", 4, true},
        {"1950", "4", "31", 4, false}, {"1950", "2", "29", 4, false},
        {"1952", "2", "29", 4, true},  {"1950", "1", "31", 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.month) + "/" + c.day);
        box(2).setText(QString::fromUtf8(c.year));
        box(3).setText(c.box == 3 ? QString() : QString::fromUtf8(c.month));
        box(4).setText(QString());
        enterIn(box(c.box), QString::fromUtf8(c.box == 3 ? c.month : c.day));
        EXPECT_EQ(hasFocus(box(c.box)), !c.passes);
        EXPECT_EQ(box(c.box).text().isEmpty(), !c.passes);
    }
}

TEST_F(Form22PatientFields, TheAgeCountsFromTodayAndIsNeverNegative) {
    platform::VirtualClock& clock =
        testsupport::useVirtualClock(QDateTime(QDate(2024, 5, 9), QTime(9, 0)));
    box(2).setText("1950");
    box(3).setText("5");
    enterIn(box(4), "10");
    EXPECT_EQ(f->dataPage().Text8->text(), "73");
    clock.setNow(QDateTime(QDate(2024, 5, 10), QTime(9, 0)));
    box(4).setText(QString());
    enterIn(box(4), "10");
    EXPECT_EQ(f->dataPage().Text8->text(), "74");

    // 平成 8 is 1996; 昭和 25 is 1950.
    g_Birth_Era = 1;
    box(2).setText(QString());
    enterIn(box(2), "8");
    EXPECT_EQ(f->dataPage().Text8->text(), "28");
    g_Birth_Era = 2;
    box(2).setText(QString());
    enterIn(box(2), "25");
    EXPECT_EQ(f->dataPage().Text8->text(), "74");

    // A birthday later this year would be -1: the age stays empty, with a beep.
    g_Birth_Era = 0;
    box(2).setText("2024");
    box(3).setText("5");
    box(4).setText(QString());
    enterIn(box(4), "11");
    EXPECT_EQ(f->dataPage().Text8->text(), "");
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_TRUE(hasFocus(box(7)));
}

TEST_F(Form22PatientFields, AnEmptyDatePartEmptiesTheAgeAndLeavesTheReference) {
    f->dataPage().Label40[2].setCaption("562.3");
    f->dataPage().Text8->setText("70");
    enterIn(box(2), "1950");
    EXPECT_TRUE(hasFocus(box(3)));
    EXPECT_EQ(f->dataPage().Text8->text(), "");
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(f->dataPage().Label40[2].caption(), "562.3");
}

TEST_F(Form22PatientFields, LeavingADateBoxChecksWithoutTakingTheFocusBack) {
    box(2).setText("1950");
    box(4).setText("9");
    box(3).setFocus();
    type("13");
    beeps.clear();
    box(0).setFocus();
    EXPECT_EQ(box(3).text(), "");
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_TRUE(hasFocus(box(0)));

    box(3).setFocus();
    type("4");
    box(0).setFocus();
    EXPECT_EQ(f->dataPage().Text8->text(), "76");
}

TEST_F(Form22PatientFields, BmiFollowsHeightAndWeight) {
    const struct {
        const char* height;
        const char* weight;
        const char* bmi;
    } cases[] = {{"170", "60", "20.7"}, {"170", "0", ""}, {"", "60", ""}, {"180", "30", "9.25"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.height) + " " + c.weight);
        f->dataPage().Label58->setCaption("x");
        box(7).setText(QString::fromUtf8(c.height));
        box(8).setText(QString());
        enterIn(box(8), QString::fromUtf8(c.weight));
        EXPECT_EQ(f->dataPage().Label58->caption(), QString::fromUtf8(c.bmi));
    }
}

TEST_F(Form22PatientFields, EraAndSexOptions) {
    box(2).setText("1950");
    box(3).setText("4");
    box(4).setText("10");
    f->dataPage().Text8->setText("76");
    g_Birth_Era = 2;
    // Arriving at the era already chosen also starts the date afresh.
    f->dataPage().SSOption1[2].setFocus();
    EXPECT_EQ(g_Birth_Era, 2);
    for (const int i : {2, 3, 4}) {
        EXPECT_EQ(box(i).text(), "") << i;
    }
    EXPECT_EQ(f->dataPage().Text8->text(), "");
    f->dataPage().SSOption1[4].setFocus();
    EXPECT_EQ(g_Birth_Era, 4);
    // Selecting from code leaves the calendar alone.
    f->dataPage().SSOption1[1].setValue(true);
    EXPECT_EQ(g_Birth_Era, 4);

    g_Sex_Set_By_Code = 1;
    f->dataPage().SSOption2[1].setValue(true);
    EXPECT_EQ(g_Sex, 0);
    EXPECT_EQ(g_Sex_Set_By_Code, 0);
    f->dataPage().SSOption2[0].setValue(true);
    f->dataPage().SSOption2[1].setValue(true);
    EXPECT_EQ(g_Sex, 1);
}

TEST_F(Form22PatientFields, AClickNamesTheSearchKeyAndFocusTrims) {
    box(1).setText("  山田 太郎 ");
    QTest::mouseClick(box(1).focusProxy(), Qt::LeftButton);
    EXPECT_EQ(g_Patient_Search_Key, 1);
    EXPECT_EQ(box(1).text(), "山田 太郎");
    EXPECT_EQ(box(1).backColor(), kForm22FocusColour);
}

// Without an input method to ask, the name is held to its record field's 24 bytes.
TEST_F(Form22PatientFields, TheNameKeepsToItsRecordField) {
    box(1).setFocus();
    type(QString(30, u'a'));
    EXPECT_EQ(box(1).text(), QString(24, u'a'));
    box(1).setText(QString());
    box(1).setFocus();
    commit(QString(13, u'山'));
    EXPECT_EQ(box(1).text(), QString(12, u'山'));
    EXPECT_EQ(store::cp932::byteLength(box(1).text()), 24);
}

// Height, weight, age, sex and distance feed the reference walking distance; Enter in the
// distance box warns once when the patient data it needs are missing.
TEST_F(Form22PatientFields, TheReferenceDistanceFollowsThePatient) {
    g_Show_Ref_Distance = 1;
    f->Shown_Record().Ref_Distance_Formula = 0;
    f->dataPage().SSOption2[0].setValue(true);
    f->dataPage().Text9[3].setText("450");
    f->dataPage().Text8->setText("60");
    box(7).setText("170");
    enterIn(box(8), "65");
    EXPECT_EQ(f->dataPage().Label40[2].caption(), "562.3");
    EXPECT_EQ(f->dataPage().Label40[3].caption(), "80.0");

    f->dataPage().Text8->setText(QString());
    platform::MsgBoxResponder answers(platform::vbOK);
    enterIn(f->dataPage().Text9[3], QString());
    EXPECT_EQ(f->dataPage().Label40[2].caption(), "");
    ASSERT_EQ(answers.requests().size(), 1u);
    EXPECT_EQ(answers.requests()[0].title, QStringLiteral("歩行基準距離"));
    EXPECT_EQ(answers.requests()[0].buttons, platform::vbExclamation);
    EXPECT_EQ(g_Distance_Entered, 0);
}

// The loading chooses "男性" from code; with no patient yet it leaves the reference alone, also
// when an Enter in the main window's distance box has left its request behind.
TEST_F(Form22PatientFields, LoadingChoosesMaleWithoutAskingForTheReference) {
    f->unload();
    g_Sex = 1;
    g_Distance_Entered = 1;
    g_Show_Ref_Distance = 1;
    platform::MsgBoxResponder answers(platform::vbOK);
    f = &Forms::Form22();
    EXPECT_EQ(g_Sex, 0);
    EXPECT_TRUE(answers.requests().empty());
    EXPECT_EQ(g_Distance_Entered, 1);
}

}  // namespace
