#pragma once

#include <QDateTime>
#include <QString>

#include "store/TestSave.h"

// Saving the patient and test data of a recording opened in the long-recording window into
// its test record: in place while the name is unchanged, else as a new test under the new name.
namespace longrec {

// What the window's test-data page and patient panel show: its entry boxes, the model caption
// beside "MODEL" as deviceModel, the rest-time captions as breaks, and the name box.
struct LongRecFields : store::TestEntryFields {
    QString name;
};

enum class LongRecSaveCase {
    // No stored recording is open: nothing is asked or written.
    NotOpened,
    // The name box names the opened recording's patient: its record is rewritten.
    Overwrite,
    // Another name: a new test of that name with the recording's samples.
    NewFile,
    // A recording of the download window, which has no file yet: a new test of the name given.
    Download,
};

// A new test is written under the name box's name, with a key of its own.
bool savesNewFile(LongRecSaveCase saveCase);

// The case from the caption beside the selected file name and the name box.
LongRecSaveCase longRecSaveCase(const QString& fileCaption, const QString& nameBox);

// The pair a save writes: the opened recording's own, or a new one named from the name box and
// the key of `now` (the next free second when a pair of that name and key is already there).
struct LongRecTarget {
    LongRecSaveCase saveCase = LongRecSaveCase::NotOpened;
    QString baseName;
    QString newKey;
};
LongRecTarget longRecTarget(LongRecSaveCase saveCase, const QString& nameBox, const QDateTime& now);

// The message boxes of the save.
inline const QString kSaveCaption = QStringLiteral(" 保存・登録");
inline const QString kNoSamplesNotice =
    QStringLiteral("測定データ が グラフ上に ロードされていません。　　　");
inline const QString kNameCaption = QStringLiteral(" 名前");
inline const QString kNameNotice = QStringLiteral("[　名前を入力して下さい。 ] ");
QString newFileQuestion(const QString& nameBox);
// Names the opened recording's patient, g_File_Patient_Name.
QString overwriteQuestion();

// The recording's length from g_Rec_Start_Date g_Rec_Start_Time to g_Rec_End_Date
// g_Rec_End_Time, in seconds into g_Window_Samples and as "hh:mm:ss" into g_Rec_Length_Text and
// the download slot g_DL_Session_Index. Dates up to five days apart count; further apart, in
// the wrong order or unreadable, nothing is computed or changed and the result is false.
bool timeCalculation();

struct LongRecSaved {
    bool written = false;
    // Why nothing was written, for the window to show.
    QString failure;
    // The record as written.
    store::Test_Record record;
};

// Writes the fields over record 1 of the target, read from the opened recording's record file,
// with the recording's start, end, length and sample count, and gives it back. A new
// test gets the recording's sample file under its own name, both written together; a
// downloaded recording's record starts empty with its dates, and its sample file is written
// from the shown series. A record or sample file that cannot be read, a new test without a
// name, or a write that fails, leaves every file as it was.
LongRecSaved writeLongRecTest(const LongRecTarget& target, const LongRecFields& fields);

}  // namespace longrec
