#include "patients/PatientFileChange.h"

#include <QFile>
#include <QFileInfo>

#include "common/LiveGlobals.h"
#include "patients/PatientFileRegister.h"
#include "patients/PatientGlobals.h"
#include "store/AtomicFile.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TimeText.h"

namespace patients {

namespace {

// Writes the record and the samples of the test under its new name; the old files stay.
bool writeRenamedPair(const QString& folder, const QString& oldBase, const QString& newBase,
                      const QByteArray& recordBytes) {
    const QString newRecord = store::recordFilePath(folder, newBase);
    const QString oldSamples = store::sampleFilePath(folder, oldBase);
    if (!QFileInfo::exists(oldSamples)) {
        return store::writeFileAtomically(newRecord, recordBytes);
    }
    bool read = false;
    const QByteArray samples = store::readWholeFile(oldSamples, &read);
    return read && store::writeTestPair(store::sampleFilePath(folder, newBase), samples, newRecord,
                                        recordBytes);
}

}  // namespace

PatientChanged changePatientFile(const QString& folder, const QString& baseName,
                                 const PatientChange& change) {
    PatientChanged out;
    out.patientName = store::trimBlanks(change.entry.name);
    if (out.patientName.isEmpty()) {
        out.outcome = ChangeOutcome::EmptyName;
        return out;
    }
    const QString oldRecord = store::recordFilePath(folder, baseName);
    if (!QFileInfo::exists(oldRecord)) {
        out.outcome = ChangeOutcome::Missing;
        return out;
    }
    std::optional<store::Test_Record> r = readPatientFile(folder, baseName);
    if (!r) {
        return out;
    }
    writePatientFields(*r, change.entry, true);
    r->Comment = store::trimBlanks(change.comment);
    r->Ref_Distance_Formula = qint16(change.distanceFormula);
    const QByteArray bytes = store::encodeTestRecord(*r);
    out.record = store::decodeTestRecord(bytes);
    out.baseName = store::testBaseName(out.patientName, store::splitBaseName(baseName).key);

    if (out.baseName == baseName) {
        if (store::writeFileAtomically(oldRecord, bytes)) {
            out.outcome = ChangeOutcome::Changed;
        }
        return out;
    }
    const QString newRecord = store::recordFilePath(folder, out.baseName);
    const QString newSamples = store::sampleFilePath(folder, out.baseName);
    if (QFileInfo::exists(newRecord) || QFileInfo::exists(newSamples)) {
        out.outcome = ChangeOutcome::NameTaken;
        return out;
    }
    if (!writeRenamedPair(folder, baseName, out.baseName, bytes)) {
        return out;
    }
    // Once the old record is gone the lists show the test under its new name only.
    if (!QFile::remove(oldRecord)) {
        QFile::remove(newRecord);
        QFile::remove(newSamples);
        return out;
    }
    QFile::remove(store::sampleFilePath(folder, baseName));
    out.outcome = ChangeOutcome::Changed;
    return out;
}

QString chosenTestBaseName(const QString& patientName, double key, const QString& listedBase) {
    const QString keyText = store::fileKeyDigits(key);
    if (!listedBase.isEmpty() && store::splitBaseName(listedBase).key == keyText) {
        return listedBase;
    }
    return store::testBaseName(store::trimBlanks(patientName), keyText);
}

void takeChangedPatient(store::Test_Record& shown, const store::Test_Record& written) {
    writePatientFields(shown, storedEntryOf(written), true);
    shown.Comment = written.Comment;
    shown.Ref_Distance_Formula = written.Ref_Distance_Formula;
}

void followChangedFile(const QString& oldBaseName, const PatientChanged& changed) {
    if (changed.outcome != ChangeOutcome::Changed) {
        return;
    }
    if (store::trimBlanks(g_Test_File) == oldBaseName) {
        takeChangedPatient(Test_Record, changed.record);
    }
    g_File_Patient_Name = changed.patientName;
    g_File_Base_Name = changed.baseName;
    for (QString* base : {&g_Test_File, &g_Prereg_File}) {
        if (store::trimBlanks(*base) == oldBaseName) {
            *base = changed.baseName;
        }
    }
    // The save of the test opened from a list takes its file from these: left behind, it would
    // write the test a second time under the old name.
    if (store::trimBlanks(g_Opened_Test_File) == oldBaseName) {
        g_Opened_Test_File = changed.baseName;
        g_Opened_Patient_Name = changed.patientName;
    }
    if (store::trimBlanks(g_Import_Patient_Name) + u'-' + store::trimBlanks(g_Import_Key_Text) ==
        oldBaseName) {
        g_Import_Patient_Name = changed.patientName;
    }
}

}  // namespace patients
