#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "StoreTestSupport.h"
#include "store/TestPairFile.h"
#include "store/TimeText.h"

using storetest::readFile;
using storetest::writeFile;

TEST(TestPairFile, TableRecordLoadsIntoEveryField) {
    const QByteArray bytes = storetest::tableRecord();
    writeFile("data/山田-花子-20160105093000.KPF", bytes);
    store::Test_Record r;
    ASSERT_TRUE(store::readTestRecordFile("data/山田-花子-20160105093000.KPF", r));
    for (int f = 0; f < int(recordtable::kFields.size()); ++f) {
        const recordtable::Field& field = recordtable::kFields[f];
        if (field.reserved) {
            continue;
        }
        for (int e = 0; e < field.count; ++e) {
            const QVariant expected = storetest::tableValue(field, f, e);
            QVariant got = recordtable::fieldValue(r, field.name, e);
            if (field.type == recordtable::Type::Text) {
                got = store::trimBlanks(got.toString());
            }
            ASSERT_EQ(got, expected) << field.name << "[" << e << "]";
        }
    }
    EXPECT_EQ(store::encodeTestRecord(r), bytes);
}

TEST(TestPairFile, MissingEmptyAndShortFiles) {
    store::Test_Record r;
    r.Patient_Name = "kept";
    EXPECT_FALSE(store::readTestRecordFile("nothing.KPF", r));
    EXPECT_FALSE(QFile::exists("nothing.KPF"));
    writeFile("empty.KPF", {});
    EXPECT_FALSE(store::readTestRecordFile("empty.KPF", r));
    EXPECT_EQ(r.Patient_Name, "kept");

    writeFile("short.KPF", storetest::tableRecord().left(250));
    ASSERT_TRUE(store::readTestRecordFile("short.KPF", r));
    EXPECT_EQ(store::trimBlanks(r.Patient_Name), storetest::tableText(0, 0, 24));
    EXPECT_EQ(r.Comment, QString::fromUtf8("日"));  // the two bytes present at 248
    EXPECT_EQ(r.File_Key, 0.0);
    EXPECT_EQ(r.Window_First, 0);
}

TEST(TestPairFile, PairIsReplacedWhole) {
    writeFile("data/a-1.KDF", QByteArray(64, 'o'));
    writeFile("data/a-1.KPF", QByteArray(14178, 'o'));
    ASSERT_TRUE(store::writeTestPair("data/a-1.KDF", QByteArray(32, 'n'), "data/a-1.KPF",
                                     QByteArray(14178, 'n')));
    EXPECT_EQ(readFile("data/a-1.KDF"), QByteArray(32, 'n'));
    EXPECT_EQ(readFile("data/a-1.KPF"), QByteArray(14178, 'n'));
    EXPECT_EQ(QDir("data").entryList(QDir::Files).size(), 2);
}

TEST(TestPairFile, FailedWriteChangesNothing) {
    writeFile("data/a-1.KDF", QByteArray(64, 'o'));
    // The record cannot take the place of a folder, after the samples were already replaced.
    QDir().mkpath("data/a-1.KPF");
    EXPECT_FALSE(store::writeTestPair("data/a-1.KDF", QByteArray(32, 'n'), "data/a-1.KPF",
                                      QByteArray(14178, 'n')));
    EXPECT_EQ(readFile("data/a-1.KDF"), QByteArray(64, 'o'));
    // A new pair that fails leaves no sample file behind.
    EXPECT_FALSE(store::writeTestPair("data/b-1.KDF", QByteArray(32, 'n'), "missing/b-1.KPF",
                                      QByteArray(14178, 'n')));
    EXPECT_FALSE(QFile::exists("data/b-1.KDF"));
    EXPECT_EQ(QDir("data").entryList(QDir::Files), QStringList{"a-1.KDF"});
}
