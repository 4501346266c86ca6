#include <QDir>
#include <QTimer>
#include <vector>

#include "FolderSnapshot.h"
#include "Form5RunFixture.h"
#include "GraphCreateSupport.h"
#include "GraphPagePress.h"
#include "GridPress.h"
#include "MainWindowSupport.h"
#include "NoticeAnswerer.h"
#include "StoredPair.h"
#include "common/GraphCreateGlobals.h"
#include "common/LiveGlobals.h"
#include "common/MS_Form5.h"
#include "common/ProgramFolders.h"
#include "common/RtLogGlobals.h"
#include "common/SettingsGlobals.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "patients/PatientFileRegister.h"
#include "platform/Dora.h"
#include "platform/MsgBox.h"
#include "store/ParamGlobals.h"
#include "store/SampleFile.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TimeText.h"

namespace {

using store::trimBlanks;

const QString kPreRegisteredBase = QStringLiteral("ABC-20240110090000");

// Answers every three-button box with はい, keeping its captions.
class ThreeButtonYes {
public:
    ThreeButtonYes() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (Forms::MS_Form5_Loaded() && Forms::MS_Form5().isModalShown()) {
                asked << Forms::MS_Form5().caption();
                testsupport::click(*Forms::MS_Form5().はい);
            }
        });
        m_timer.start(5);
    }
    QStringList asked;

private:
    QTimer m_timer;
};

// The RT-capture window with nobody chosen yet, over a data folder that holds the pre-registered
// file of ABC (3-6-3 minutes) and a measured test of another patient; lap timing off, so that
// the save asks no distance remainder.
class RtRunOwnClock : public rtrun::Form5RunTest {
protected:
    void SetUp() override {
        Form5RunTest::SetUp();
        keep(g_Data_Folder);
        keep(g_Pre_Rest_Minutes);
        keep(g_Walk_Minutes);
        keep(g_Post_Rest_Minutes);
        keep(Test_Record);
        g_Lap_Timing_Off = 1;
        g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
        g_Data_Folder = testsupport::programFolder() + QStringLiteral("/data/");
        QDir().mkpath(g_Data_Folder);
        Param_Record.Pre_Rest_Minutes = "3";
        Param_Record.Walk_Minutes = "6";
        Param_Record.Post_Rest_Minutes = "3";
        g_Pre_Rest_Minutes = "3";
        g_Walk_Minutes = "6";
        g_Post_Rest_Minutes = "3";
        patients::PatientEntry e;
        e.name = QStringLiteral("ABC");
        e.id = QStringLiteral("0042");
        e.height = QStringLiteral("165");
        e.weight = QStringLiteral("60");
        ASSERT_TRUE(patients::registerPatient(g_Data_Folder, e,
                                              QDateTime(QDate(2024, 1, 10), QTime(9, 0, 0)), 0)
                        .written);
        store::Test_Record measured;
        measured.Patient_Name = QStringLiteral("XYZ");
        measured.Test_Date = QStringLiteral("2023/12/01");
        measured.File_Key = 20231201100000.0;
        ASSERT_TRUE(store::writeTestRecordFile(
            store::recordFilePath(g_Data_Folder, QStringLiteral("XYZ-20231201100000")), measured));
        // Nobody is chosen: the fixture's patient goes.
        form->Label7->setCaption(QString());
        form->Text2[0].setText(QString());
        form->Text2[1].setText(QString());
        form->SSPanel2[0].setCaption(QStringLiteral("名前："));
    }

    // The window shown; its patient area lists the pre-registered files, ABC is pressed there
    // and the choice confirmed.
    void choosePreRegisteredAbc() {
        form->showForm(false);
        platform::DoEvents();
        // The window system's activation opens the patient area once.
        if (!form->Frame7->visible()) {
            QEvent deactivate(QEvent::WindowDeactivate);
            QApplication::sendEvent(form, &deactivate);
            QEvent activation(QEvent::WindowActivate);
            QApplication::sendEvent(form, &activation);
        }
        ASSERT_TRUE(form->Frame7->visible());
        ASSERT_TRUE(testsupport::click(form->Command2[0]));
        ASSERT_EQ(form->vsFlexGrid3->rows(), 2);
        ASSERT_EQ(form->vsFlexGrid3->textMatrix(1, 2).trimmed(), QStringLiteral("ABC"));
        ThreeButtonYes yes;
        ASSERT_TRUE(testsupport::pressGridRow(*form->vsFlexGrid3, 1));
        ASSERT_EQ(form->Label7->caption().trimmed(), QStringLiteral("検査前登録File"));
        ASSERT_EQ(form->Text2[1].text().trimmed(), QStringLiteral("ABC"));
        ASSERT_FALSE(form->Frame7->visible());
        ASSERT_TRUE(form->Timer1->enabled());
    }

    // "測定中" pressed, the end and the save confirmed in the question frame and the save's own
    // question; the base name the run was saved under.
    QString endAndSave() {
        press(form->SSPanel9[0]);
        EXPECT_EQ(form->Label2->caption(), QStringLiteral("歩行テストを終了します。"));
        EXPECT_TRUE(testsupport::click(form->Command1[1]));
        EXPECT_EQ(form->Label2->caption(), QStringLiteral("歩行履歴を保存します。"));
        testsupport::QuestionAnswerer yes(1);
        testsupport::NoticeAnswerer ok;
        EXPECT_TRUE(testsupport::click(form->Command1[1]));
        EXPECT_EQ(yes.asked.size(), 1);
        EXPECT_EQ(form->m_Save_Refused, 0);
        const QStringList abc = QDir(g_Data_Folder).entryList({"ABC-*.KPF"}, QDir::Files);
        EXPECT_EQ(abc.size(), 1) << abc.join(' ').toStdString();
        return abc.isEmpty() ? QString() : abc[0].chopped(4);
    }

    // A rest pressed open at RT second `from` and closed at `to`, and the walk stop at `stop`.
    void restAndStop(int from, int to, int stop) {
        runTo(from);
        press(form->SSPanel12[0]);
        runTo(to);
        press(form->SSPanel12[0]);
        runTo(stop);
        press(form->SSPanel9[1]);
        ASSERT_EQ(form->Label2->caption(), QStringLiteral("歩行中止マーカーを 設定。"));
        ASSERT_TRUE(testsupport::click(form->Command1[1]));
        ASSERT_EQ(form->SSPanel1->caption(), QStringLiteral("歩行を中止しました"));
    }
};

// The merge of the saved run on a recording of the oximeter, in the main window: the recording
// `samples` long at 2 s from `first` on `date`, downloaded and shown whole; the RT file taken in
// as the import leaves it; the RT-capture data chosen as the graph source and "開 始" pressed.
struct MergeResult {
    int restStart = 0;
    int restEnd = 0;
    int stop = 0;
    QStringList refusals;
};

MergeResult mergeOnRecording(const QString& rtBase, const QString& date, int first, int samples) {
    store::Test_Record rt;
    EXPECT_TRUE(store::readTestRecordFile(store::recordFilePath(g_Data_Folder, rtBase), rt));
    // The clinician closes the RT-capture window and goes to the main window.
    Forms::form5().unload();
    Form2& f = testsupport::loadMainWindow();
    testsupport::restGraphCreation(f);
    g_Data_Folder = testsupport::programFolder() + QStringLiteral("/data/");
    std::vector<store::Sample_Record> rows;
    for (int i = 0; i < samples; ++i) {
        rows.push_back({96, 80, platform::dora::Num2Time((first + 2 * i) % 86400), samples - 1});
    }
    store::Test_Record record;
    record.Test_Date = date;
    record.Start_Time = platform::dora::Num2Time(first);
    record.Interval_Sec = 2;
    testsupport::showRecordingWhole(QStringLiteral("rec-20240501000000"), rows, record);
    EXPECT_TRUE(testsupport::showGraphPage(f));
    g_File_Patient_Name = trimBlanks(rt.Patient_Name);
    g_File_Key = rt.File_Key;
    g_Test_File = rtBase;
    g_Import_File = rtBase;
    g_Import_Test_Date = trimBlanks(rt.Test_Date);
    g_Import_Patient_Name = trimBlanks(rt.Patient_Name);
    g_Import_Key_Text = store::splitBaseName(rtBase).key;
    g_Walk_Start_Time_Text = trimBlanks(rt.RT_Walk_Start_Time);
    g_RT_Stop_After_Walk_Start = trimBlanks(rt.RT_Stop_After_Walk_Start);
    g_RT_Stop_Sec = rt.RT_Stop_Sec;
    f.Label23[5].setCaption(QStringLiteral("〔 RT_ｷｬﾌﾟﾁｬ ・ 患者情報 File 〕"));
    f.live().SSCommand2->setEnabled(false);
    EXPECT_TRUE(testsupport::click(f.graph().Option1[3]));
    f.graph().SSCommand11->setCaption(QStringLiteral("開 始"));
    f.graph().SSCommand11->setEnabled(true);

    platform::MsgBoxResponder boxes(platform::vbYes);
    testsupport::QuestionAnswerer questions(1);
    ThreeButtonYes confirmation;
    EXPECT_TRUE(testsupport::click(*f.graph().SSCommand11));
    MergeResult out{g_Rest_Marker_Start[1], g_Rest_Marker_End[1], g_Walk_Stop_Sample, {}};
    for (const auto& request : boxes.requests()) {
        out.refusals << request.prompt;
    }
    return out;
}

}  // namespace

// A patient chosen from the pre-registered files before "開 始" is the run's: the save takes
// over that file (renamed to the moment of the save) and writes no second one; nothing else in
// the folder changes.
TEST_F(RtRunOwnClock, APreRegisteredPatientChosenBeforeTheStartTakesTheRun) {
    choosePreRegisteredAbc();
    const auto before = testsupport::folderFiles(g_Data_Folder);
    startRun();
    runTo(300);
    const QString saved = endAndSave();
    const QString savedName = saved + QStringLiteral(".KPF");
    EXPECT_EQ(testsupport::changedFiles(before, testsupport::folderFiles(g_Data_Folder))
                  .join(u' ')
                  .toStdString(),
              (QStringList{kPreRegisteredBase + QStringLiteral(".KPF"), savedName}.join(u' '))
                  .toStdString());
    store::Test_Record r;
    ASSERT_TRUE(store::readTestRecordFile(store::recordFilePath(g_Data_Folder, saved), r));
    EXPECT_EQ(trimBlanks(r.RT_Patient_File), saved);
    EXPECT_EQ(trimBlanks(r.Patient_ID), QStringLiteral("0042"));
    // The registration's own field, which the save does not write, is the pre-registered file's.
    EXPECT_EQ(trimBlanks(r.Reception_Date), QStringLiteral("2024/01/10"));
    EXPECT_EQ(trimBlanks(r.RT_Test_Date), QStringLiteral("2024/05/01"));
}

// A run begun at 23:58:00 and saved after midnight keeps the date its rest began on, so that it
// merges on the oximeter's recording of that evening. The window's clock starts at the press
// and its rest start is the first tick, 23:58:01. The recording runs at 2 s from 23:57:00: a
// rest pressed at RT seconds 240 and 300 and the stop at 360 are the clock times 00:02:00,
// 00:03:00 and 00:04:00, samples 300 / 2 = 150, 360 / 2 = 180 and 420 / 2 = 210.
TEST_F(RtRunOwnClock, ARunSavedAfterMidnightMergesOnTheRecordingOfItsEvening) {
    clock->setNow(QDateTime(QDate(2024, 5, 1), QTime(23, 58, 0)));
    choosePreRegisteredAbc();
    startRun();
    restAndStop(240, 300, 360);
    runTo(380);
    const QString saved = endAndSave();
    store::Test_Record r;
    ASSERT_TRUE(store::readTestRecordFile(store::recordFilePath(g_Data_Folder, saved), r));
    EXPECT_EQ(trimBlanks(r.RT_Test_Date), QStringLiteral("2024/05/01"));
    EXPECT_EQ(trimBlanks(r.RT_Rest_Start_Time), QStringLiteral("23:58:01"));
    EXPECT_TRUE(saved.startsWith(QStringLiteral("ABC-20240502")));

    const auto before = testsupport::folderFiles(g_Data_Folder);
    const MergeResult m =
        mergeOnRecording(saved, QStringLiteral("2024/05/01"), 23 * 3600 + 57 * 60, 600);
    EXPECT_TRUE(m.refusals.isEmpty()) << m.refusals.join('|').toStdString();
    EXPECT_EQ(m.restStart, 150);
    EXPECT_EQ(m.restEnd, 180);
    EXPECT_EQ(m.stop, 210);
    // The merge reads the files and writes none.
    const auto after = testsupport::folderFiles(g_Data_Folder);
    QStringList changed = testsupport::changedFiles(before, after);
    changed.removeAll(QStringLiteral("rec-20240501000000.KDF"));
    changed.removeAll(QStringLiteral("rec-20240501000000.KPF"));
    EXPECT_TRUE(changed.isEmpty()) << changed.join(' ').toStdString();
}

// A run held at its end for the last Borg value, 40 s, then saved: the rest and the stop keep
// the samples of their own clock times on a recording that began two minutes before the run,
// at 09:58:00 at 2 s: RT seconds 240, 300 and 360 of the run pressed at 10:00:00 are the clock
// times 10:04:00, 10:05:00 and 10:06:00, samples 360 / 2 = 180, 420 / 2 = 210 and 480 / 2 = 240.
TEST_F(RtRunOwnClock, TheWaitForTheLastBorgValueMovesNoEventOfTheRun) {
    choosePreRegisteredAbc();
    startRun();
    restAndStop(240, 300, 360);
    runTo(720);
    advanceSec(2);
    ASSERT_EQ(form->m_End_State, 1);
    const int held = form->m_Wait_Sec;
    advanceSec(40);
    ASSERT_GE(form->m_Wait_Sec - held, 40);
    const QString saved = endAndSave();
    store::Test_Record r;
    ASSERT_TRUE(store::readTestRecordFile(store::recordFilePath(g_Data_Folder, saved), r));
    // Nothing was waited for before the walk: run mode 3 starts the walk on its own.
    EXPECT_EQ(r.RT_Wait_Sec, 0);

    const MergeResult m =
        mergeOnRecording(saved, QStringLiteral("2024/05/01"), 9 * 3600 + 58 * 60, 600);
    EXPECT_TRUE(m.refusals.isEmpty()) << m.refusals.join('|').toStdString();
    EXPECT_EQ(m.restStart, 180);
    EXPECT_EQ(m.restEnd, 210);
    EXPECT_EQ(m.stop, 240);
}
