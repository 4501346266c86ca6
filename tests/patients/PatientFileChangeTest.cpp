/*
 * Exercises changePatientFile on real files in the kData folder and checks the outcome, the folder
 * listing and the bytes left behind. A stored test is a pair sharing the base name "name-key": the
 * .KPF record and, once measured, the .KDF samples. writeStoredTest puts such files in place,
 * changeTo supplies the edit, and the result names the new base name. followChangedFile then takes
 * that result to move the selection globals, so it has to run after the change. Whole listings are
 * compared, so a leftover file from another case would break them.
 */
#include <gtest/gtest.h>

#include "PatientFileTestSupport.h"
#include "patients/PatientFileChange.h"
#include "patients/PatientGlobals.h"
#include "store/RecordIO.h"
#include "store/ShownTest.h"

using patients::ChangeOutcome;
using patienttest::dataFiles;
using patienttest::kData;
using patienttest::readFile;
using patienttest::writeFile;

namespace {

// 16 readable bytes followed by 16 bytes of value 1, 32 in all, so a rename that lost, cut or
// re-encoded the samples would show in the comparison.
const QByteArray kSamples = QByteArray("sample-bytes-16.") + QByteArray(16, '\x01');

// A stored test of the patient name with key 20160105093000, with or without samples.
void writeStoredTest(const QString& name, const QString& testDate, bool withSamples) {
    // The 14-digit key is exact as a double (whole numbers are exact up to 2^53, about 9.0e15), so
    // tests may compare it with EXPECT_EQ.
    store::Test_Record r = patienttest::patientRecord("1", name, testDate, 20160105093000.0);
    r.Device_Model = "3150";
    r.Walk_Distance = "400";
    // The key in the file name repeats the one stored in the record; change both together or the
    // pair no longer describes one test.
    patienttest::writePatientFile(name + "-20160105093000", r);
    if (withSamples) {
        writeFile(kData + name + "-20160105093000.KDF", kSamples);
    }
}

// The blanks are deliberate input: id and comment are expected back trimmed, while the department
// keeps its leading blank.
patients::PatientChange changeTo(const QString& name) {
    patients::PatientChange c;
    c.entry.name = name;
    c.entry.id = " 77 ";
    c.entry.department = QString::fromUtf8(" 外科");
    c.entry.era = 3;
    c.comment = "  note  ";
    c.distanceFormula = 2;
    return c;
}

}  // namespace

TEST(PatientFileChange, NewNameRenamesThePairKeepingTheKey) {
    writeStoredTest("Old", "2016/01/05", true);
    // The name is passed as " New " and must come out as "New" in the base name, in both file
    // names and in the record.
    const patients::PatientChanged done =
        patients::changePatientFile(kData, "Old-20160105093000", changeTo(" New "));
    ASSERT_EQ(done.outcome, ChangeOutcome::Changed);
    EXPECT_EQ(done.baseName, "New-20160105093000");
    EXPECT_EQ(dataFiles(), QStringList({"New-20160105093000.KDF", "New-20160105093000.KPF"}));
    EXPECT_EQ(readFile(kData + "New-20160105093000.KDF"), kSamples);
    const store::RecordReader in(readFile(kData + "New-20160105093000.KPF"));
    EXPECT_EQ(in.text(0, 24), "New");
    EXPECT_EQ(in.text(24, 24), "77");
    // Read raw because the leading blank has to survive; left(3) covers that blank and the two
    // characters after it, leaving out the padding of the 24-byte field.
    EXPECT_EQ(in.rawText(48, 24).left(3), QString::fromUtf8(" 外科"));
    EXPECT_EQ(in.i16(106), 3);
    EXPECT_EQ(in.text(248, 1000), "note");
    EXPECT_EQ(in.i16(3322), 2);
    // The key, device model and walking distance are not part of a PatientChange, so they must
    // pass through the rewrite untouched.
    EXPECT_EQ(in.f64(1248), 20160105093000.0);
    EXPECT_EQ(in.text(108, 10), "3150");
    EXPECT_EQ(in.text(1572, 10), "400");
}

// The test date "yyyy/mm/dd" is the unfilled placeholder that marks a pre-registered patient. Such
// a patient has no .KDF, and its absence must not turn the change into a failure. The placeholder
// must survive too, or the file would stop counting as pre-registered.
TEST(PatientFileChange, PreRegisteredPatientRenamesItsRecordAlone) {
    writeStoredTest("Pre", "yyyy/mm/dd", false);
    const patients::PatientChanged done =
        patients::changePatientFile(kData, "Pre-20160105093000", changeTo("Renamed"));
    ASSERT_EQ(done.outcome, ChangeOutcome::Changed);
    EXPECT_EQ(dataFiles(), QStringList{"Renamed-20160105093000.KPF"});
    EXPECT_EQ(store::RecordReader(readFile(kData + "Renamed-20160105093000.KPF")).text(156, 10),
              "yyyy/mm/dd");
}

// Here the target files exist already because they are the source itself; the taken-name check
// must not refuse that case.
TEST(PatientFileChange, SameNameRewritesInPlace) {
    writeStoredTest("Same", "2016/01/05", true);
    const patients::PatientChanged done =
        patients::changePatientFile(kData, "Same-20160105093000", changeTo("Same"));
    ASSERT_EQ(done.outcome, ChangeOutcome::Changed);
    EXPECT_EQ(dataFiles(), QStringList({"Same-20160105093000.KDF", "Same-20160105093000.KPF"}));
    EXPECT_EQ(store::RecordReader(readFile(kData + "Same-20160105093000.KPF")).text(24, 24), "77");
}

// Another test under the new name and the same key keeps its files, and so does the changed
// one: nothing is written.
TEST(PatientFileChange, TakenNameIsRefused) {
    writeStoredTest("Old", "2016/01/05", true);
    writeStoredTest("New", "2016/01/05", true);
    // Gives the "New" pair samples that differ from those of "Old", so a replacement would be
    // visible in the contents and not just in the listing.
    writeFile(kData + "New-20160105093000.KDF", "other samples");
    writeStoredTest("Lone", "2016/01/05", true);
    // A lone .KDF without a record is enough to make the name taken: renaming "Lone" onto it would
    // otherwise overwrite those samples.
    writeFile(kData + "Taken-20160105093000.KDF", "orphan samples");
    const QStringList before = dataFiles();
    // Keeps the bytes of all seven files, since an unchanged listing alone would not reveal a
    // rewritten record.
    QHash<QString, QByteArray> contents;
    for (const QString& name : before) {
        contents.insert(name, readFile(kData + name));
    }

    EXPECT_EQ(patients::changePatientFile(kData, "Old-20160105093000", changeTo("New")).outcome,
              ChangeOutcome::NameTaken);
    EXPECT_EQ(patients::changePatientFile(kData, "Lone-20160105093000", changeTo("Taken")).outcome,
              ChangeOutcome::NameTaken);
    EXPECT_EQ(dataFiles(), before);
    for (const QString& name : before) {
        EXPECT_EQ(readFile(kData + name), contents.value(name)) << name.toStdString();
    }
}

TEST(PatientFileChange, RefusalsAndFailuresKeepTheOldPair) {
    writeStoredTest("Old", "2016/01/05", false);
    const QByteArray record = readFile(kData + "Old-20160105093000.KPF");
    // Samples that cannot be read.
    QDir().mkpath(kData + "Old-20160105093000.KDF/inside");
    // A directory stands where the samples should be. That has to end as Failed, not be taken for
    // a record without samples, which would rename the .KPF and leave the .KDF behind.
    EXPECT_EQ(patients::changePatientFile(kData, "Old-20160105093000", changeTo("New")).outcome,
              ChangeOutcome::Failed);
    // A name of blanks is empty after trimming and is refused before any file changes.
    EXPECT_EQ(patients::changePatientFile(kData, "Old-20160105093000", changeTo("   ")).outcome,
              ChangeOutcome::EmptyName);
    EXPECT_EQ(patients::changePatientFile(kData, "Gone-20160105093000", changeTo("New")).outcome,
              ChangeOutcome::Missing);
    EXPECT_EQ(dataFiles(), QStringList{"Old-20160105093000.KPF"});
    EXPECT_EQ(readFile(kData + "Old-20160105093000.KPF"), record);
}

// A global moves when it holds the old base name and stays when it names another file. First
// g_Test_File matches and g_Prereg_File ("Other-1") does not; then g_Prereg_File is made to match
// and must follow as well.
TEST(PatientFileChange, SelectionFollowsTheRename) {
    writeStoredTest("Old", "yyyy/mm/dd", false);
    g_File_Patient_Name = "Old";
    g_Test_File = "Old-20160105093000";
    g_Prereg_File = "Other-1";
    const patients::PatientChanged done =
        patients::changePatientFile(kData, "Old-20160105093000", changeTo("New"));
    patients::followChangedFile("Old-20160105093000", done);
    EXPECT_EQ(g_File_Patient_Name, "New");
    EXPECT_EQ(g_Test_File, "New-20160105093000");
    EXPECT_EQ(g_Prereg_File, "Other-1");
    // The shown record is refreshed along with the names, so the window does not go on showing the
    // old id; trimmed because the field may carry padding.
    EXPECT_EQ(Test_Record.Patient_ID.trimmed(), "77");

    g_Prereg_File = "New-20160105093000";
    patients::followChangedFile(
        "New-20160105093000",
        patients::changePatientFile(kData, "New-20160105093000", changeTo("Newer")));
    EXPECT_EQ(g_Prereg_File, "Newer-20160105093000");
    EXPECT_EQ(dataFiles(), QStringList{"Newer-20160105093000.KPF"});
}

namespace {

// The chosen test's file is the history row's own while that row has the chosen key; a name
// cut in its record or made safe still finds its file.
TEST(PatientFileChange, TheChosenTestIsTheListedRowsOwnFile) {
    // Row one: the listed file has the chosen key, so its full name wins over the record's name,
    // which lacks the last character. Row two: nothing is listed, so the name is built and "/"
    // becomes "_". Row three: the listed key 20150101000000 differs from the chosen one, so the
    // listed file is ignored and the trimmed name is used.
    const struct {
        const char* name;
        double key;
        const char* listed;
        const char* file;
    } cases[] = {
        {"長谷川左衛門右衛門之助太", 20160105093000.0, "長谷川左衛門右衛門之助太郎-20160105093000",
         "長谷川左衛門右衛門之助太郎-20160105093000"},
        {"a/b", 20160105093000.0, "", "a_b-20160105093000"},
        {" 山田 ", 20160105093000.0, "佐藤-20150101000000", "山田-20160105093000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(patients::chosenTestBaseName(QString::fromUtf8(c.name), c.key,
                                               QString::fromUtf8(c.listed)),
                  QString::fromUtf8(c.file))
            << c.name;
    }
}

}  // namespace
