#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include "FullDisk.h"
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

namespace {

mode_t modeOf(const char* path) {
    struct stat st {};
    ::lstat(path, &st);
    return st.st_mode & 07777;
}

// Sets the umask for one test and puts the old one back.
class Umask {
public:
    explicit Umask(mode_t mask) : m_old(::umask(mask)) {}
    ~Umask() { ::umask(m_old); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t m_old;
};

}  // namespace

// A full disk: the write fails, the old file is whole and no temporary is left, for an owner-only
// write as for any other; once there is room the same write goes through.
TEST(AtomicFile, AFullDiskFailsTheWriteKeepingTheOldFileWhole) {
    for (const bool ownerOnly : {false, true}) {
        SCOPED_TRACE(ownerOnly);
        testsupport::writeProgramFile("Pulse_Model.FIL", QByteArray(13090, 'o'));
        {
            testsupport::FullDisk full;
            EXPECT_FALSE(writeFileAtomically("Pulse_Model.FIL", allByteValues(), ownerOnly));
            EXPECT_FALSE(writeFileAtomically("new.KPF", "abc", ownerOnly));
        }
        EXPECT_EQ(readWholeFile("Pulse_Model.FIL"), QByteArray(13090, 'o'));
        EXPECT_EQ(folderEntries(), QStringList{"Pulse_Model.FIL"});
        ASSERT_TRUE(writeFileAtomically("Pulse_Model.FIL", allByteValues(), ownerOnly));
        EXPECT_EQ(readWholeFile("Pulse_Model.FIL"), allByteValues());
    }
}

// A link where the file belongs is replaced by the file; what it points to, outside the
// folder, keeps every byte.
TEST(AtomicFile, ALinkIsReplacedNeverWrittenThrough) {
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString target = outside.filePath("elsewhere.txt");
    testsupport::writeFile(target, "outside bytes");
    ASSERT_TRUE(QFile::link(target, "test.KPF"));

    ASSERT_TRUE(writeFileAtomically("test.KPF", "record"));

    EXPECT_EQ(testsupport::readFile(target), QByteArray("outside bytes"));
    EXPECT_FALSE(QFileInfo("test.KPF").isSymLink());
    EXPECT_EQ(readWholeFile("test.KPF"), QByteArray("record"));
}

// A new file gets what the umask leaves of read and write for all; a replaced one keeps its
// own permissions; an owner-only one is its owner's alone.
TEST(AtomicFile, PermissionsFollowTheUmaskOrTheReplacedFile) {
    const struct {
        mode_t umask;
        mode_t newFile;
    } cases[] = {{022, 0644}, {002, 0664}, {077, 0600}, {027, 0640}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.umask);
        const Umask mask(c.umask);
        QFile::remove("new.KDF");
        ASSERT_TRUE(writeFileAtomically("new.KDF", "abc"));
        EXPECT_EQ(modeOf("new.KDF"), c.newFile);
        ASSERT_TRUE(writeFileAtomically("pin.FIL", "pin", true));
        EXPECT_EQ(modeOf("pin.FIL"), mode_t(0600));
        QFile::remove("pin.FIL");
    }
    const Umask mask(077);
    ASSERT_EQ(::chmod("new.KDF", 0664), 0);
    ASSERT_TRUE(writeFileAtomically("new.KDF", "again"));
    EXPECT_EQ(modeOf("new.KDF"), mode_t(0664));
}

// The start removes the temporaries of killed whole-file writes, of this writer and of the
// earlier one, and nothing else.
TEST(AtomicFile, InterruptedWritesAreRemovedAndOtherFilesKept) {
    const struct {
        const char* name;
        bool removed;
    } cases[] = {
        {"System_data.FIL.tmp~a1B2c3", true},
        {"Pulse_Model.FIL.tmp~Zz09yy", true},
        {"山田-20200501100000.KPF.tmp~abcdef", true},
        {"System_data.FIL.Xq3kP0", true},
        {"Pulse_Model.FIL.a0b1c2", true},
        {"山田-20200501100000.kdf.QWERTY", true},
        {"System_data.FIL", false},
        {"山田-20200501100000.KPF", false},
        {"notes.txt.abcdef", false},
        {"System_data.FIL.tmp~abc", false},
        {"System_data.FIL.ab-cde", false},
        {"Pulse_Model.FIL.abcdefg", false},
        {".KPF.abcdef", false},
        {"a.KPF.new~", false},
    };
    for (const auto& c : cases) {
        testsupport::writeProgramFile(QString::fromUtf8(c.name), "x");
    }
    ASSERT_TRUE(QDir().mkdir("data.FIL.abcdef"));

    store::removeInterruptedWrites(testsupport::programFolder());

    for (const auto& c : cases) {
        EXPECT_EQ(QFileInfo::exists(QString::fromUtf8(c.name)), !c.removed) << c.name;
    }
    EXPECT_TRUE(QFileInfo("data.FIL.abcdef").isDir());
}
