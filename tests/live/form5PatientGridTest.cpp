/*
 * Presses rows of the patient list (vsFlexGrid3) and follows a choice through its question boxes
 * into the window's fields and the patient globals. The fixture sets walk times of 3/6/3 and a
 * folder of its own, listFile262 writes a 2/6/2 file there and shows the window, and the press
 * then runs into the difference. The boxes are modal, so a timer has to be answering before the
 * row is pressed. Where the times agree, only the confirmation box appears.
 */
#include <QDir>
#include <QString>
#include <QTimer>
#include <vector>

#include "GridPress.h"
#include "TestFolder.h"
#include "common/MS_Form5.h"
#include "common/ProgramFolders.h"
#include "common/RtLogGlobals.h"
#include "form5FrameFixture.h"
#include "form5Shown.h"
#include "patients/PatientFileRegister.h"
#include "patients/PatientGlobals.h"
#include "store/ParamGlobals.h"
#include "store/ShownTest.h"
#include "store/TestRecord.h"

using rtframe::Form5Test;

namespace {

// Answers the three-button boxes in turn (1 はい, 2 いいえ, 0 キャンセル), keeping their captions.
class ThreeButtonAnswers {
public:
    // The timer's lambda holds this object's address, so the object must stay in scope for as long
    // as a press may open a box.
    explicit ThreeButtonAnswers(std::vector<int> answers) : m_answers(std::move(answers)) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (Forms::MS_Form5_Loaded() && Forms::MS_Form5().isModalShown()) {
                MS_Form5& box = Forms::MS_Form5();
                asked << box.caption();
                // The caption is already added, so the first box has size 1 and takes answer 0 of
                // the list. Boxes beyond the list get キャンセル: with {1}, a second box is cancelled.
                const int answer = asked.size() <= int(m_answers.size())
                                       ? m_answers[std::size_t(asked.size() - 1)]
                                       : 0;
                testsupport::click(answer == 1   ? *box.はい
                                   : answer == 2 ? *box.いいえ
                                                 : *box.キャンセル);
            }
        });
        m_timer.start(5);
    }
    QStringList asked;

private:
    std::vector<int> m_answers;
    // Declared last and so destroyed first: no tick can reach the lists once they are gone.
    QTimer m_timer;
};

class Form5PatientGrid : public Form5Test {
protected:
    void SetUp() override {
        Form5Test::SetUp();
        keep(g_Data_Folder);
        keep(g_Pre_Rest_Minutes);
        keep(g_Walk_Minutes);
        keep(g_Post_Rest_Minutes);
        keep(g_RT_Walk_Time_Code);
        keep(Test_Record);
        // The maximum display fits the test screen, so every control lies on it.
        g_RT_Screen_Size = 0;
        w = &fresh();
        g_Data_Folder = testsupport::programFolder() + "/grid/";
        QDir().mkpath(g_Data_Folder);
        // The parameters and the window both hold 3/6/3, which is what the 2/6/2 file disagrees
        // with.
        Param_Record.Pre_Rest_Minutes = "3";
        Param_Record.Walk_Minutes = "6";
        Param_Record.Post_Rest_Minutes = "3";
        w->m_Pre_Rest_Min = 3;
        w->m_Walk_Min = 6;
        w->m_Post_Rest_Min = 3;
        w->Frame10->setVisible(true);
    }
    // A pre-registered file of the named patient with a 2/6/2 walk time, listed in row 1 of the
    // patient area as the shown window opens it.
    void listFile262(const QString& name, const QString& id) {
        // The walk time reaches the file through these globals and not through the entry, so they
        // are set before the registration.
        g_Pre_Rest_Minutes = "2";
        g_Walk_Minutes = "6";
        g_Post_Rest_Minutes = "2";
        patients::PatientEntry e;
        e.name = name;
        e.id = id;
        e.height = "165";
        e.weight = "60";
        ASSERT_TRUE(patients::registerPatient(g_Data_Folder, e,
                                              QDateTime(QDate(2024, 1, 10), QTime(9, 0, 0)), 0)
                        .written);
        // The list is filled as the window opens, so the file must exist before the window is
        // shown.
        rtshown::show(*w);
        ASSERT_TRUE(w->vsFlexGrid3->isVisible());
        // Row 0 holds the headings; the name stands in column 2.
        ASSERT_EQ(w->vsFlexGrid3->textMatrix(1, 2), name);
    }
    form5* w = nullptr;
};

}  // namespace

TEST_F(Form5PatientGrid, WalkTimeMismatchBeforeTheStartByAnswer) {
    // はい keeps the window's 3/6/3, written as two digits a phase: "030603". いいえ takes the file's
    // 2/6/2, giving "020602". キャンセル leaves the 3 minutes, an empty code and no patient.
    const struct {
        int answer;
        int pre;
        const char* code;
        bool chosen;
    } cases[] = {{1, 3, "030603", true}, {2, 2, "020602", true}, {0, 3, "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        w = &fresh();
        w->m_Pre_Rest_Min = 3;
        w->m_Post_Rest_Min = 3;
        w->Frame10->setVisible(true);
        // The folder is emptied for each answer, so row 1 is the file registered in this pass.
        QDir(g_Data_Folder).removeRecursively();
        QDir().mkpath(g_Data_Folder);
        g_RT_Walk_Time_Code.clear();
        listFile262("ABC", "ID1");
        // The second answer is for the confirmation box, which follows when the first one was not
        // キャンセル.
        ThreeButtonAnswers answers({c.answer, 1});
        ASSERT_TRUE(testsupport::pressGridRow(*w->vsFlexGrid3, 1));
        ASSERT_GE(answers.asked.size(), 1);
        EXPECT_EQ(answers.asked[0], QStringLiteral(" 患者情報"));
        EXPECT_EQ(w->m_Pre_Rest_Min, c.pre);
        // The rest before and after the walk are equal in both settings, so one expected value
        // serves for the two.
        EXPECT_EQ(w->m_Post_Rest_Min, c.pre);
        EXPECT_EQ(g_RT_Walk_Time_Code, QString::fromUtf8(c.code));
        EXPECT_EQ(!g_RT_Patient_File.isEmpty(), c.chosen);
        EXPECT_EQ(w->Label7->caption(), QStringLiteral("検査前登録File"));
        if (c.chosen) {
            EXPECT_EQ(answers.asked.size(), 2);
            EXPECT_EQ(w->Text2[1].text(), QStringLiteral("ABC"));
            // 60 kg at 1.65 m gives 60 / 2.7225 = 22.04, shown as 22.0.
            EXPECT_EQ(w->Label58->caption(), QStringLiteral("22.0"));
            EXPECT_EQ(w->SSPanel1->caption(), QStringLiteral("開始ボタンを押します"));
            EXPECT_FALSE(w->Frame7->visible());
        } else {
            EXPECT_TRUE(w->Text2[1].text().isEmpty());
        }
    }
}

// The patient chosen in the RT window fills the window from the chosen file; the main window's
// shown test keeps its record byte for byte.
TEST_F(Form5PatientGrid, APatientPressLeavesTheShownTestAsItWas) {
    listFile262("ABC", "ID1");
    // Starts from a record of zero bytes and fills two fields with values foreign to the chosen
    // file, so that a write into the shown test would change the encoded bytes.
    Test_Record = store::decodeTestRecord(QByteArray(store::kTestRecordLength, '\0'));
    Test_Record.Patient_Name = QStringLiteral("表示中");
    Test_Record.Walk_Distance = QStringLiteral("480");
    const QByteArray shown = store::encodeTestRecord(Test_Record);
    ThreeButtonAnswers answers({1, 1});
    ASSERT_TRUE(testsupport::pressGridRow(*w->vsFlexGrid3, 1));
    EXPECT_EQ(w->Text2[1].text(), QStringLiteral("ABC"));
    EXPECT_EQ(w->Label58->caption(), QStringLiteral("22.0"));
    EXPECT_EQ(store::encodeTestRecord(Test_Record), shown);
}

TEST_F(Form5PatientGrid, MismatchAfterTheStartKeepsTheEarlierPatient) {
    listFile262("ABC", "ID1");
    // This caption tells the window that the run has begun. The mismatch is then told in a box of
    // another title, no confirmation follows, and the name OLD stays.
    w->SSPanel9[0].setCaption(QStringLiteral("測定中"));
    w->Text2[1].setText(QStringLiteral("OLD"));
    ThreeButtonAnswers answers({1});
    ASSERT_TRUE(testsupport::pressGridRow(*w->vsFlexGrid3, 1));
    EXPECT_EQ(answers.asked, QStringList{QStringLiteral(" 歩行時間")});
    EXPECT_TRUE(g_RT_Patient_File.isEmpty());
    EXPECT_EQ(w->Text2[1].text(), QStringLiteral("OLD"));
    EXPECT_EQ(w->m_Pre_Rest_Min, 3);
}

TEST_F(Form5PatientGrid, LongIdAndNameAreShownWhole) {
    // The parameters now agree with the file's 2/6/2, so the confirmation is the only box and one
    // answer is enough.
    Param_Record.Pre_Rest_Minutes = "2";
    Param_Record.Post_Rest_Minutes = "2";
    // Both the ID and the name have 24 characters, and the name has dashes of its own, like the
    // one that separates it from the time in the file name.
    const QString id = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWX");
    const QString name = QStringLiteral("J.Smith-Jones-Abcdefghij");
    listFile262(name, id);
    ThreeButtonAnswers answers({1});
    ASSERT_TRUE(testsupport::pressGridRow(*w->vsFlexGrid3, 1));
    EXPECT_EQ(w->Text2[0].text(), id);
    EXPECT_EQ(w->Text2[1].text(), name);
    EXPECT_EQ(g_RT_Patient_File, name + QStringLiteral("-20240110090000"));
}

TEST_F(Form5PatientGrid, VanishedFileOrEmptyRowChangesNothing) {
    listFile262("ABC", "ID1");
    // The grid keeps its row after the file is deleted, so the press lands on an entry with
    // nothing behind it. No answering timer runs here, as no box is expected.
    QDir(g_Data_Folder).removeRecursively();
    w->Label7->setCaption(QStringLiteral("検査前登録File"));
    ASSERT_TRUE(testsupport::pressGridRow(*w->vsFlexGrid3, 1));
    EXPECT_TRUE(w->Label7->caption().isEmpty());
    EXPECT_TRUE(g_RT_Patient_File.isEmpty());
    // A blank line under the listed file.
    w->vsFlexGrid3->setRows(3);
    ASSERT_TRUE(testsupport::pressGridRow(*w->vsFlexGrid3, 2));
    EXPECT_TRUE(g_RT_Patient_File.isEmpty());
}

// The confirmation of a file chosen on the shown list offers "はい" and "いいえ" only; the
// clinician's "いいえ" drops the choice, "はい" takes the patient in.
TEST_F(Form5PatientGrid, ConfirmationOffersYesAndNo) {
    for (const char* answer : {"いいえ", "はい"}) {
        SCOPED_TRACE(answer);
        QDir(g_Data_Folder).removeRecursively();
        QDir().mkpath(g_Data_Folder);
        // The file gets the window's own 3/6/3, so the walk time question is skipped and the
        // confirmation comes at once.
        g_Pre_Rest_Minutes = "3";
        g_Walk_Minutes = "6";
        g_Post_Rest_Minutes = "3";
        patients::PatientEntry e;
        e.name = "ABC";
        e.id = "ID1";
        ASSERT_TRUE(patients::registerPatient(g_Data_Folder, e,
                                              QDateTime(QDate(2024, 1, 10), QTime(9, 0, 0)), 0)
                        .written);
        w = &fresh();
        w->showForm(false);
        platform::DoEvents();
        activate(*w);
        ASSERT_TRUE(w->Frame10->isVisible());
        ASSERT_EQ(w->vsFlexGrid3->textMatrix(1, 2), QStringLiteral("ABC"));
        QStringList shownButtons;
        QString caption;
        QTimer answerer;
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            if (!Forms::MS_Form5_Loaded() || !Forms::MS_Form5().isModalShown()) {
                return;
            }
            MS_Form5& box = Forms::MS_Form5();
            caption = box.caption();
            // Cleared on each tick that finds the box, so a second look at the same box does not
            // list its buttons twice.
            shownButtons.clear();
            platform::SSCommand* chosen = nullptr;
            // Only visible buttons are collected, which is how a missing キャンセル shows up in the
            // comparison below.
            for (platform::SSCommand* button : {box.はい, box.いいえ, box.キャンセル}) {
                if (button->isVisible()) {
                    shownButtons << button->caption();
                    if (button->caption() == QString::fromUtf8(answer)) {
                        chosen = button;
                    }
                }
            }
            if (!chosen || !testsupport::click(*chosen)) {
                box.キャンセル_Click();  // no shown button to press: leave the box
            }
        });
        answerer.start(5);
        ASSERT_TRUE(testsupport::pressGridRow(*w->vsFlexGrid3, 1));
        answerer.stop();
        EXPECT_EQ(caption, QStringLiteral("  患者名選択"));
        EXPECT_EQ(shownButtons, (QStringList{QStringLiteral("はい"), QStringLiteral("いいえ")}));
        // One flag decides the file, the name and the start prompt: after "いいえ" none of the three
        // may have changed.
        const bool taken = QString::fromUtf8(answer) == QStringLiteral("はい");
        EXPECT_EQ(g_RT_Patient_File.isEmpty(), !taken);
        EXPECT_EQ(w->Text2[1].text().isEmpty(), !taken);
        EXPECT_EQ(w->SSPanel1->caption() == QStringLiteral("開始ボタンを押します"), taken);
        w->hideForm();
    }
}
