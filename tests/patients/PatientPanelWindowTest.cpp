#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <QTimer>

#include "ComboPress.h"
#include "MainWindowSupport.h"
#include "NoticeAnswerer.h"
#include "PatientFileTestSupport.h"
#include "TestFolder.h"
#include "common/MS_Form3.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "common/ScreenModeState.h"
#include "patients/BirthFieldRules.h"
#include "patients/Form15.h"
#include "patients/Form9.h"
#include "platform/Beep.h"
#include "store/ShownTest.h"

using testsupport::NoticeAnswerer;

namespace {

using testsupport::hasFocus;

enum class PanelWindow { Registration, Change };

// Both windows shown on 10 April 2026, on the virtual clock, the program-wide sex, calendar and
// focus text set apart so that a window's own values can be told from them.
class PatientPanelWindow : public ::testing::TestWithParam<PanelWindow> {
protected:
    void SetUp() override {
        clock = &testsupport::useVirtualClock(QDateTime(QDate(2026, 4, 10), QTime(10, 0)));
        g_Screen_Mode = 1;
        g_Sex = 0;
        g_Birth_Era = 0;
        g_Focus_Text.clear();
        g_Patient_Search_Key = -1;
        if (registration()) {
            window = &Forms::Form9();
            panel = Forms::Form9().Frame7;
        } else {
            // The change window opens on a chosen test; this one's record holds nothing.
            patienttest::writeFile(patienttest::kData + QStringLiteral("TP-20260410090000.KPF"),
                                   QByteArray(store::kTestRecordLength, '\0'));
            g_Data_Folder = patienttest::kData;
            g_File_Patient_Name = QStringLiteral("TP");
            g_File_Key = 20260410090000.0;
            g_File_Base_Name.clear();
            window = &Forms::Form15();
            panel = Forms::Form15().Frame7;
        }
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    static bool registration() { return GetParam() == PanelWindow::Registration; }

    static QWidget* focused() { return QApplication::focusWidget(); }
    static void enter() { QTest::keyClick(focused(), Qt::Key_Return); }
    static void typeInto(QWidget& field, const QString& keys) {
        field.setFocus();
        QTest::keyClicks(focused(), keys);
    }
    // What an input method commits: Japanese comes this way, each character through the
    // field's key filter.
    static void commit(const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(focused(), &event);
    }
    static QStringList entries(const platform::ComboBox& box) {
        QStringList items;
        for (int i = 0; i < box.listCount(); ++i) {
            items << box.list(i);
        }
        return items;
    }

    platform::VirtualClock* clock = nullptr;
    platform::Form* window = nullptr;
    patients::PatientPanel* panel = nullptr;
    platform::BeepRecorder beeps;
};

TEST_P(PatientPanelWindow, LoadingFillsTheListsAndLeavesTheFieldsEmpty) {
    EXPECT_EQ(entries(panel->Combo1[1]).size(), 12);
    EXPECT_EQ(panel->Combo1[1].list(0), "1");
    EXPECT_EQ(entries(panel->Combo1[2]).size(), 31);
    EXPECT_EQ(entries(panel->Combo1[0]), patients::birth::loadedYearList(2026));
    const QStringList heights = entries(panel->Combo1[3]);
    EXPECT_EQ(heights.size(), 151);
    EXPECT_EQ(heights.front(), " 100.00");
    EXPECT_EQ(heights.back(), " 250.00");
    const QStringList weights = entries(panel->Combo1[4]);
    EXPECT_EQ(weights.size(), 131);
    EXPECT_EQ(weights.back(), " 150.00");
    EXPECT_EQ(entries(panel->Combo1[5]), patients::birth::eraNames());
    for (int i = 0; i <= 4; ++i) {
        EXPECT_EQ(panel->Combo1[i].text(), QString()) << i;
    }
    EXPECT_EQ(panel->Combo1[5].text(), registration() ? QString() : QStringLiteral("西暦"));
    EXPECT_TRUE(panel->SSOption2[0].value());
    EXPECT_EQ(panel->Frame1[7].caption(), registration() ? "生年月日" : "誕生日");
    EXPECT_EQ(panel->Text1 != nullptr, !registration());
}

// The shown test's patient stays as it is: the window's patient is its own.
TEST(PatientPanelLoad, TheRegistrationWindowStartsItsPatientEmpty) {
    g_Sex = 1;
    Test_Record.Patient_ID = QStringLiteral("OLD");
    Test_Record.Doctor = QStringLiteral("医師 三郎");
    Form9& form = Forms::Form9();
    EXPECT_EQ(Test_Record.Patient_ID, QStringLiteral("OLD"));
    EXPECT_EQ(Test_Record.Doctor, QStringLiteral("医師 三郎"));
    EXPECT_EQ(g_Sex, 1);
    EXPECT_EQ(form.Sex_Index, 0);
    EXPECT_EQ(form.Era_Index, 0);
    EXPECT_TRUE(form.Option7[0].value());
    EXPECT_FALSE(form.Text11[1].isEnabled());
}

// An era year at its length swallows any further key with two beeps; the ID swallows what is
// no letter, digit or blank; the name takes everything.
TEST_P(PatientPanelWindow, KeyFiltersSwallowWithABeep) {
    panel->Combo1[5].setFocus();
    panel->Combo1[5].setListIndex(2);
    ASSERT_EQ(panel->Combo1[0].text(), "64");
    // The field comes with its year selected; behind it, a key would make three characters.
    panel->Combo1[0].setFocus();
    QTest::keyClick(focused(), Qt::Key_End);
    for (const auto key : {Qt::Key_1, Qt::Key_Backspace}) {
        beeps.clear();
        QTest::keyClick(focused(), key);
        EXPECT_EQ(panel->Combo1[0].text(), "64") << key;
        EXPECT_EQ(beeps.count(), 2) << key;
    }

    beeps.clear();
    typeInto(panel->Text2[0], "a-b_c.d@e 1");
    EXPECT_EQ(panel->Text2[0].text(), "abcde 1");
    EXPECT_EQ(beeps.count(), 4);

    beeps.clear();
    typeInto(panel->Text2[1], "J.Smith-");
    commit(QStringLiteral("山田"));
    EXPECT_EQ(panel->Text2[1].text(), QStringLiteral("J.Smith-山田"));
    EXPECT_EQ(beeps.count(), 0);

    beeps.clear();
    typeInto(*panel->Text3, "7a.");
    EXPECT_EQ(panel->Text3->text(), "7");
    EXPECT_EQ(beeps.count(), 2);
}

// A tenth of a second after the last key the field is looked at as it then stands.
TEST_P(PatientPanelWindow, TheDeferredCheckRunsATenthOfASecondAfterTheLastKey) {
    panel->Combo1[1].setFocus();
    QTest::keyClick(focused(), '1');
    clock->advance(60);
    QTest::keyClick(focused(), '3');
    clock->advance(60);
    EXPECT_EQ(panel->Combo1[1].text(), "13");
    EXPECT_EQ(beeps.count(), 0);
    clock->advance(39);
    EXPECT_EQ(panel->Combo1[1].text(), "13");
    clock->advance(1);
    EXPECT_EQ(panel->Combo1[1].text(), QString());
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_TRUE(hasFocus(panel->Combo1[1]));
    EXPECT_EQ(panel->Pending_Check_Index, 1);

    // Leaving the emptied month beeps for it.
    panel->Combo1[3].setFocus();
    beeps.clear();
    QTest::keyClicks(focused(), "12.345");
    EXPECT_EQ(panel->Combo1[3].text(), "12.345");
    clock->advance(100);
    EXPECT_EQ(panel->Combo1[3].text(), "12.34");
    EXPECT_EQ(beeps.count(), 1);
}

// A year typed at a clinician's pace, a quarter of a second a key, is what the box keeps: the
// deferred check never acts on a year still being typed, after a calendar pick (whose latest year
// the keys replace), after the year was erased key by key, after Enter refused a year, or under
// the open year list.
TEST_P(PatientPanelWindow, AYearTypedAtAHumanPaceStaysAsTyped) {
    const auto typeSlowly = [this](const QString& keys) {
        for (const QChar key : keys) {
            QTest::keyClick(focused(), key.toLatin1());
            clock->advance(250);
        }
    };
    platform::ComboBox& year = panel->Combo1[0];

    testsupport::chooseInCombo(panel->Combo1[5], QStringLiteral("西暦"));
    enter();
    ASSERT_TRUE(hasFocus(year));
    ASSERT_EQ(year.text(), "2026");
    typeSlowly("1950");
    EXPECT_EQ(year.text(), "1950");
    enter();
    clock->advance(250);
    EXPECT_EQ(year.text(), "1950");
    EXPECT_TRUE(hasFocus(panel->Combo1[1]));

    // Erased with Backspace at the same pace: the emptied box beeps and shows "0", which the first
    // digit typed takes the place of.
    year.setFocus();
    QTest::keyClick(focused(), Qt::Key_End);
    beeps.clear();
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(focused(), Qt::Key_Backspace);
        clock->advance(250);
    }
    ASSERT_EQ(year.text(), "0");
    EXPECT_EQ(beeps.count(), 1);
    typeSlowly("1960");
    EXPECT_EQ(year.text(), "1960");
    enter();
    EXPECT_EQ(year.text(), "1960");

    // 1800 lies before the list's first year: Enter empties it and keeps the focus; nothing is
    // put into the emptied box afterwards, and the next year typed is taken whole.
    year.setFocus();
    typeSlowly("1800");
    enter();
    clock->advance(250);
    EXPECT_EQ(year.text(), QString());
    ASSERT_TRUE(hasFocus(year));
    typeSlowly("1950");
    enter();
    EXPECT_EQ(year.text(), "1950");

    // Emptied and the list opened at once: the box stays as the operator left it while the list
    // is open, and the year taken from it is the year kept.
    year.setFocus();
    beeps.clear();
    QTest::keyClick(focused(), Qt::Key_Backspace);
    ASSERT_EQ(year.text(), QString());
    testsupport::pressKey(Qt::Key_F4);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(year.view()->window()));
    clock->advance(250);
    EXPECT_EQ(year.text(), QString());
    EXPECT_EQ(beeps.count(), 0);
    QAbstractItemView& list = *year.view();
    const int wanted = year.findText(QStringLiteral("1950"));
    for (int step = 0; step <= year.listCount() && list.currentIndex().row() != wanted; ++step) {
        testsupport::pressKey(list.currentIndex().row() < wanted ? Qt::Key_Down : Qt::Key_Up);
    }
    testsupport::pressKey(Qt::Key_Return);
    EXPECT_EQ(year.text(), "1950");
}

TEST_P(PatientPanelWindow, EnterLeadsFromFieldToField) {
    typeInto(panel->Text2[0], "A1");
    enter();
    EXPECT_TRUE(hasFocus(panel->Text2[1]));
    commit(QStringLiteral("山田"));
    enter();
    EXPECT_TRUE(hasFocus(panel->Combo1[5]));
    beeps.clear();
    enter();
    EXPECT_TRUE(hasFocus(panel->Combo1[0]));
    EXPECT_EQ(beeps.count(), registration() ? 1 : 0) << "the registration calendar takes no key";

    const std::pair<const char*, int> dates[] = {{"1950", 1}, {"4", 2}, {"10", 3}};
    for (const auto& [typed, next] : dates) {
        QTest::keyClicks(focused(), typed);
        enter();
        EXPECT_TRUE(hasFocus(panel->Combo1[next])) << typed;
    }
    EXPECT_EQ(panel->Text3->text(), "76");
    QTest::keyClicks(focused(), "170");
    enter();
    EXPECT_TRUE(hasFocus(panel->Combo1[4]));
    EXPECT_EQ(panel->Combo1[3].text(), "170.00");
    QTest::keyClicks(focused(), "65");
    enter();
    EXPECT_EQ(panel->Label58->caption(), "22.4");
    if (registration()) {
        EXPECT_TRUE(hasFocus(*panel->Combo2));
    } else {
        EXPECT_TRUE(hasFocus(*panel->Text1));
        commit(QStringLiteral(" 検査前 "));
        enter();
        EXPECT_EQ(panel->Text1->text(), QStringLiteral("検査前"));
        EXPECT_TRUE(hasFocus(*panel->Combo2));
    }

    commit(QStringLiteral("内科 "));
    beeps.clear();
    enter();
    EXPECT_TRUE(hasFocus(*panel->Combo4));
    EXPECT_EQ(panel->Combo2->text(), QStringLiteral("内科"));
    EXPECT_EQ(beeps.count(), 1);
    beeps.clear();
    enter();
    EXPECT_TRUE(hasFocus(*panel->Combo3));
    EXPECT_EQ(beeps.count(), 1);
    beeps.clear();
    enter();
    EXPECT_TRUE(hasFocus(panel->Text2[0]));
    EXPECT_EQ(beeps.count(), 0);
    EXPECT_EQ(g_Focus_Text, "*");
}

TEST_P(PatientPanelWindow, ACalendarPickRefillsTheYearList) {
    panel->Combo1[1].setText("4");
    panel->Combo1[2].setText("10");
    panel->Text3->setText("76");
    panel->Combo1[5].setFocus();
    panel->Combo1[5].setListIndex(1);
    EXPECT_EQ(entries(panel->Combo1[0]), patients::birth::eraYearList(1, 2026));
    EXPECT_EQ(panel->Combo1[0].text(), "31");
    EXPECT_EQ(panel->Text3->text(), QString());
    EXPECT_EQ(panel->Combo1[1].text(), "4");
    EXPECT_EQ(panel->Combo1[2].text(), "10");

    panel->Combo1[5].setListIndex(0);
    const QStringList western = entries(panel->Combo1[0]);
    EXPECT_EQ(western.size(), 151);
    EXPECT_EQ(western.front(), "2026");
    EXPECT_EQ(panel->Combo1[0].text(), "2026");
    // A year picked from the new list is checked at once and gives the age.
    panel->Combo1[0].setFocus();
    beeps.clear();
    panel->Combo1[0].setListIndex(western.indexOf("1950"));
    EXPECT_EQ(panel->Text3->text(), "76");
    EXPECT_EQ(beeps.count(), 0);
}

// Both windows keep their calendar and sex to themselves, so the shown test keeps its own; the
// registration window hands its patient's sex on only when the patient is chosen for a test.
TEST_P(PatientPanelWindow, TheCalendarAndTheSexStayWithTheirWindow) {
    panel->Combo1[5].setFocus();
    panel->Combo1[5].setListIndex(2);
    QTest::mouseClick(&panel->SSOption2[1], Qt::LeftButton);
    EXPECT_TRUE(panel->SSOption2[1].value());
    EXPECT_FALSE(panel->SSOption2[0].value());
    EXPECT_EQ(panel->Era_Index, 2);
    EXPECT_EQ(g_Birth_Era, 0);
    if (registration()) {
        EXPECT_EQ(Forms::Form9().Era_Index, 2);
        EXPECT_EQ(Forms::Form9().Sex_Index, 1);
    } else {
        EXPECT_EQ(Forms::Form15().Sex_Index, 1);
    }
    EXPECT_EQ(g_Sex, 0);

    // A key on an option moves on without choosing.
    panel->SSOption2[0].setFocus();
    QTest::keyClick(focused(), Qt::Key_Space);
    EXPECT_TRUE(hasFocus(panel->SSOption2[1]));
    QTest::keyClick(focused(), 'a');
    EXPECT_TRUE(hasFocus(panel->Combo1[0]));
    EXPECT_TRUE(panel->SSOption2[1].value());
    EXPECT_EQ(panel->Sex_Index, 1);
}

// An ID or a name is no number: its points stay as typed, however many.
TEST_P(PatientPanelWindow, IdsAndNamesKeepTheirPoints) {
    typeInto(panel->Text2[1], "J.Smith");
    beeps.clear();
    enter();
    EXPECT_EQ(panel->Text2[1].text(), "J.Smith");
    EXPECT_TRUE(hasFocus(panel->Combo1[5]));
    panel->Text2[1].setText("1.2.3");
    panel->Text2[1].setFocus();
    panel->Text2[0].setText("A.123");
    panel->Text2[0].setFocus();
    EXPECT_EQ(panel->Text2[1].text(), "1.2.3");
    panel->Text2[1].setFocus();
    EXPECT_EQ(panel->Text2[0].text(), "A.123");
    EXPECT_EQ(beeps.count(), 0);
    // Enter refuses the point in an ID and still moves on.
    panel->Text2[0].setFocus();
    enter();
    EXPECT_EQ(panel->Text2[0].text(), QString());
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_TRUE(hasFocus(panel->Text2[1]));
}

// What code page 932 cannot hold is refused with a beep, whether typed or pasted.
TEST_P(PatientPanelWindow, CharactersTheRecordCannotHoldAreRefused) {
    panel->Text2[1].setFocus();
    commit(QStringLiteral("山\U0001F600田"));
    EXPECT_EQ(panel->Text2[1].text(), QStringLiteral("山田"));
    EXPECT_EQ(beeps.count(), 1);

    panel->Combo2->setFocus();
    panel->Combo2->setText(QStringLiteral("内科\U00020BB7"));
    beeps.clear();
    enter();
    EXPECT_EQ(panel->Combo2->text(), QStringLiteral("内科"));
    EXPECT_EQ(beeps.count(), 2) << "the refusal and the move's own beep";
}

TEST_P(PatientPanelWindow, APickTakesTheEntryWithoutItsBlank) {
    panel->Combo1[3].setFocus();
    panel->Combo1[3].setListIndex(70);
    EXPECT_EQ(panel->Combo1[3].text(), "170.00");
    EXPECT_EQ(panel->Combo1[3].backColor(), platform::syscolor::kWindowBackground);
    panel->Combo1[4].setFocus();
    panel->Combo1[4].setListIndex(45);
    EXPECT_EQ(panel->Combo1[4].text(), "65.00");
    EXPECT_EQ(panel->Label58->caption(), "22.4");
    EXPECT_EQ(beeps.count(), 0);

    // A second point is refused on leaving and the focus stays; the BMI stays as it was.
    panel->Combo1[3].setFocus();
    panel->Combo1[3].setText("1.7.0");
    panel->Combo2->setFocus();
    EXPECT_EQ(panel->Combo1[3].text(), QString());
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_TRUE(hasFocus(panel->Combo1[3]));
    EXPECT_EQ(panel->Label58->caption(), "22.4");
}

// Enter and then the leave of the field each check the date; the change window's Enter warns
// with its own line.
TEST_P(PatientPanelWindow, ABirthDateStillToComeIsWarnedAbout) {
    panel->Combo1[5].setText(QStringLiteral("西暦"));
    panel->Combo1[0].setText("2026");
    panel->Combo1[1].setText("5");
    NoticeAnswerer answerer;
    typeInto(panel->Combo1[2], "1");
    enter();
    const QString common = QStringLiteral("【  　生年月日の設定に間違いがあります。　　】 ");
    const QString variant = QStringLiteral("【  　生年月日の設定に間違いがあります。 　】 ");
    EXPECT_EQ(answerer.lines, QStringList({registration() ? common : variant, common}));
    EXPECT_EQ(answerer.captions.value(0), QStringLiteral(" 生年月日"));
    EXPECT_EQ(panel->Combo1[2].text(), "1");
    EXPECT_EQ(panel->Text3->text(), QString());
}

// Tab takes the order of the window's design: the change window has the age after the day and
// its comment after the weight; the sex options come just before the department.
TEST_P(PatientPanelWindow, TabFollowsEachWindowsOrder) {
    const std::pair<QWidget*, QWidget*> steps[] = {
        {&panel->Combo1[2],
         registration() ? static_cast<QWidget*>(&panel->Combo1[3]) : panel->Text3},
        {&panel->Combo1[4],
         registration() ? static_cast<QWidget*>(&panel->SSOption2[0]) : panel->Text1},
        {&panel->SSOption2[1], panel->Combo2},
        {panel->Combo2, panel->Combo4},
        {panel->Combo4, panel->Combo3},
    };
    for (const auto& [from, to] : steps) {
        from->setFocus();
        QTest::keyClick(focused(), Qt::Key_Tab);
        EXPECT_TRUE(hasFocus(*to)) << from->metaObject()->className();
    }
}

// Escape leaves the window by its own "閉じる": hidden, and loaded with what it holds.
TEST_P(PatientPanelWindow, EscapeClosesTheWindowFromAnyField) {
    panel->Combo1[0].setFocus();
    QTest::keyClick(focused(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->isReleased());
}

INSTANTIATE_TEST_SUITE_P(BothWindows, PatientPanelWindow,
                         ::testing::Values(PanelWindow::Registration, PanelWindow::Change),
                         [](const auto& info) {
                             return info.param == PanelWindow::Registration ? "Form9" : "Form15";
                         });

}  // namespace
