/*
 * Works out which test a save of the opened recording goes to, builds its record and writes it to
 * disk. longRecSaveCase picks the case, longRecTarget turns that into a base name and key, and
 * writeLongRecTest gathers the source, lays the fields over it and writes. The steps share the
 * recording's globals, and a save changes some of them (end time, length, first window index,
 * start-time flag) before it writes, so those changes stay even when the write fails.
 */
#include "longrec/LongRecSave.h"

#include <algorithm>

#include "common/ProgramFolders.h"
#include "device/DownloadGlobals.h"
#include "graphs/EachSave.h"
#include "patients/PatientFileChange.h"
#include "platform/Clock.h"
#include "platform/Dora.h"
#include "store/AtomicFile.h"
#include "store/ParamGlobals.h"
#include "store/RoundHalfEven.h"
#include "store/SampleFile.h"
#include "store/SampleSeries.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TimeText.h"

namespace longrec {

namespace {

using store::trimBlanks;

constexpr int kSaveMaxDaysApart = 5;

// Built from the opened file's globals, not the name box, so a new test still finds the pair it
// copies after the box has been edited.
QString saveOpenedBaseName() {
    return patients::chosenTestBaseName(g_File_Patient_Name, g_File_Key, g_File_Base_Name);
}

QString saveUnreadable(const QString& fileName) {
    return QStringLiteral("[ ") + fileName + QStringLiteral(" ] を 読み込めません。");
}

QString saveWriteFailed(const QString& baseName) {
    return QStringLiteral("[ ") + baseName +
           QStringLiteral(" ] を 保存できませんでした。　保存先 ") + g_Data_Folder +
           QStringLiteral(" を確認して下さい。");
}

// A recording opened without an end time ends at its last sample that has a time.
void saveEndFromSamples() {
    if (!trimBlanks(g_Rec_End_Time).isEmpty()) {
        return;
    }
    // Starts at index g_Sample_Count itself, held to the last index of g_Sample_Time; an empty
    // series starts at -1 and leaves the end time blank.
    for (int i = std::min(g_Sample_Count, int(g_Sample_Time.size()) - 1); i >= 0; --i) {
        if (!trimBlanks(g_Sample_Time[std::size_t(i)]).isEmpty()) {
            g_Rec_End_Time = g_Sample_Time[std::size_t(i)];
            return;
        }
    }
}

// The end time has to be settled before timeCalculation reads it, so the times come before the
// length.
void saveSetFields(store::Test_Record& r, const LongRecTarget& target, const LongRecFields& f) {
    store::writeTestEntryFields(r, f);
    r.Patient_Name = trimBlanks(f.name);
    r.Interval_Sec = qint16(g_Sample_Interval);
    r.Walk_Graph_Source = qint16(g_Walk_Graph_Source);
    r.Baseline_Method = qint16(g_Baseline_Method);
    r.Rest_Marker_Count = qint16(g_Rest_Marker_Count);
    // A new test's record carries the key its file name was built from; an overwrite keeps the
    // opened one.
    r.File_Key = savesNewFile(target.saveCase) ? store::fileKeyNumber(target.newKey) : g_File_Key;
    // A raised flag leaves this function's start and end times out of one save and is lowered
    // here, so the next save takes them from the globals again.
    if (g_Start_Time_Changed == 0) {
        saveEndFromSamples();
        r.Start_Time = g_Rec_Start_Time;
        r.End_Time = g_Rec_End_Time;
    } else {
        g_Start_Time_Changed = 0;
    }
    // Without a length the record keeps the one it held rather than a count made up of
    // something else.
    if (g_Sample_Interval > 0 && timeCalculation()) {
        // timeCalculation has just left seconds in g_Window_Samples, and this turns them into
        // samples: 3600 seconds at an interval of 4 give 900. The interval is tested first, so an
        // interval of 0 neither divides nor lets timeCalculation change the globals.
        g_Window_Samples = store::roundHalfEven(double(g_Window_Samples) / g_Sample_Interval);
        r.Measure_Time = g_Rec_Length_Text;
        r.Sample_Count = g_Window_Samples;
    }
    r.Comment = trimBlanks(f.comment);
}

// The record and samples of a recording straight from the download: its dates, the day it is
// received (saved), and the series as shown.
bool saveDownloadSource(store::Test_Record& record, QByteArray& samples) {
    record = store::Test_Record{};
    record.Test_Date = store::formatDateText(g_Rec_Start_Date);
    record.End_Date = store::formatDateText(g_Rec_End_Date);
    record.Reception_Date = platform::clock().today().toString(QStringLiteral("yyyy/MM/dd"));
    const std::vector<store::Sample_Record> rows = store::mainSaveRecords(-1);
    samples = store::encodeSampleFile(rows);
    // False when the series gave no rows; writeLongRecTest then stops with kNoSamplesNotice before
    // the fields are applied.
    return !rows.empty();
}

}  // namespace

// Both cases need a name, get a fresh key and write a record and sample pair; they differ in where
// the record and samples come from.
bool savesNewFile(LongRecSaveCase saveCase) {
    return saveCase == LongRecSaveCase::NewFile || saveCase == LongRecSaveCase::Download;
}

LongRecSaveCase longRecSaveCase(const QString& fileCaption, const QString& nameBox) {
    const store::ShownKind kind = store::shownKind(fileCaption);
    if (kind == store::ShownKind::Download) {
        return LongRecSaveCase::Download;
    }
    if (kind != store::ShownKind::Stored) {
        return LongRecSaveCase::NotOpened;
    }
    // Blanks around either name don't count as a change. Emptying the box of a named recording
    // gives NewFile, which writeLongRecTest refuses with kNameNotice.
    return trimBlanks(nameBox) == trimBlanks(g_File_Patient_Name) ? LongRecSaveCase::Overwrite
                                                                  : LongRecSaveCase::NewFile;
}

LongRecTarget longRecTarget(LongRecSaveCase saveCase, const QString& nameBox,
                            const QDateTime& now) {
    // For NotOpened the base name and key stay empty.
    LongRecTarget target{saveCase, {}, {}};
    if (saveCase == LongRecSaveCase::Overwrite) {
        target.baseName = saveOpenedBaseName();
    } else if (savesNewFile(saveCase)) {
        const QString name = trimBlanks(nameBox);
        // The key is sought for the same trimmed name that goes into the base name; with different
        // names the search would cover another pair than the one written.
        target.newKey = graphs::eachSaveFreeKey(g_Data_Folder, name, now);
        target.baseName = store::testBaseName(name, target.newKey);
    }
    return target;
}

QString newFileQuestion(const QString& nameBox) {
    return QStringLiteral("新規に 　名前 ：　") + trimBlanks(nameBox) +
           QStringLiteral("　　を 保存、登録します。");
}

QString overwriteQuestion() {
    return QStringLiteral("患者情報 ・測定データ保存 File 　名前［") +
           trimBlanks(g_File_Patient_Name) + QStringLiteral("］を 上書き、保存します。");
}

bool timeCalculation() {
    using platform::dora::ClockTime2Num;
    using platform::dora::JDate2Num;
    const int startDay = JDate2Num(g_Rec_Start_Date);
    const int endDay = JDate2Num(g_Rec_End_Date);
    const int days = endDay - startDay;
    // A day number of 0 counts as an unreadable date. Every check comes before the first
    // assignment, which is what keeps the globals unchanged on false.
    if (startDay == 0 || endDay == 0 || days < 0 || days > kSaveMaxDaysApart ||
        !ClockTime2Num(g_Rec_Start_Time) || !ClockTime2Num(g_Rec_End_Time)) {
        return false;
    }
    const store::RecordingDuration d = store::recordingDuration(g_Rec_Start_Date, g_Rec_End_Date,
                                                                g_Rec_Start_Time, g_Rec_End_Time);
    // Holds seconds from here on; saveSetFields divides by the interval to get samples.
    g_Window_Samples = d.seconds;
    g_Rec_Length_Text = d.text;
    // Without a valid slot index the length is still computed, just not noted for a slot.
    if (g_DL_Session_Index >= 0 && g_DL_Session_Index < kDownloadSlots) {
        g_DL_Session_Length[std::size_t(g_DL_Session_Index)] = d.text;
    }
    return true;
}

LongRecSaved writeLongRecTest(const LongRecTarget& target, const LongRecFields& fields) {
    if (target.saveCase == LongRecSaveCase::NotOpened) {
        // Returns an empty failure text, so there is no message to show.
        return {};
    }
    const bool newFile = savesNewFile(target.saveCase);
    // A test without a name would have a file name without one.
    if (newFile && trimBlanks(fields.name).isEmpty()) {
        return {false, kNameNotice, {}};
    }
    store::Test_Record record;
    QByteArray samples;
    // A new test reads from the opened pair and writes to the target's; an overwrite reads and
    // writes the same record.
    const QString source = newFile ? saveOpenedBaseName() : target.baseName;
    if (target.saveCase == LongRecSaveCase::Download) {
        if (!saveDownloadSource(record, samples)) {
            return {false, kNoSamplesNotice, {}};
        }
    } else if (!store::readTestRecordFile(store::recordFilePath(g_Data_Folder, source), record)) {
        // Reached for Overwrite and NewFile alike, since the condition above does the reading.
        // Overwrite then passes on with `samples` empty, as its sample file is not rewritten.
        return {false, saveUnreadable(source + QStringLiteral(".KPF")), {}};
    } else if (newFile) {
        bool ok = false;
        // The sample file is carried over as raw bytes, without decoding.
        samples = store::readWholeFile(store::sampleFilePath(g_Data_Folder, source), &ok);
        if (!ok) {
            return {false, saveUnreadable(source + QStringLiteral(".KDF")), {}};
        }
    }

    // Placed after the source has been read, so an unreadable file returns before the fields are
    // applied.
    g_Window_First = 0;
    saveSetFields(record, target, fields);
    const QString recordPath = store::recordFilePath(g_Data_Folder, target.baseName);
    const bool written =
        newFile ? store::writeTestPair(store::sampleFilePath(g_Data_Folder, target.baseName),
                                       samples, recordPath, store::encodeTestRecord(record))
                : store::writeTestRecordFile(recordPath, record);
    if (!written) {
        return {false, saveWriteFailed(target.baseName), {}};
    }
    return {true, {}, record};
}

}  // namespace longrec
