#include <QString>

#include "ScreenPress.h"
#include "form5FrameFixture.h"
#include "form5Shown.h"
#include "patients/PatientGlobals.h"
#include "platform/Beep.h"

using rtframe::Form5Test;

namespace {

class Form5PatientFields : public Form5Test {
protected:
    void SetUp() override {
        Form5Test::SetUp();
        // The maximum display fits the test screen; the patient area opens with the window.
        g_RT_Screen_Size = 0;
        reopen();
    }
    void reopen() {
        w = &fresh();
        rtshown::show(*w);
    }
    // A newly opened window with a whole birth date, so an accepted date field shows the age.
    void reopenWithBirthDate() {
        reopen();
        w->Text2[2].setText(QStringLiteral("1950"));
        w->Text2[3].setText(QStringLiteral("1"));
        w->Text2[4].setText(QStringLiteral("15"));
    }
    // Enter in field `index` holding `text`, pressed by the clinician in the shown field.
    void enter(int index, const QString& text) {
        w->Text2[index].setText(text);
        ASSERT_TRUE(testsupport::click(w->Text2[index]));
        testsupport::pressKey(Qt::Key_Return);
    }
    form5* w = nullptr;
};

}  // namespace

TEST_F(Form5PatientFields, EnterConfirmsEachFieldByItsRule) {
    const struct {
        int index;
        const char* typed;
        const char* kept;
        int beeps;
        const char* accepted;  // a value the field takes, for the beeps of the key itself
    } cases[] = {
        {8, "1.2.3", "", 1, "60"},             // a second "." empties a number field
        {8, "1.23.4", "1.23", 0, "60"},        // cut to two decimals first, then accepted
        {7, " 170.456 ", "170.45", 0, "170"},  // trimmed, cut without rounding
        {1, "J.Smith", "J.Smith", 0, "A"},     // a name keeps its text
        {0, "A.1.2", "A.1.2", 0, "A"},         // so does an ID
        // Month out of range: the day box, which the focus passed through, stays quiet as the
        // focus comes back.
        {3, "13", "", 1, "1"},
        {4, "0", "", 1, "15"},  // day out of range
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The box's key filter and the checks of the fields the focus passes may sound too: an
        // Enter on an accepted value in the same box tells what they add, apart from a refusal.
        reopenWithBirthDate();
        platform::BeepRecorder beeps;
        enter(c.index, QString::fromUtf8(c.accepted));
        const int keyBeeps = beeps.count();
        reopenWithBirthDate();
        beeps.clear();
        enter(c.index, QString::fromUtf8(c.typed));
        EXPECT_EQ(w->Text2[c.index].text(), QString::fromUtf8(c.kept));
        EXPECT_EQ(beeps.count() - keyBeeps, c.beeps);
    }
}

// A refused month takes the focus back from the day box it passed to: one beep, and the day
// keeps what was typed in it.
TEST_F(Form5PatientFields, RefusedMonthLeavesTheDayAsItWas) {
    reopenWithBirthDate();
    platform::BeepRecorder beeps;
    enter(3, QStringLiteral("13"));
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_TRUE(w->Text2[3].text().isEmpty());
    EXPECT_TRUE(w->Text2[3].hasFocus());
    EXPECT_EQ(w->Text2[4].text(), QStringLiteral("15"));
}

TEST_F(Form5PatientFields, BirthYearLimitsFollowTheEra) {
    // The fixture's clock stands in 2024; 平成 ended with its year 31.
    const struct {
        int era;
        const char* year;
        bool kept;
    } cases[] = {
        {0, "1874", true}, {0, "1873", false}, {0, "2025", false}, {1, "31", true},
        {1, "32", false},  {2, "64", true},    {2, "65", false},   {3, "15", true},
        {3, "16", false},  {4, "45", true},    {4, "46", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.era << " " << c.year);
        w->m_Birth_Era = c.era;
        enter(2, QString::fromUtf8(c.year));
        EXPECT_EQ(!w->Text2[2].text().isEmpty(), c.kept);
    }
}

TEST_F(Form5PatientFields, AgeCountsTheBirthdayAndNeverGoesNegative) {
    // Today is 2024/01/15.
    const struct {
        const char *year, *month, *day, *age;
    } cases[] = {
        {"1950", "1", "15", "74"},
        {"1950", "1", "16", "73"},
        {"2023", "12", "31", "0"},
        {"2024", "3", "1", ""},  // not born yet: no age rather than -1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        w->m_Birth_Era = 0;
        w->Text3->setText(QStringLiteral("x"));
        w->Text2[2].setText(QString::fromUtf8(c.year));
        w->Text2[3].setText(QString::fromUtf8(c.month));
        enter(4, QString::fromUtf8(c.day));
        EXPECT_EQ(w->Text3->text(), QString::fromUtf8(c.age));
    }
}

TEST_F(Form5PatientFields, BmiFromHeightAndWeight) {
    const struct {
        const char *height, *weight, *bmi;
    } cases[] = {
        {"170", "60", "20.7"},
        {"165", "60", "22.0"},
        {"0", "60", ""},
        {"100", "105.5", "105."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        w->Text2[7].setText(QString::fromUtf8(c.height));
        enter(8, QString::fromUtf8(c.weight));
        EXPECT_EQ(w->Label58->caption(), QString::fromUtf8(c.bmi));
    }
}

TEST_F(Form5PatientFields, KeyFiltersBeepOnRefusedCharacters) {
    const struct {
        int index;
        const char* text;
        char key;
        bool passes;
    } cases[] = {
        {2, "", '5', true},    {2, "", 'a', false},  {3, "", '\b', true}, {8, "60", '.', true},
        {8, "6.", '.', false}, {7, "", '\r', false}, {1, "", 'a', true},  {0, "", '.', true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " " << int(c.key));
        w->Text2[c.index].setText(QString::fromUtf8(c.text));
        platform::BeepRecorder beeps;
        int key = c.key;
        w->Text2_KeyPress(c.index, key);
        EXPECT_EQ(key != 0, c.passes);
        EXPECT_EQ(beeps.count(), c.passes ? 0 : 1);
    }
}

TEST_F(Form5PatientFields, IdAndNameKeepAllThatTheRecordHolds) {
    const QString id24 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWX");
    w->Text2[0].setText(id24);
    EXPECT_EQ(w->Text2[0].text(), id24);
    w->Text2[0].setText(id24 + QStringLiteral("Y"));
    EXPECT_EQ(w->Text2[0].text(), id24);
    const QString name12 = QStringLiteral("あいうえおかきくけこさし");
    w->Text2[1].setText(name12 + QStringLiteral("す"));
    EXPECT_EQ(w->Text2[1].text(), name12);
}

TEST_F(Form5PatientFields, NewNameDetachesAPreRegisteredPatient) {
    g_RT_Patient_File = QStringLiteral("ABC-20240110090000");
    w->m_Chosen_Patient_File = g_RT_Patient_File;
    w->Label7->setCaption(QStringLiteral("検査前登録File"));
    w->Text2[0].setText(QStringLiteral("007"));
    w->Text2[8].setText(QStringLiteral("60"));
    w->m_Sex = 1;
    w->m_Pre_Rest_Min = 2;

    enter(1, QStringLiteral("ABC"));
    EXPECT_EQ(g_RT_Patient_File, QStringLiteral("ABC-20240110090000"));
    EXPECT_EQ(w->Text2[0].text(), QStringLiteral("007"));

    enter(1, QStringLiteral("ABD"));
    EXPECT_TRUE(g_RT_Patient_File.isEmpty());
    EXPECT_TRUE(w->m_Chosen_Patient_File.isEmpty());
    EXPECT_TRUE(w->Label7->caption().isEmpty());
    EXPECT_TRUE(w->Text2[0].text().isEmpty());
    EXPECT_TRUE(w->Text2[8].text().isEmpty());
    EXPECT_EQ(w->Text2[1].text(), QStringLiteral("ABD"));
    EXPECT_EQ(w->m_Sex, 1);
    EXPECT_EQ(w->m_Pre_Rest_Min, 3);
}

TEST_F(Form5PatientFields, SameNameWithADashKeepsTheChosenFile) {
    g_RT_Patient_File = QStringLiteral("A-B-20240110090000");
    w->Label7->setCaption(QStringLiteral("検査前登録File"));
    enter(1, QStringLiteral("A-B"));
    EXPECT_EQ(g_RT_Patient_File, QStringLiteral("A-B-20240110090000"));
}

TEST_F(Form5PatientFields, NewNameOfAMeasuredPatientOnlyForgetsTheFile) {
    g_RT_Patient_File = QStringLiteral("ABC-20240110090000");
    w->Label7->setCaption(QString());
    w->Text2[0].setText(QStringLiteral("007"));
    enter(1, QStringLiteral("ABD"));
    EXPECT_TRUE(g_RT_Patient_File.isEmpty());
    EXPECT_EQ(w->Text2[0].text(), QStringLiteral("007"));
}
