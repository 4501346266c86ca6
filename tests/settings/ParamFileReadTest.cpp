#include <gtest/gtest.h>
#include "StartupWindows.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <optional>
#include <string>

#include "ComboPress.h"
#include "HistoryFolder.h"
#include "ParameterWindowPress.h"
#include "TestFolder.h"
#include "common/ProgramFolders.h"
#include "mainwindow/Form2.h"
#include "settings/Form10.h"
#include "settings/ParamFileMemo.h"
#include "settings/ParamLoad.h"
#include "settings/ParamSave.h"
#include "store/FileIdentity.h"
#include "store/ParamFile.h"
#include "store/ParamGlobals.h"
#include "store/ParamRecord.h"

namespace {

const QDateTime kMemoLongAgo = QDateTime::currentDateTime().addSecs(-3600);

QString memoFilePath() {
    return testsupport::pathInProgramFolder(store::kParamFileName);
}

// The file's modification time put back, as a copy that keeps its times leaves it; the kernel
// still stamps the change of the entry.
void memoDateBack(const QString& path, const QDateTime& when = kMemoLongAgo) {
    const qint64 ms = when.toMSecsSinceEpoch();
    const timespec times[2] = {{0, UTIME_OMIT}, {time_t(ms / 1000), long(ms % 1000) * 1000000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

QByteArray memoFileWithWalk(const QString& minutes) {
    store::Param_Record r = store::decodeParamRecord(QByteArray());
    r.Walk_Minutes = minutes;
    return store::encodeParamRecord(r);
}

// Over the old bytes in place, as an editor outside the program writes, the size kept.
void memoOverwriteInPlace(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_EQ(file.size(), bytes.size());
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A new file renamed over the old one, as the program's own saves write.
void memoReplaceByRename(const QString& path, const QByteArray& bytes) {
    const QString fresh = path + QStringLiteral(".new");
    QFile file(fresh);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    ASSERT_EQ(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()),
              0);
}

// Stamps that a rewrite of the same size leaves as they were: whole seconds, as on FAT.
std::optional<store::FileIdentity> memoWholeSecondStamps(const QString& path) {
    std::optional<store::FileIdentity> id = store::fileIdentity(path);
    if (id && id->exists) {
        id->modifiedNs = id->changedNs = 1'600'000'000'000'000'000;
    }
    return id;
}

// Fine stamps, yet the file read within the file system's clock tick of its last change.
std::optional<store::FileIdentity> memoReadInTheTickOfTheChange(const QString& path) {
    std::optional<store::FileIdentity> id = store::fileIdentity(path);
    if (id && id->exists) {
        id->modifiedNs = id->changedNs = id->accessedNs = 1'600'000'000'123'456'789;
    }
    return id;
}

TEST(ParamFileMemo, AFileUnchangedSinceItsLastReadIsNotDecodedAgainYetEveryChangeIs) {
    struct Stamps {
        const char* what;
        settings::ParamFileMemo::IdentityOf identityOf;
    } const stamps[] = {
        {"the file system's stamps", store::fileIdentity},
        {"whole-second stamps", memoWholeSecondStamps},
        {"read in the tick of the change", memoReadInTheTickOfTheChange},
    };
    struct Case {
        const char* what;
        void (*change)(const QString& path);
        int reads;
        const char* minutes;
    } const cases[] = {
        {"left alone", [](const QString&) {}, 1, "6"},
        {"written over in place, its time put back",
         [](const QString& path) {
             memoOverwriteInPlace(path, memoFileWithWalk(QStringLiteral("8")));
             memoDateBack(path);
         },
         2, "8"},
        {"replaced by a rename, its time put back",
         [](const QString& path) {
             memoReplaceByRename(path, memoFileWithWalk(QStringLiteral("9")));
             memoDateBack(path);
         },
         2, "9"},
        {"written over in place a moment ago, its time as written",
         [](const QString& path) {
             memoOverwriteInPlace(path, memoFileWithWalk(QStringLiteral("7")));
         },
         2, "7"},
    };
    for (const Stamps& st : stamps) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(st.what) + ", " + c.what);
            const QString path = memoFilePath();
            testsupport::writeProgramFile(store::kParamFileName,
                                          memoFileWithWalk(QStringLiteral("6")));
            memoDateBack(path);
            settings::ParamFileMemo memo(st.identityOf);
            store::Param_Record record;
            memo.read(path, record);
            ASSERT_EQ(record.Walk_Minutes.trimmed(), QStringLiteral("6"));
            c.change(path);
            // A value changed in memory alone goes back to the file's.
            record.Walk_Minutes = QStringLiteral("15");
            memo.read(path, record);
            memo.read(path, record);
            EXPECT_EQ(memo.reads(), c.reads);
            EXPECT_EQ(record.Walk_Minutes.trimmed(), QString::fromLatin1(c.minutes));
        }
    }
}

TEST(ParamFileMemo, AFileThatCannotBeReadLeavesTheRecordAndIsTriedAgain) {
    ASSERT_TRUE(QDir().mkpath(memoFilePath()));
    memoDateBack(memoFilePath());
    settings::ParamFileMemo memo;
    store::Param_Record record;
    record.Walk_Minutes = QStringLiteral("5");
    memo.read(memoFilePath(), record);
    memo.read(memoFilePath(), record);
    EXPECT_EQ(memo.reads(), 2);
    EXPECT_EQ(record.Walk_Minutes, QStringLiteral("5"));
}

class ParamFileOpening : public testsupport::ParameterWindowTest {
protected:
    void TearDown() override {
        if (Forms::Form10_Loaded()) {
            Forms::Form10().unload();
        }
        ParameterWindowTest::TearDown();
    }

    Form2& historyOfTwo() {
        g_Data_Folder = QStringLiteral("data/");
        testsupport::writeHistoryTest({QStringLiteral("Aoki"), QStringLiteral("20200501100000")});
        testsupport::writeHistoryTest({QStringLiteral("Baba"), QStringLiteral("20200502100000")});
        Form2& f = testsupport::historyWindow();
        Module1::Settings_File_Put();
        memoDateBack(memoFilePath());
        return f;
    }

    // The parameter window dragged aside, off the history list, as a clinician moves it.
    static void dragAside(Form10& params) {
        params.move(params.screen()->availableGeometry().right() - 40, params.y());
        QApplication::processEvents();
    }

    void open(Form2& f, const char* name, const char* key) {
        const int row = testsupport::historyRow(
            f, testsupport::historyBase(QString::fromLatin1(name), QString::fromLatin1(key)));
        ASSERT_GT(row, 0) << name;
        testsupport::openListedTest(f, row);
        ASSERT_EQ(f.Label11[1].caption(), QStringLiteral("名前 ：  ") + QString::fromLatin1(name));
    }
};

TEST_F(ParamFileOpening, AnOpeningReadsTheFileOnlyWhenItChangedAndStillResetsTheControls) {
    Form2& f = historyOfTwo();
    const settings::ParamFileMemo& memo = settings::paramFileMemo();
    ASSERT_NO_FATAL_FAILURE(open(f, "Aoki", "20200501100000"));
    const int reads = memo.reads();

    // The walk time chosen on the parameter window and left unsaved: the next opening shows the
    // file's again, without reading it.
    Form10& params = Forms::Form10();
    ASSERT_NO_FATAL_FAILURE(testsupport::showParameterPage(params, 0));
    ASSERT_EQ(params.Combo23->text().trimmed(), QStringLiteral("6"));
    ASSERT_NO_FATAL_FAILURE(testsupport::chooseInCombo(*params.Combo23, QStringLiteral("7")));
    dragAside(params);
    ASSERT_NO_FATAL_FAILURE(open(f, "Baba", "20200502100000"));
    EXPECT_EQ(memo.reads(), reads);
    EXPECT_EQ(params.Combo23->text().trimmed(), QStringLiteral("6"));

    // Saved by the parameter window, the new file is decoded once (by the save's own reload or
    // by the next opening), even with its time put back.
    const int saved = memo.reads();
    ASSERT_NO_FATAL_FAILURE(testsupport::showParameterPage(params, 0));
    testsupport::dragPointIntoView(*params.Combo23, params.Combo23->rect().center());
    ASSERT_NO_FATAL_FAILURE(testsupport::chooseInCombo(*params.Combo23, QStringLiteral("7")));
    ASSERT_TRUE(testsupport::pressInView(params.Command1[2]));
    ASSERT_EQ(store::decodeParamRecord(testsupport::readProgramFile(store::kParamFileName))
                  .Walk_Minutes.trimmed(),
              QStringLiteral("7"));
    memoDateBack(memoFilePath());
    Param_Record.Walk_Minutes = QStringLiteral("15");
    dragAside(params);
    ASSERT_NO_FATAL_FAILURE(open(f, "Aoki", "20200501100000"));
    EXPECT_EQ(memo.reads(), saved + 1);
    EXPECT_EQ(Param_Record.Walk_Minutes.trimmed(), QStringLiteral("7"));
    ASSERT_NO_FATAL_FAILURE(open(f, "Baba", "20200502100000"));
    EXPECT_EQ(memo.reads(), saved + 1);

    // Written outside the program, in place and with its time put back: read again.
    QByteArray bytes = testsupport::readProgramFile(store::kParamFileName);
    store::Param_Record outside = store::decodeParamRecord(bytes);
    outside.Walk_Minutes = QStringLiteral("9");
    bytes.replace(0, store::kParamRecordLength, store::encodeParamRecord(outside));
    ASSERT_NO_FATAL_FAILURE(memoOverwriteInPlace(memoFilePath(), bytes));
    memoDateBack(memoFilePath());
    ASSERT_NO_FATAL_FAILURE(open(f, "Aoki", "20200501100000"));
    EXPECT_EQ(memo.reads(), saved + 2);
    EXPECT_EQ(Param_Record.Walk_Minutes.trimmed(), QStringLiteral("9"));
    EXPECT_EQ(params.Combo23->text().trimmed(), QStringLiteral("9"));
}

}  // namespace
