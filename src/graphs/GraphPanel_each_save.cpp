/*
 * Writes the marked entries of the download list to disk, each as a pair of sample file and record
 * file. Each_Save follows a list row to its session slot, decodes the slot from the dump text,
 * completes a record from the patient fields and hands both to store::writeTestPair. The layout
 * and clock correction are determined once and hold for the whole run. Failed writes do not stop
 * the loop; they are collected for one message at the end. Time_Calculation stands apart and only
 * keeps the length text of the current session.
 */
#include <QStringList>

#include "common/Module1_Time.h"
#include "common/ProgramFolders.h"
#include "common/ReceiveRule.h"
#include "common/SkipOnFailure.h"
#include "common/StoreMessages.h"
#include "device/DownloadGlobals.h"
#include "device/Form12.h"
#include "device/LinkGlobals.h"
#include "device/RegistryGlobals.h"
#include "graphs/EachSave.h"
#include "graphs/GraphFrame.h"
#include "graphs/GraphPanel.h"
#include "graphs/TestDataFields.h"
#include "platform/Clock.h"
#include "store/SampleFile.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TestSave.h"
#include "store/TimeText.h"

namespace {

using store::trimBlanks;

// The maker name decides how the dump is decoded. Any other maker gives no layout, and the loop in
// Each_Save then does not run at all.
std::optional<device::SampleLayout> eachSaveLayout() {
    const QString maker = trimBlanks(g_Dev_Maker);
    if (common::sameDeviceName(maker, QLatin1String("Ubix"))) {
        return device::SampleLayout::Ubix;
    }
    if (common::sameDeviceName(maker, QLatin1String("Nonin"))) {
        return device::SampleLayout::Nonin;
    }
    return std::nullopt;
}

graphs::EachSaveClock eachSaveClock() {
    graphs::EachSaveClock clock;
    // The slot number is checked by at(), and the wrapper keeps a failed lookup from ending the
    // whole save.
    shell::skipOnFailure([&] {
        clock.offset = g_Clock_Offset_Sec.at(std::size_t(g_Dev_Slot_Auto));
        clock.sign = g_Clock_Offset_Sign.at(std::size_t(g_Dev_Slot_Auto));
    });
    return clock;
}

// The index is not checked here: the caller must pass 0 to kDownloadSlots - 1. The values are
// assigned by position, so their order has to match the members of EachSaveSlot.
graphs::EachSaveSlot eachSaveSlot(int s) {
    const std::size_t n = std::size_t(s);
    return {g_DL_Session_Start_Pos[n],  g_DL_Session_End_Pos[n],    g_DL_Session_Samples[n],
            g_DL_Session_Interval[n],   g_DL_Session_Start_Date[n], g_DL_Session_End_Date[n],
            g_DL_Session_Start_Time[n], g_DL_Session_End_Time[n]};
}

// The patient as the main window's fields give it, the rest of a new record left empty.
store::Test_Record eachSaveRecord(graphs::GraphFrame& f, const QString& namePart, int interval) {
    // Only what is common to all marked recordings comes from the fields. The key, dates, times
    // and sample count differ for each one and are filled in by Each_Save.
    store::Test_Record r;
    r.Patient_Name = namePart;
    r.Patient_ID = trimBlanks(f.testData().Text2()[0].text());
    r.Order_No = trimBlanks(f.testData().Text2()[6].text());
    r.Department = f.testData().Combo1()->text();
    r.Doctor = f.testData().Combo4()->text();
    r.Therapist = f.testData().Combo10()->text();
    r.Weight = trimBlanks(f.testData().Text2()[8].text());
    r.Height = trimBlanks(f.testData().Text2()[7].text());
    r.Sex = qint16(g_Sex);
    r.Birth_Era = qint16(g_Birth_Era);
    r.Device_Model = trimBlanks(f.testData().Label14()->caption());
    r.Device_Serial = trimBlanks(f.testData().Text2()[5].text());
    // The interval is that of the session slot, not a field of the window, because marked
    // recordings may have been taken at different intervals.
    r.Interval_Sec = qint16(interval);
    r.Birth_Year = trimBlanks(f.testData().Text2()[2].text());
    r.Birth_Month = trimBlanks(f.testData().Text2()[3].text());
    r.Birth_Day = trimBlanks(f.testData().Text2()[4].text());
    r.Age = trimBlanks(f.testData().Text8()->text());
    return r;
}

}  // namespace

// The shown recording stays as it is: each marked one is decoded and written on its own, and the
// history list is refreshed once, after the last. The recordings not written are named.
void graphs::GraphPanel::Each_Save() {
    f.window().setMousePointer(platform::Form::Hourglass);
    const std::optional<device::SampleLayout> layout = eachSaveLayout();
    Form12& window = Forms::Form12();
    const graphs::EachSaveClock clock = eachSaveClock();
    QStringList notSaved;
    for (int i = 0; layout && i < window.List1->listCount(); ++i) {
        const QString entry = window.List1->list(i);
        // A leading asterisk is the mark; other rows are passed over.
        if (!entry.startsWith(u'*')) {
            continue;
        }
        // One reading of the date serves both the label and the record, so the two agree even if
        // midnight passes during the save.
        const QDate today = platform::clock().today();
        f.testData().Label24()[0].setCaption(today.toString(QStringLiteral("yyyy/MM/dd")));
        // List rows count from 0 but Row_Session from 1: the first row looks up element 1. A row
        // beyond the table becomes -1 and is skipped by the range check.
        const std::size_t row = std::size_t(i) + 1;
        const int s = row < window.Row_Session.size() ? window.Row_Session[row] : -1;
        if (s < 0 || s >= kDownloadSlots) {
            continue;
        }
        const graphs::EachSaveSlot slot = eachSaveSlot(s);
        const std::optional<graphs::EachSaveRecording> rec =
            graphs::eachSaveDecode(g_DL_Dump_Text, slot, *layout, clock);
        // Without a decoded recording there is nothing to write, so the row is skipped before a
        // key is sought.
        if (!rec) {
            continue;
        }
        const QString namePart = graphs::eachSaveNamePart(f.testData().Text2()[1].text(),
                                                          graphs::eachSaveRecordingNumber(entry));
        // The key is sought anew on each pass, after the earlier pairs have been written, because
        // the name, the folder and the time all go into it.
        const QString key =
            graphs::eachSaveFreeKey(g_Data_Folder, namePart, platform::clock().now());
        // Both files of the pair share this base name.
        const QString baseName = store::testBaseName(namePart, key);
        store::Test_Record r = eachSaveRecord(f, namePart, slot.interval);
        r.File_Key = store::fileKeyNumber(key);
        r.Reception_Date = today.toString(QStringLiteral("yyyy/MM/dd"));
        // Dates and times are those of the decoded recording, which was given the clock
        // correction, rather than the raw ones of the slot.
        r.Test_Date = rec->startDate;
        r.End_Date = rec->endDate;
        r.Start_Time = rec->startTime;
        r.End_Time = rec->endTime;
        r.Measure_Time =
            store::recordingDuration(rec->startDate, rec->endDate, rec->startTime, rec->endTime)
                .text;
        // The count is derived from the time span and the interval, not from the number of decoded
        // samples.
        r.Sample_Count = Module1::Sample_Count_Calc(rec->startDate, rec->endDate, rec->startTime,
                                                    rec->endTime, slot.interval);
        if (!store::writeTestPair(store::sampleFilePath(g_Data_Folder, baseName),
                                  store::encodeSampleFile(rec->samples),
                                  store::recordFilePath(g_Data_Folder, baseName),
                                  store::encodeTestRecord(r))) {
            // The recording number identifies the entry in the message, for example No_3.
            notSaved << QStringLiteral("No_") + graphs::eachSaveRecordingNumber(entry);
        }
    }
    // Runs also when nothing was written, and a failure here does not keep the message below from
    // appearing.
    shell::skipOnFailure([&] { f.kensa_File_Show(); });
    f.window().setMousePointer(platform::Form::DefaultPointer);
    // The marks stay in the download list, so the same save can be made again.
    if (!notSaved.isEmpty()) {
        // Two failures are listed as "No_2、No_5", followed by the folder to check.
        storemessages::notify(QStringLiteral(" 保存・登録"),
                              notSaved.join(QStringLiteral("、")) +
                                  QStringLiteral(" を保存できませんでした。　保存先 ") +
                                  g_Data_Folder +
                                  QStringLiteral(" を確認し、保存し直して下さい。"));
    }
}

void graphs::GraphPanel::Time_Calculation() {
    store::timeCalculation();
    // The length text is read only after timeCalculation has run. An index outside the slots means
    // there is no session to file it under, and the text then stays in g_Rec_Length_Text alone.
    if (g_DL_Session_Index >= 0 && g_DL_Session_Index < kDownloadSlots) {
        g_DL_Session_Length[std::size_t(g_DL_Session_Index)] = g_Rec_Length_Text;
    }
}
