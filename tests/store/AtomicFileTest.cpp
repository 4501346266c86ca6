#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>

#include "TestFolder.h"
#include "store/AtomicFile.h"

using store::readWholeFile;
using store::writeFileAtomically;

namespace {

QByteArray allByteValues() {
    QByteArray bytes;
    for (int i = 0; i < 256; ++i) {
        bytes.append(static_cast<char>(i));
    }
    return bytes;
}

QStringList folderEntries() {
    return QDir(testsupport::programFolder())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

TEST(AtomicFile, ReplacesTheFileAndLeavesNoTemporaryBehind) {
    testsupport::writeProgramFile("test.KPF", QByteArray(500, 'x'));

    ASSERT_TRUE(writeFileAtomically("test.KPF", allByteValues()));

    bool ok = false;
    EXPECT_EQ(readWholeFile("test.KPF", &ok), allByteValues());
    EXPECT_TRUE(ok);
    EXPECT_EQ(folderEntries(), QStringList{"test.KPF"});
}

TEST(AtomicFile, CreatesAMissingFile) {
    ASSERT_TRUE(writeFileAtomically("new.KDF", "abc"));
    EXPECT_EQ(readWholeFile("new.KDF"), QByteArray("abc"));
}

TEST(AtomicFile, FailsInAMissingFolderWithoutTouchingAnything) {
    testsupport::writeProgramFile("keep.KPF", "old");

    EXPECT_FALSE(writeFileAtomically("missing/test.KPF", "new"));

    EXPECT_FALSE(QDir("missing").exists());
    EXPECT_EQ(folderEntries(), QStringList{"keep.KPF"});
    EXPECT_EQ(readWholeFile("keep.KPF"), QByteArray("old"));
}

TEST(AtomicFile, FailsOverAFolderAndKeepsIt) {
    ASSERT_TRUE(QDir().mkdir("data"));
    testsupport::writeProgramFile("data/inner.KPF", "old");

    EXPECT_FALSE(writeFileAtomically("data", "new"));

    EXPECT_EQ(folderEntries(), QStringList{"data"});
    EXPECT_EQ(readWholeFile("data/inner.KPF"), QByteArray("old"));
}

TEST(AtomicFile, ReadingAMissingFileReportsFailure) {
    bool ok = true;
    EXPECT_EQ(readWholeFile("absent.KPF", &ok), QByteArray());
    EXPECT_FALSE(ok);

    testsupport::writeProgramFile("empty.KPF", QByteArray());
    EXPECT_EQ(readWholeFile("empty.KPF", &ok), QByteArray());
    EXPECT_TRUE(ok);
}
