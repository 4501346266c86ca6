#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>

#include "NotAFile.h"
#include "TestFolder.h"
#include "store/DeviceRecord.h"
#include "store/PairJournal.h"
#include "store/ParamFile.h"
#include "store/ParamRecord.h"
#include "store/SampleFile.h"
#include "store/TestList.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

namespace {

using testsupport::NotAFile;
using testsupport::NotAFileInPlace;

QByteArray recordOf(const QString& name) {
    store::Test_Record r;
    r.Patient_Name = name;
    r.File_Key = 20200501100000.0;
    return store::encodeTestRecord(r);
}

QByteArray samplesOf(int count) {
    std::vector<store::Sample_Record> samples;
    for (int i = 0; i <= count; ++i) {
        samples.push_back({97, 80, QStringLiteral("10:00:00"), count});
    }
    return store::encodeSampleFile(samples);
}

// Each kind of the program's files, with what a file of that kind holds (the link's target
// holds it, so a read that followed the link would take it) and the check that it was refused.
struct FileKind {
    const char* name;
    QString path;
    QByteArray outside;
    std::function<void()> refused;
};

// The journal's run over the folder leaves the stored pair b-1 as it was and nothing else.
void oldPairStands() {
    store::finishInterruptedPairWrites("data/");
    EXPECT_EQ(testsupport::readProgramFile("data/b-1.KPF"), "old-r");
    EXPECT_EQ(testsupport::readProgramFile("data/b-1.KDF"), "old-s");
    EXPECT_EQ(QDir("data").entryList(QDir::Files | QDir::System),
              (QStringList{"b-1.KDF", "b-1.KPF"}));
}

std::vector<FileKind> fileKinds() {
    return {
        {"the record of a pair", "data/a-1.KPF", recordOf("Outside"),
         [] {
             store::Test_Record r;
             EXPECT_FALSE(store::readTestRecordFile("data/a-1.KPF", r));
             for (const store::TestListRow& row : store::listTestFiles("data/").rows) {
                 EXPECT_EQ(row.baseName, QStringLiteral("b-1"));
             }
         }},
        {"the samples of a pair", "data/a-1.KDF", samplesOf(20),
         [] {
             const store::SampleFileContent content =
                 store::readTestSamples("data/a-1.KDF", store::Test_Record{});
             EXPECT_LT(content.lastIndex, 0);
             EXPECT_TRUE(content.samples.empty());
         }},
        {"the parameter file", store::kParamFileName,
         [] {
             store::Param_Record p;
             p.Spo2_Base_Line = 93;
             return store::encodeParamRecord(p);
         }(),
         [] {
             store::Param_Record p;
             EXPECT_FALSE(store::readParamFile(store::kParamFileName, p));
         }},
        {"the oximeter registry", "Pulse_Model.FIL",
         [] {
             DeviceRegistryRecord d;
             d.Interval_Sec[0] = 4;
             return store::encodeDeviceRecord(d);
         }(),
         [] {
             Device_Record.Interval_Sec[0] = 2;
             store::readDeviceRecord("Pulse_Model.FIL");
             EXPECT_EQ(Device_Record.Interval_Sec[0], 0) << "read as a missing file";
         }},
        // A commit marker followed would put the staged pair in place; a rollback marker that
        // claims no old samples, once followed, would remove the stored ones.
        {"a commit marker", "data/b-1.KPF.commit~", store::journal::markerText("b-1.KDF", true),
         oldPairStands},
        {"a rollback marker", "data/b-1.KPF.rollback~",
         store::journal::markerText("b-1.KDF", false), oldPairStands},
    };
}

}  // namespace

// A pipe or a link out of its folder in place of any file the program reads is refused at once,
// as an unreadable file is, and never waits on the pipe.
TEST(NotAFile, EachKindOfProgramFileRefusesAPipeAndALinkOutOfItsFolder) {
    for (const NotAFile kind : {NotAFile::Pipe, NotAFile::LinkOut}) {
        for (const FileKind& file : fileKinds()) {
            SCOPED_TRACE(std::string(file.name) + " as " + testsupport::notAFileName(kind));
            QDir("data").removeRecursively();
            QFile::remove(file.path);
            QDir().mkpath("data");
            testsupport::writeProgramFile("data/b-1.KPF", "old-r");
            testsupport::writeProgramFile("data/b-1.KDF", "old-s");
            testsupport::writeProgramFile("data/b-1.KPF.new~", "new-r");
            testsupport::writeProgramFile("data/b-1.KDF.new~", "new-s");
            {
                const NotAFileInPlace inPlace(kind, file.path, file.outside);
                file.refused();
                EXPECT_FALSE(inPlace.blocked());
            }
            QFile::remove(file.path);
        }
    }
}
