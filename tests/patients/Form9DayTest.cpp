#include <gtest/gtest.h>

#include "ComboPress.h"
#include "HistoryFolder.h"
#include "PatientWindowSupport.h"
#include "ScreenPress.h"
#include "common/ListFileCaption.h"
#include "mainwindow/HistoryPage.h"
#include "store/TestRecord.h"

// Several patients registered one after the other in one program run, as a clinic's day goes:
// each registration stores what the window shows, whatever the patient before was.
namespace {

using namespace patienttest;

class PatientRegistrationDay : public PatientWindowTest {
protected:
    // The name typed and confirmed, then the registration pressed and agreed to.
    static void typeName(Form9& form, const QString& name) {
        ASSERT_TRUE(testsupport::typeInto(form.Text2[1], name));
        testsupport::pressKey(Qt::Key_Return);
    }
    static void pressRegister(Form9& form) {
        BoxAnswerer answers({1});
        ASSERT_TRUE(testsupport::click(form.SSCommand4[0]));
        ASSERT_EQ(answers.captions(), QStringList{" 検査前患者登録"});
        // An answered box may leave the window inactive; the clinician's next click takes it
        // back.
        if (!form.isActiveWindow()) {
            form.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        }
    }
    // A woman born in 昭和 45, her sex and calendar pressed on the panel.
    static void registerWoman(Form9& form, const QString& name) {
        typeName(form, name);
        ASSERT_TRUE(testsupport::click(form.SSOption2[1]));
        testsupport::chooseInCombo(form.Combo1[5], QStringLiteral("昭和"));
        testsupport::chooseInCombo(form.Combo1[0], QStringLiteral("45"));
        pressRegister(form);
    }
    static store::Test_Record registered(const QString& name) {
        for (const QString& file : dataFiles()) {
            if (file.startsWith(name + u'-')) {
                return readRecord(file.chopped(4));
            }
        }
        ADD_FAILURE() << "no file of " << name.toStdString();
        return {};
    }
    // The sex and the calendar as the window shows them, in the record's numbers.
    static int shownSex(Form9& form) { return form.SSOption2[1].value() ? 1 : 0; }
    static int shownEra(Form9& form) {
        const std::pair<const char*, int> calendars[] = {{"", 0},     {"西暦", 0}, {"平成", 1},
                                                         {"昭和", 2}, {"大正", 3}, {"明治", 4}};
        for (const auto& [caption, era] : calendars) {
            if (form.Combo1[5].text() == QString::fromUtf8(caption)) {
                return era;
            }
        }
        ADD_FAILURE() << "calendar " << form.Combo1[5].text().toStdString();
        return -1;
    }
    // What the window shows and keeps for the next registration.
    static QStringList windowState(Form9& form) {
        QStringList s;
        for (int i = 0; i <= 1; ++i) {
            s << form.Text2[i].text();
        }
        for (int i = 0; i <= 5; ++i) {
            s << form.Combo1[i].text();
        }
        s << QString::number(form.Combo1[0].listCount()) << form.Combo1[0].list(0);
        s << form.Text3->text() << form.Label58->caption() << form.Combo2->text()
          << form.Combo3->text() << form.Combo4->text() << form.Text11[1].text();
        for (int i = 0; i <= 1; ++i) {
            s << QString::number(form.SSOption2[i].value())
              << QString::number(form.Option7[i].value());
        }
        s << form.SSPanel5->caption() << form.Label47[0].caption() << form.Chosen_File
          << QString::number(form.Sex_Index) << QString::number(form.Era_Index)
          << QString::number(form.SSCommand4[0].enabled());
        return s;
    }
    // Escape from the ID box; the window system then gives the activation back to the window
    // below (the main window, shown for that moment where the test keeps it off the screen).
    void closeByEscape(Form9& form) {
        ASSERT_TRUE(testsupport::click(form.Text2[0]));
        testsupport::pressKey(Qt::Key_Escape);
        ASSERT_FALSE(form.isVisible());
        const bool shown = main->isVisible();
        main->show();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        if (!shown) {
            main->hide();
        }
    }
};

// After a woman of 昭和, the next patient registered without a press on the sex or the calendar
// is stored as the window shows them, right away and after the window was closed and opened.
TEST_F(PatientRegistrationDay, TheNextPatientStoresTheSexAndCalendarTheWindowShows) {
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "reopened" : "right after");
        const QString woman = reopened ? QStringLiteral("HANAKO") : QStringLiteral("YOSHIKO");
        const QString next = reopened ? QStringLiteral("TARO") : QStringLiteral("JIRO");
        Form9& form = openRegistration();
        registerWoman(form, woman);
        EXPECT_EQ(registered(woman).Sex, 1);
        EXPECT_EQ(registered(woman).Birth_Era, 2);
        if (reopened) {
            closeByEscape(form);
            openRegistration();
        }
        typeName(form, next);
        pressRegister(form);
        const store::Test_Record r = registered(next);
        EXPECT_EQ(r.Sex, shownSex(form));
        EXPECT_EQ(r.Birth_Era, shownEra(form));
        // An emptied panel shows the sex and calendar of a new one.
        EXPECT_TRUE(form.SSOption2[0].value());
        EXPECT_EQ(form.Combo1[5].text(), QString());
        closeByEscape(form);
    }
}

// Closing with Escape and opening again gives the window of a first opening: no chosen file, its
// kind, sex, calendar or BMI stays.
TEST_F(PatientRegistrationDay, AReopenedWindowComesUpAsAFreshOne) {
    store::Test_Record r = patientRecord("P1", "佐藤", "yyyy/mm/dd", 20260401090000.0);
    r.Sex = 1;
    r.Birth_Era = 2;
    r.Birth_Year = QStringLiteral("30");
    r.Height = QStringLiteral("160.00");
    r.Weight = QStringLiteral("58.00");
    writePatientFile(QStringLiteral("佐藤-20260401090000"), r);
    Form9& form = openRegistration();
    const QStringList fresh = windowState(form);
    pressRow(form, 1);
    ASSERT_TRUE(form.SSOption2[1].value());
    ASSERT_EQ(form.Combo1[5].text(), QStringLiteral("昭和"));
    ASSERT_FALSE(form.Label58->caption().isEmpty());
    closeByEscape(form);
    openRegistration();
    EXPECT_EQ(windowState(form), fresh);
}

// A registration while the main window shows a stored test leaves that test's record as it was,
// and the caption naming the test's list row follows it to the row the new file pushed it to.
TEST_F(PatientRegistrationDay, ARegistrationLeavesTheShownTestAndNamesItsRow) {
    testsupport::writeHistoryTest({QStringLiteral("OLD"), QStringLiteral("20260401090000")});
    Form2& f = testsupport::historyWindow();
    testsupport::openListedTest(f, 1);
    ASSERT_EQ(f.Label59[7].caption(), mainwindow::listFileCaption(1, QStringLiteral("OLD")));
    const QByteArray shown = store::encodeTestRecord(Test_Record);
    ASSERT_EQ(store::trimBlanks(Test_Record.Patient_Name), QStringLiteral("OLD"));

    Form9& form = openRegistration();
    typeName(form, QStringLiteral("NEW"));
    pressRegister(form);
    EXPECT_EQ(store::encodeTestRecord(Test_Record), shown);
    // The new file is the newest: row 1 is its, the shown test's is row 2.
    ASSERT_EQ(f.history().vsFlexGrid2->textMatrix(1, 2), QStringLiteral("NEW"));
    ASSERT_EQ(f.history().vsFlexGrid2->textMatrix(2, 2), QStringLiteral("OLD"));
    EXPECT_EQ(f.Label59[7].caption(), mainwindow::listFileCaption(2, QStringLiteral("OLD")));
}

// Deleting the patient of the shown test empties every line of its header and of the panel: no
// BMI or physiotherapist of it stays beside the emptied name.
TEST_F(PatientRegistrationDay, ADeletedPatientLeavesNoValueBesideTheEmptiedName) {
    testsupport::writeHistoryTest(
        {QStringLiteral("OLD"), QStringLiteral("20260401090000"), 40, 1, [](store::Test_Record& r) {
             r.Height = QStringLiteral("170.00");
             r.Weight = QStringLiteral("65.00");
             r.Therapist = QStringLiteral("鈴木");
         }});
    Form2& f = testsupport::historyWindow();
    testsupport::openListedTest(f, 1);
    f.hide();
    // 65 / 1.7² = 22.49, cut to one decimal
    ASSERT_EQ(f.Label11[13].caption(), QStringLiteral("BMI  ：  22.4"));
    Form9& form = openRegistration();
    ASSERT_TRUE(testsupport::click(form.Command16[3]));
    pressRow(form, 1);
    ASSERT_EQ(form.Text2[1].text(), QStringLiteral("OLD"));
    ASSERT_EQ(form.Label58->caption(), QStringLiteral("22.4"));
    BoxAnswerer answers({1});
    ASSERT_TRUE(testsupport::click(form.Command16[5]));
    ASSERT_EQ(answers.captions(), QStringList{" 削除"});
    EXPECT_EQ(f.Label11[1].caption(), QStringLiteral("名前 ："));
    EXPECT_EQ(f.Label11[13].caption(), QStringLiteral("BMI  ："));
    EXPECT_EQ(f.Label11[15].caption(), QStringLiteral("理学療法士："));
    EXPECT_EQ(form.Text2[1].text(), QString());
    EXPECT_EQ(form.Label58->caption(), QString());
}

}  // namespace
