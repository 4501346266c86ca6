/*
 * Writes and reads the record files behind the registration window. Registering derives a key from
 * the time and a base name from the trimmed patient name, refuses a base name already in use, and
 * builds the record from zeroed bytes; overwriting starts from the record on disk and replaces its
 * patient values. Both write through writtenRecord and hand back what the file holds.
 * makeRegisteredCurrent points the program-wide file state at a new registration, so it belongs
 * after registerPatient.
 */
#include "patients/PatientFileRegister.h"

#include <QFileInfo>

#include "store/AtomicFile.h"
#include "store/ParamGlobals.h"
#include "store/PreRegistered.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TimeText.h"

namespace patients {

namespace {

constexpr int kRegisteredBorgMinutes = 75;

// Writes record to path and returns it as the file now holds it (texts cut to their fields).
std::optional<store::Test_Record> writtenRecord(const QString& path,
                                                const store::Test_Record& record) {
    const QByteArray bytes = store::encodeTestRecord(record);
    if (!store::writeFileAtomically(path, bytes)) {
        return std::nullopt;
    }
    // Decoded from the bytes just written, so the caller gets the stored form without a second
    // disk read that could fail.
    return store::decodeTestRecord(bytes);
}

// A pre-registered file waits for its live test: it holds that test's interval as the
// parameters give it, not the interval of whatever recording the main window shows.
qint16 preRegisteredInterval() {
    return Param_Record.Comm_Interval_Sec;
}

}  // namespace

std::optional<store::Test_Record> readPatientFile(const QString& folder, const QString& baseName) {
    store::Test_Record record;
    if (!store::readTestRecordFile(store::recordFilePath(folder, baseName), record)) {
        return std::nullopt;
    }
    return record;
}

RegisteredPatient registerPatient(const QString& folder, const PatientEntry& entry,
                                  const QDateTime& now, int o2Use) {
    RegisteredPatient out;
    out.patientName = store::trimBlanks(entry.name);
    const QString keyText = store::fileKeyText(now);
    out.key = store::fileKeyNumber(keyText);
    out.baseName = store::testBaseName(out.patientName, keyText);
    const QString path = store::recordFilePath(folder, out.baseName);
    // Either half of the pair blocks the name: a sample file left without its record would
    // otherwise join the new patient's record. This return already carries the key and the names,
    // so written alone tells the outcome.
    if (QFileInfo::exists(path) || QFileInfo::exists(store::sampleFilePath(folder, out.baseName))) {
        return out;
    }
    // Decoding zeroed bytes of the full record length gives every field a defined start, which the
    // fields not set below keep.
    store::Test_Record r = store::decodeTestRecord(QByteArray(store::kTestRecordLength, '\0'));
    writePatientFields(r, entry, true);
    store::markPreRegistered(r, now.date());
    r.File_Key = out.key;
    r.Interval_Sec = preRegisteredInterval();
    r.Rest_Marker_Count = qint16(g_Rest_Marker_Count);
    r.Lap_Form = qint16(g_Test_Lap_Form);
    r.O2_Use = qint16(o2Use);
    r.Borg_Scale_Max = qint16(g_Borg_Scale_Max);
    r.Ref_Distance_Formula = Param_Record.Distance_Formula;
    r.Show_Ref_Distance = Param_Record.Show_Ref_Distance;
    for (int m = 0; m < kRegisteredBorgMinutes; ++m) {
        r.Borg_Chest[m] = 2;
        r.Borg_Legs[m] = 0;
    }
    if (const auto written = writtenRecord(path, r)) {
        out.written = true;
        out.record = *written;
    }
    return out;
}

// Call it only when registered.written is true; a refused registration has its names and key
// filled in as well.
void makeRegisteredCurrent(const RegisteredPatient& registered) {
    g_File_Key = registered.key;
    g_File_Patient_Name = registered.patientName;
    g_Test_File = registered.baseName;
    g_File_Base_Name = registered.baseName;
    g_File_Is_Pretest = 1;
    g_Window_First = 0;
    g_Window_Samples = 1;
    g_Walk_Start_Clock.clear();
    g_Walk_Start_Offset.clear();
}

PatientOverwrite overwritePatientFile(const QString& folder, const QString& baseName,
                                      const PatientEntry& entry) {
    PatientOverwrite out;
    const QString path = store::recordFilePath(folder, baseName);
    // Tested first because readPatientFile gives none both for a file that is gone and for one it
    // cannot read; this test tells Missing from Failed.
    if (!QFileInfo::exists(path)) {
        out.outcome = OverwriteOutcome::Missing;
        return out;
    }
    std::optional<store::Test_Record> r = readPatientFile(folder, baseName);
    if (!r) {
        return out;
    }
    // Taken before the record is changed, and kept in the result even when the write then fails.
    out.kind = store::testFileKind(r->Test_Date);
    writePatientFields(*r, entry, false);
    if (out.kind == store::TestFileKind::PreRegistered) {
        r->Device_Model.clear();
        r->Device_Serial.clear();
        r->Interval_Sec = preRegisteredInterval();
    }
    if (const auto written = writtenRecord(path, *r)) {
        out.outcome = OverwriteOutcome::Written;
        out.record = *written;
    }
    return out;
}

}  // namespace patients
