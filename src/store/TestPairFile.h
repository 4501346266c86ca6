#pragma once

#include <QByteArray>
#include <QString>

#include "store/SampleFile.h"
#include "store/TestRecord.h"

// Reading and writing the files of a stored test as whole files.
namespace store {

// Reads record 1 of a .KPF file into record. A file shorter than the record is read as far as
// it goes. A missing, unreadable or empty file holds no record: record is left as it was and
// the result is false. The file is never created by reading it.
bool readTestRecordFile(const QString& path, Test_Record& record);

// The samples of a test as far as its record and the program's sample limit allow: the
// record's sample count when it gives one.
SampleFileContent readTestSamples(const QString& path, const Test_Record& record);

// Replaces a .KPF file with the record (its Raw bytes overlaid with the changed fields).
bool writeTestRecordFile(const QString& path, const Test_Record& record);

// Replaces the sample file and the record file of one test (in one folder) together, through
// the folder's journal (PairJournal.h): both are staged complete beside the old ones, a commit
// marker decides the new pair, then both are renamed into place. If anything fails, the old pair
// is put back and false is returned; a kill at any point leaves what the next start's
// finishInterruptedPairWrites completes or undoes. A test is never left with new samples beside
// an old record, or a half-written file.
bool writeTestPair(const QString& samplePath, const QByteArray& sampleBytes,
                   const QString& recordPath, const QByteArray& recordBytes);

// At start-up: finishes the pair writes of folder that a kill interrupted after their commit,
// undoes the others, and removes their staged and spare files.
void finishInterruptedPairWrites(const QString& folder);

}  // namespace store
