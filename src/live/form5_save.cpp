/*
 * Saves the measured run into a patient's test record file, either under a new name or in a
 * pre-registered file that is renamed first. hozon leads: it checks the name, asks the operator,
 * has the summary put into Text5 and calls writeRunFile, which adds the run to the record already
 * on disk, if there is one. rtLogValues gathers the run from the window's boxes and members and
 * from the RT globals. The plots are cleared only after a successful write, so a failed save can
 * be repeated.
 */
#include <QFile>
#include <QFileInfo>

#include "common/GraphCreateGlobals.h"
#include "common/LiveGlobals.h"
#include "common/MainWindowLiveRequests.h"
#include "common/ProgramFolders.h"
#include "common/RtLogGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/StoreMessages.h"
#include "live/RtLogRecord.h"
#include "live/RtSaveGlobals.h"
#include "live/RtSaveTarget.h"
#include "live/form5.h"
#include "patients/PatientGlobals.h"
#include "platform/Clock.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TimeText.h"

namespace {

using store::trimBlanks;

const QString kSaveCaption = QStringLiteral(" データ保存");
// Compared for equality with the trimmed caption of Label7: a caption differing by one character
// sends the save down the new-file path.
const QString kPreRegisteredMark = QStringLiteral("検査前登録File");

// The message says the measured data stays on screen, which holds because hozon returns on a
// failure before it clears the plots.
void saveFailed(const QString& what) {
    storemessages::notify(kSaveCaption, QStringLiteral("[  ") + what +
                                            QStringLiteral(" ]   測定データは画面に残ります。"));
}

}  // namespace

void form5::hozon() {
    m_Save_Refused = 0;
    const QString name = trimBlanks(Text2[1].text());
    if (name.isEmpty()) {
        storemessages::notify(kSaveCaption, QStringLiteral("[　 患者名 を 入力して下さい。  ]   "));
        m_Save_Refused = 1;
        SSPanel1->setVisible(true);
        SSPanel11[2].setEnabled(false);
        setMousePointer(DefaultPointer);
        return;
    }
    if (storemessages::ask(
            kSaveCaption,
            QStringLiteral("[  ") + name + QStringLiteral(" の患者情報を 保存します。 ] "),
            QString()) != 1) {
        // An answer other than 1 is a cancel: m_Save_Refused stays 0, while an empty name or a
        // failed write leaves it at 1.
        m_Reset_Pending = 1;
        m_Save_Refused = 0;
        setMousePointer(DefaultPointer);
        return;
    }
    // Hokou_jiyoken_Save works only on the call that brings this counter to 10, so 9 + 1 = 10
    // makes the next call count. From 0 it would return at once, and rtLogValues would store
    // whatever Text5 held before.
    m_Summary_Call_Count = 9;
    Hokou_jiyoken_Save();
    g_RT_Save_Patient_Name = name;
    // A run that could not be written stays on screen, so the operator can save it again.
    if (!writeRunFile(name)) {
        m_Save_Refused = 1;
        setMousePointer(DefaultPointer);
        return;
    }
    refreshHistoryList();
    g_Window_Samples = 0;
    VSDraw1->clear();
    VSDraw2->clear();
}

bool form5::writeRunFile(const QString& patientName) {
    const bool preRegistered = !trimBlanks(g_RT_Patient_File).isEmpty() &&
                               trimBlanks(Label7->caption()) == kPreRegisteredMark;
    // One clock reading serves both the target and the save date, so the two cannot fall on
    // different sides of midnight.
    const QDateTime now = platform::clock().now();
    const live::RtSaveTarget target = live::rtSaveTarget(
        g_Data_Folder, patientName, preRegistered ? trimBlanks(g_RT_Patient_File) : QString(), now);
    const QString path = store::recordFilePath(g_Data_Folder, target.baseName);
    const QString oldPath = store::recordFilePath(g_Data_Folder, target.renamedFrom);
    // The pre-registered name comes from the list; one that reaches out of the data folder is
    // no file of it.
    if (preRegistered && (target.renamedFrom.contains(u'/') || !QFile::rename(oldPath, path))) {
        // Reached for a name with a slash, where no rename is tried, and for a rename that failed.
        // QFile::rename does not overwrite, so a target that already exists ends here too.
        saveFailed(QStringLiteral("検査前登録ファイル の名前を変更できません。"));
        return false;
    }
    store::Test_Record record;
    // A missing or empty file has size 0 and is not read: the run then goes into a fresh record. A
    // file with content has to be read first, or the write would replace what it holds.
    if (QFileInfo(path).size() > 0 && !store::readTestRecordFile(path, record)) {
        if (preRegistered) {
            // With the old name back, g_RT_Patient_File, which is still unchanged, finds the file
            // at the next attempt.
            QFile::rename(path, oldPath);
        }
        saveFailed(QStringLiteral("患者ファイル を読み込めません。"));
        return false;
    }
    live::RtLogValues values = rtLogValues(now.date(), target.keyText);
    values.preRegisteredFile = preRegistered ? target.baseName : QString();
    live::writeRtLog(record, values);
    if (!store::writeTestRecordFile(path, record)) {
        if (preRegistered) {
            QFile::rename(path, oldPath);
        }
        saveFailed(QStringLiteral("患者ファイル を書き込めません。"));
        return false;
    }
    Label8->setCaption(trimBlanks(record.Reception_Date));
    if (preRegistered) {
        // The globals change only after the write succeeded; from here on they name the renamed
        // file, since the old name is gone.
        g_Test_File = target.baseName;
        g_RT_Patient_File = target.baseName;
    } else {
        g_RT_File_Name = store::safeFileName(patientName);
        g_RT_File_Key_Text = target.keyText;
    }
    return true;
}

live::RtLogValues form5::rtLogValues(const QDate& saveDate, const QString& keyText) const {
    live::RtLogValues v;
    v.preRestMin = m_Pre_Rest_Min;
    v.walkMin = m_Walk_Min;
    v.postRestMin = m_Post_Rest_Min;
    v.intervalSec = g_Device_Interval_Sec;
    v.skipRestSec = m_Skip_Rest_Sec;
    v.restStartSec = g_RT_Rest_Start_Sec;
    v.restEndSec = g_RT_Rest_End_Sec;
    v.restStartText = g_RT_Rest_Start_Text;
    v.restLengthText = g_RT_Rest_Length_Text;
    v.commentSec = g_RT_Comment_Sec;
    v.lapText = g_RT_Lap_Text;
    v.stopSec = g_RT_Stop_Sec;
    v.stopAfterWalkStart = g_RT_Stop_After_Walk_Start;
    v.walkTimeCode = g_RT_Walk_Time_Code;
    v.stopRemaining = g_RT_Stop_Remaining;
    v.borgChest = g_RT_Borg_Chest;
    v.borgLegs = g_RT_Borg_Legs;
    v.runDate = g_RT_Test_Date;
    v.restStartTime = g_RT_Rest_Start_Time;
    v.walkStartTime = g_Walk_Start_Time_Text;
    v.walkEndTime = g_RT_Walk_End_Time;
    v.continuedEndTime = g_RT_Continued_End_Time;
    v.lastTickTime = g_RT_Last_Tick_Time;
    v.elapsedSec = m_Elapsed_Sec;
    // The end hold is taken out of the wait: a wait of 130 with a hold of 10 is stored as 120.
    v.waitSec = m_Wait_Sec - m_End_Hold_Sec;
    v.comment = Text1->text();
    v.o2Flow = Text11[1].text();
    v.o2Use = m_O2_Use;
    v.lapCount = m_Lap_Count;
    v.walkRemainder = g_Walk_Remainder;
    v.walkDistance = Text9[3].text();
    v.patientName = Text2[1].text();
    v.patientId = Text2[0].text();
    v.department = Combo2->text();
    v.doctor = Combo4->text();
    v.therapist = Combo3->text();
    v.weight = Text2[8].text();
    v.height = Text2[7].text();
    v.sex = m_Sex;
    v.birthEra = m_Birth_Era;
    v.birthYear = Text2[2].text();
    v.birthMonth = Text2[3].text();
    v.birthDay = Text2[4].text();
    v.age = Text3->text();
    v.lapForm = g_Test_Lap_Form;
    v.borgScaleMax = g_Borg_Scale_Max;
    v.summary = Text5->text();
    v.saveDate = saveDate;
    v.keyText = keyText;
    return v;
}

// The main window's history list shows the saved file; a main window not yet loaded lists
// the folder when it loads.
void form5::refreshHistoryList() {
    common::MainWindowLiveRequests* main = common::loadedMainWindowForLive();
    if (main == nullptr) {
        return;
    }
    main->History_Refresh();
}
