/*
 * Checks the parameter record's layout and the reading, writing and PIN blanking of its file.
 * Files are built from the field table or from seeded random bytes, passed through the store
 * functions and compared field by field or byte by byte. Much of this guards bytes the program
 * does not interpret: reserved ones and those past the record must come back unchanged.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "ParamFieldTable.h"
#include "TestFolder.h"
#include "store/ParamFile.h"

using paramtable::Kind;
using store::kParamRecordLength;

namespace {

QString paramPath() {
    return testsupport::pathInProgramFolder(store::kParamFileName);
}

// A fixed seed makes the bytes repeatable, and different seeds keep the parts of a file from
// looking alike.
QByteArray randomBytes(int n, quint32 seed) {
    QByteArray bytes(n, '\0');
    QRandomGenerator rng(seed);
    for (char& b : bytes) {
        b = static_cast<char>(rng.bounded(256));
    }
    return bytes;
}

// Every element of every field as the test file set it.
void expectEveryField(const store::Param_Record& r) {
    const auto& fields = paramtable::fields();
    for (int f = 0; f < int(fields.size()); ++f) {
        const paramtable::Field& field = fields[f];
        for (int i = 0; i < field.count; ++i) {
            // The kind decides first, because the other accessor of the field is empty and would
            // throw.
            if (field.kind == Kind::Text) {
                // Blanks that fill up a fixed-width element don't count as a difference.
                EXPECT_EQ(field.text(r, i).trimmed(), paramtable::textFor(f, i, field.width))
                    << field.name << "[" << i << "]";
            } else {
                EXPECT_EQ(field.number(r, i), paramtable::numberFor(f, i, field.kind))
                    << field.name << "[" << i << "]";
            }
        }
    }
}

}  // namespace

TEST(ParamLayout, FieldsAndReservedBytesCoverTheRecordWithoutOverlap) {
    // One counter per byte of the record: 0 at the end means reserved, 1 means one field, and 2
    // would mean that two fields overlap.
    std::vector<int> owners(kParamRecordLength, 0);
    for (const paramtable::Field& field : paramtable::fields()) {
        for (int b = field.offset; b < field.offset + field.width * field.count; ++b) {
            // Must stop the test before the increment, which would otherwise write past the vector
            // for a field that reaches beyond the record.
            ASSERT_LT(b, kParamRecordLength) << field.name;
            ++owners[b];
        }
    }
    int reserved = 0;
    for (int count : owners) {
        ASSERT_LE(count, 1);
        reserved += count == 0 ? 1 : 0;
    }
    // 4 + 888 + 2 + 10 + 42 + 32 + 110 + 2 + 100 + 2 reserved bytes in ten runs.
    EXPECT_EQ(reserved, 1192);
}

TEST(ParamFile, FileBuiltFromTheLayoutLoadsEveryFieldAndWritesBackUnchanged) {
    // The 300 bytes behind the record belong to no field, so the final comparison also shows that
    // writing keeps them.
    const QByteArray file = paramtable::filledRecord(7) + randomBytes(300, 8);
    testsupport::writeProgramFile(store::kParamFileName, file);

    store::Param_Record r;
    ASSERT_TRUE(store::readParamFile(paramPath(), r));
    expectEveryField(r);

    ASSERT_TRUE(store::writeParamFile(paramPath(), r));
    EXPECT_EQ(testsupport::readProgramFile(store::kParamFileName), file);
}

TEST(ParamFile, MissingFileReadsAsZerosAndIsNotMade) {
    // Starts from a filled record, so that the zeros below can come only from the read. A missing
    // file counts as success, not as an error.
    store::Param_Record r = store::decodeParamRecord(paramtable::filledRecord(1));
    ASSERT_TRUE(store::readParamFile(paramPath(), r));
    EXPECT_EQ(r.Spo2_Base_Line, 0);
    EXPECT_EQ(r.Sound_Volume[9], 0);
    EXPECT_TRUE(r.Facility_Name.isEmpty());
    EXPECT_TRUE(r.Department_Names[30].isEmpty());
    EXPECT_FALSE(QFile::exists(paramPath()));
}

TEST(ParamFile, ShortFileReadsAsFarAsItGoes) {
    const QByteArray full = paramtable::filledRecord(3);
    // Cut inside the facility name (2494..2533) and well before the Borg words.
    testsupport::writeProgramFile(store::kParamFileName, full.left(2500));

    store::Param_Record r;
    ASSERT_TRUE(store::readParamFile(paramPath(), r));
    const store::Param_Record whole = store::decodeParamRecord(full);
    EXPECT_EQ(r.Spo2_Base_Line, whole.Spo2_Base_Line);
    // The last element ends at 1872 + 31 * 20 = 2492 and Spare_Flag_1 takes the two bytes up to
    // 2494, so both lie wholly before the cut at 2500.
    EXPECT_EQ(r.Diagnosis_Names[30], whole.Diagnosis_Names[30]);
    EXPECT_EQ(r.Spare_Flag_1, whole.Spare_Flag_1);
    // Six bytes: two full-width characters and two half-width ones.
    EXPECT_EQ(r.Facility_Name, whole.Facility_Name.left(4));
    // Fields behind the cut read as zero or empty, just as they do from a missing file.
    EXPECT_EQ(r.Spare_Flag_2, 0);
    EXPECT_TRUE(r.Borg_Words[0].isEmpty());
    EXPECT_EQ(r.Pulse_Ref_2, 0);
}

TEST(ParamFile, WriteMakesWholeRecordsAndKeepsBytesPastTheRecord) {
    struct Case {
        const char* what;
        QByteArray before;
        int expectedSize;
    };
    const QByteArray tail = randomBytes(1000, 5);
    const Case cases[] = {
        {"missing", QByteArray(), kParamRecordLength},
        {"short", randomBytes(120, 4), kParamRecordLength},
        {"longer", paramtable::filledRecord(6) + tail, kParamRecordLength + 1000},
    };
    for (const Case& c : cases) {
        QFile::remove(paramPath());
        // A null array stands for no file at all.
        if (!c.before.isNull()) {
            testsupport::writeProgramFile(store::kParamFileName, c.before);
        }
        store::Param_Record r;
        ASSERT_TRUE(store::readParamFile(paramPath(), r)) << c.what;
        // The changed field lies at 19490, far behind the short file's 120 bytes, so those can be
        // compared unchanged below.
        r.Walk_Start_Mode = 2;
        ASSERT_TRUE(store::writeParamFile(paramPath(), r)) << c.what;

        const QByteArray after = testsupport::readProgramFile(store::kParamFileName);
        ASSERT_EQ(after.size(), c.expectedSize) << c.what;
        EXPECT_EQ(store::decodeParamRecord(after).Walk_Start_Mode, 2) << c.what;
        // For the missing and the short file both sides are empty here; the longer one compares
        // its 1000 extra bytes.
        EXPECT_EQ(after.mid(kParamRecordLength), c.before.mid(kParamRecordLength)) << c.what;
        if (c.before.size() < kParamRecordLength) {
            // Bytes that no code wrote are zero bytes; the short file's own bytes stay.
            EXPECT_EQ(after.left(c.before.size()), c.before) << c.what;
            // These bytes lie inside Department_Names, which runs from 12 to 631, so an untouched
            // empty text must stay zero bytes and not be padded with blanks.
            EXPECT_EQ(after.mid(120, 100), QByteArray(100, '\0')) << c.what;
        }
    }
}

TEST(ParamFile, UnreadableFileIsNeitherReadNorReplaced) {
    // A folder under the file's name can be neither opened as a file nor replaced by one, which
    // makes both calls fail.
    ASSERT_TRUE(QDir().mkdir(store::kParamFileName));
    store::Param_Record r;
    r.Spo2_Base_Line = 91;
    EXPECT_FALSE(store::readParamFile(paramPath(), r));
    // A failed read leaves the caller's record alone, unlike a missing file, which resets it to
    // zeros.
    EXPECT_EQ(r.Spo2_Base_Line, 91);
    EXPECT_FALSE(store::writeParamFile(paramPath(), r));
    EXPECT_TRUE(QFileInfo(paramPath()).isDir());
}

TEST(ParamFile, BlankingThePinFieldKeepsEveryOtherByte) {
    const QByteArray before = randomBytes(kParamRecordLength + 300, 5);
    testsupport::writeProgramFile(store::kParamFileName, before);

    ASSERT_TRUE(store::blankPinFieldInFile(paramPath()));

    const QByteArray after = testsupport::readProgramFile(store::kParamFileName);
    ASSERT_EQ(after.size(), before.size());
    for (int b = 0; b < after.size(); ++b) {
        // Only the first 16-byte element of BT_Pin is blanked; the other four, from 19324 on, keep
        // their bytes.
        const bool pin = b >= 19308 && b < 19324;
        ASSERT_EQ(after[b], pin ? ' ' : before[b]) << "byte " << b;
    }

    // The file ends exactly where the PIN field would begin, so there is nothing to blank: the
    // call succeeds and must not lengthen the file.
    const QByteArray shortFile = randomBytes(19308, 6);
    testsupport::writeProgramFile(store::kParamFileName, shortFile);
    EXPECT_TRUE(store::blankPinFieldInFile(paramPath()));
    EXPECT_EQ(testsupport::readProgramFile(store::kParamFileName), shortFile);

    QFile::remove(paramPath());
    // A missing file is reported as a failure here, although readParamFile accepts one, and the
    // call must not create it.
    EXPECT_FALSE(store::blankPinFieldInFile(paramPath()));
    EXPECT_FALSE(QFile::exists(paramPath()));
}
