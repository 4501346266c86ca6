#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSemaphore>
#include <atomic>

#include "LauncherSupport.h"
#include "NotAFile.h"
#include "common/ProgramFolders.h"
#include "common/SingleInstance.h"
#include "common/WindowRequests.h"
#include "help/Form3.h"
#include "mainwindow/Form2.h"
#include "platform/MsgBox.h"
#include "shell/Form16.h"
#include "store/AtomicFile.h"
#include "store/PairJournal.h"

using namespace launchertest;

namespace {

class LauncherStartup : public LauncherTest {};

bool isFolder(const QString& name) {
    return QFileInfo(testsupport::pathInProgramFolder(name)).isDir();
}

}  // namespace

TEST_F(LauncherStartup, SplashShowsTitleAndVersionForFiveSecondsThenTheLauncher) {
    platform::MsgBoxResponder noBoxes(platform::vbOK);
    Form16& splash = Forms::Form16();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(splash.Label1[0].caption(), "ペディオン");
    EXPECT_EQ(splash.Label1[1].caption(), "Ver 1.20");
    EXPECT_EQ(splash.widthTwips(), 7335);
    EXPECT_EQ(splash.heightTwips(), 2850);
    // Nothing but the splash is made or loaded while it shows.
    EXPECT_FALSE(Forms::Form11_Loaded());
    EXPECT_TRUE(QDir(testsupport::programFolder()).isEmpty());

    clock->advance(4999);
    EXPECT_TRUE(Forms::Form16_Loaded());
    EXPECT_FALSE(Forms::Form11_Loaded());

    clock->advance(1);
    EXPECT_FALSE(Forms::Form16_Loaded());
    ASSERT_TRUE(Forms::Form11_Loaded());
    Form11& launcher = Forms::Form11();
    EXPECT_TRUE(launcher.isVisible());
    EXPECT_TRUE(isFolder("data"));
    EXPECT_TRUE(isFolder("data0"));
    EXPECT_EQ(g_Program_Folder, QDir::currentPath() + "/");
    EXPECT_EQ(g_Data_Folder, QDir::currentPath() + "/data/");
    EXPECT_EQ(launcher.SSPanel2->caption(), "ペディオン");
    EXPECT_EQ(launcher.SSPanel6->caption(), "終 了");
    // Locked until the end of the start-up, on page 1.
    EXPECT_FALSE(launcher.Frame1->isEnabled());
    EXPECT_EQ(launcher.Label2->caption(), "1");
    EXPECT_TRUE(launcher.SSPanel3->isVisible());
    EXPECT_EQ(launcher.SSPanel1[0].caption(), "検査前患者情報 登録");
    EXPECT_EQ(launcher.mousePointer(), platform::Form::Hourglass);
    // The windows of the program are loaded hidden.
    EXPECT_TRUE(Forms::Form2_Loaded());
    EXPECT_FALSE(Forms::Form2().isVisible());
    EXPECT_EQ(Forms::Form2().SSTab1->tab(), 2);

    clock->advance(6000);
    EXPECT_TRUE(launcher.Frame1->isEnabled());
    EXPECT_TRUE(launcher.SSPanel3->isEnabled());
    EXPECT_EQ(launcher.mousePointer(), platform::Form::DefaultPointer);
    EXPECT_EQ(launcher.SSPanel2->foreColor(), 0u);
    // The end of the start-up opens the navigator.
    EXPECT_EQ(launcher.Label2->caption(), "4");
    EXPECT_TRUE(launcher.SSPanel13->isVisible());
    EXPECT_FALSE(launcher.SSPanel3->isVisible());
    EXPECT_TRUE(noBoxes.requests().empty());
}

TEST_F(LauncherStartup, TheStartFinishesASaveKilledBetweenItsRenamesAndClearsAKilledStaging) {
    // data: a save killed after its samples were renamed; data2: one killed while staging.
    testsupport::writeProgramFile("data/a-1.KDF", "new-s");
    testsupport::writeProgramFile("data/a-1.KPF", "old-r");
    testsupport::writeProgramFile("data/a-1.KPF.new~", "new-r");
    testsupport::writeProgramFile("data/a-1.KDF.old~", "old-s");
    testsupport::writeProgramFile("data/a-1.KPF.commit~",
                                  store::journal::markerText("a-1.KDF", true));
    testsupport::writeProgramFile("data2/b-1.KDF", "old-s");
    testsupport::writeProgramFile("data2/b-1.KDF.new~", "ne");
    Forms::Form11();
    EXPECT_EQ(testsupport::readProgramFile("data/a-1.KPF"), "new-r");
    EXPECT_EQ(QDir("data").entryList(QDir::Files), (QStringList{"a-1.KDF", "a-1.KPF"}));
    EXPECT_EQ(QDir("data2").entryList(QDir::Files), QStringList{"b-1.KDF"});
}

// A pipe or a link out of the folder in place of every file the start reads: the parameter
// file, the oximeter registry, a save's commit marker and a failed save's rollback marker. The
// start goes on to the launcher without a word, leaves them unread and removes the markers,
// which claim nothing: followed, the one would put a staged record in place, the other remove
// stored samples.
TEST_F(LauncherStartup, TheStartGoesOnPastPipesAndLinksOutInPlaceOfItsFiles) {
    for (const testsupport::NotAFile kind :
         {testsupport::NotAFile::Pipe, testsupport::NotAFile::LinkOut}) {
        SCOPED_TRACE(testsupport::notAFileName(kind));
        platform::MsgBoxResponder noBoxes(platform::vbOK);
        testsupport::writeProgramFile("data/a-1.KPF", "old-r");
        testsupport::writeProgramFile("data/a-1.KPF.new~", "new-r");
        testsupport::writeProgramFile("data/b-1.KPF", "old-r");
        testsupport::writeProgramFile("data/b-1.KDF", "old-s");
        const testsupport::NotAFileInPlace params(kind, "System_data.FIL");
        const testsupport::NotAFileInPlace registry(kind, "Pulse_Model.FIL");
        const testsupport::NotAFileInPlace commit(kind, "data/a-1.KPF.commit~",
                                                  store::journal::markerText("a-1.KDF", false));
        const testsupport::NotAFileInPlace rollback(kind, "data/b-1.KPF.rollback~",
                                                    store::journal::markerText("b-1.KDF", false));
        Forms::Form11();
        clock->advance(6000);
        EXPECT_TRUE(Forms::Form11().Frame1->isEnabled());
        EXPECT_EQ(Forms::Form11().Label2->caption(), "4");
        EXPECT_TRUE(noBoxes.requests().empty());
        EXPECT_FALSE(params.blocked() || registry.blocked() || commit.blocked() ||
                     rollback.blocked());
        EXPECT_EQ(testsupport::readProgramFile("data/a-1.KPF"), "old-r");
        EXPECT_EQ(testsupport::readProgramFile("data/b-1.KDF"), "old-s");
        EXPECT_EQ(QDir("data").entryList(QDir::Files | QDir::System),
                  (QStringList{"a-1.KPF", "b-1.KDF", "b-1.KPF"}));
        Forms::Form11().unload();
        QFile::remove("System_data.FIL");
        QFile::remove("Pulse_Model.FIL");
    }
}

namespace {

// A keyring whose unlock prompt nobody answers: every call waits until the test ends.
class UnansweredKeyring : public platform::CredentialStore {
public:
    UnansweredKeyring(QSemaphore& gate, std::atomic<int>& calls) : m_gate(gate), m_calls(calls) {}
    std::optional<QString> read(const QString&) override {
        wait();
        return std::nullopt;
    }
    bool write(const QString&, const QString&) override { return wait(); }
    bool remove(const QString&) override { return wait(); }

private:
    bool wait() {
        ++m_calls;
        m_gate.acquire();
        return false;
    }
    QSemaphore& m_gate;
    std::atomic<int>& m_calls;
};

// A save of its own process killed at its first byte, as a kill inside a save leaves it.
void killedSave(const QString& path) {
    const pid_t child = ::fork();
    if (child == 0) {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::signal(SIGXFSZ, SIG_DFL);
        store::writeFileAtomically(path, "never whole");
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
}

}  // namespace

// A PIN left in the parameter file with a keyring that never answers: the start asks it
// nothing, so the launcher is usable at its usual time; the PIN stays in the file, now readable
// by its owner only, until the pairing window uses it.
TEST_F(LauncherStartup, AStrayPinWithAnUnansweredKeyringDoesNotHoldTheStart) {
    platform::MsgBoxResponder noBoxes(platform::vbOK);
    ShownBox notice;
    const auto answer = answerMsForm3(&notice);
    QSemaphore gate;
    std::atomic<int> calls{0};
    platform::CredentialStore::install(std::make_unique<UnansweredKeyring>(gate, calls));
    store::Param_Record record;
    record.BT_Pin[0] = QStringLiteral("1234");
    const QString path = testsupport::pathInProgramFolder("System_data.FIL");
    ASSERT_TRUE(store::writeParamFile(path, record));
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ReadOther);
    const QByteArray before = testsupport::readProgramFile("System_data.FIL");

    QElapsedTimer took;
    took.start();
    Forms::Form16();
    clock->advance(5000);
    clock->advance(6000);
    const qint64 ms = took.elapsed();
    gate.release(100);

    ASSERT_TRUE(Forms::Form11_Loaded());
    Form11& launcher = Forms::Form11();
    EXPECT_TRUE(launcher.Frame1->isEnabled());
    EXPECT_TRUE(launcher.SSPanel3->isEnabled());
    EXPECT_EQ(launcher.mousePointer(), platform::Form::DefaultPointer);
    EXPECT_EQ(calls.load(), 0);
    // The keyring's own wait is a minute.
    EXPECT_LT(ms, 20000);
    EXPECT_EQ(testsupport::readProgramFile("System_data.FIL").mid(19308, 16),
              before.mid(19308, 16));
    EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                          QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    EXPECT_TRUE(noBoxes.requests().empty());
    EXPECT_FALSE(answer->done()) << notice.line0.toStdString();
}

// Saves of the parameters, the registry and a record killed inside their write, and what an
// earlier version's killed save left, are gone after the start; the files stay whole.
TEST_F(LauncherStartup, TheStartRemovesWhatKilledSingleFileSavesLeft) {
    testsupport::writeProgramFile("System_data.FIL", QByteArray(19496, '\0'));
    testsupport::writeProgramFile("Pulse_Model.FIL", QByteArray(13090, '\0'));
    testsupport::writeProgramFile("data/a-1.KPF", "record");
    testsupport::writeProgramFile("data0/b-1.KPF", "record");
    for (const char* path :
         {"System_data.FIL", "Pulse_Model.FIL", "data/a-1.KPF", "data/a-1.KPF", "data0/b-1.KPF"}) {
        killedSave(QString::fromLatin1(path));
    }
    testsupport::writeProgramFile("System_data.FIL.Xq3kP0", "");
    testsupport::writeProgramFile("data/a-1.KPF.a0B1c2", "");
    const auto entries = [](const char* folder) {
        return QDir(QString::fromLatin1(folder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    };
    ASSERT_EQ(entries("data").size(), 4);
    ASSERT_EQ(entries(".").size(), 5);

    Forms::Form11();

    EXPECT_EQ(entries("data"), QStringList{"a-1.KPF"});
    EXPECT_EQ(entries("data0"), QStringList{"b-1.KPF"});
    EXPECT_FALSE(entries(".").contains(QStringLiteral("System_data.FIL.Xq3kP0")));
    for (const QString& name : entries(".")) {
        EXPECT_FALSE(name.contains(QStringLiteral(".FIL."))) << name.toStdString();
    }
    EXPECT_EQ(testsupport::readProgramFile("data/a-1.KPF"), "record");
    EXPECT_EQ(testsupport::readProgramFile("Pulse_Model.FIL"), QByteArray(13090, '\0'));
}

TEST_F(LauncherStartup, ClockReadsTimeUntilItsFirstTick) {
    clock->setAdvanceOnDoEvents(false);
    Form11& launcher = Forms::Form11();
    clock->setAdvanceOnDoEvents(true);
    EXPECT_EQ(launcher.Label11->caption(), "TIME");
    clock->advance(999);
    EXPECT_EQ(launcher.Label11->caption(), "TIME");
    clock->advance(1);
    EXPECT_EQ(launcher.Label11->caption(), "2024/05/01  13:45:10");
    clock->advance(1000);
    EXPECT_EQ(launcher.Label11->caption(), "2024/05/01  13:45:11");
}

TEST_F(LauncherStartup, TopBarCaptionBlinksUntilTheEndOfTheStartUp) {
    clock->setAdvanceOnDoEvents(false);
    Form11& launcher = Forms::Form11();
    clock->setAdvanceOnDoEvents(true);
    EXPECT_EQ(launcher.SSPanel2->foreColor(), 0u);
    clock->advance(500);
    EXPECT_EQ(launcher.SSPanel2->foreColor(), 0x808080u);
    clock->advance(500);
    EXPECT_EQ(launcher.SSPanel2->foreColor(), 0u);
    clock->advance(500);
    EXPECT_EQ(launcher.SSPanel2->foreColor(), 0x808080u);
    clock->advance(4500);
    EXPECT_EQ(launcher.SSPanel2->foreColor(), 0u);
    EXPECT_FALSE(launcher.Timer1->enabled());
}

// A file named "data" is said to be what keeps the data folder from being made, in the one box
// of the start; the main window loads, the launcher comes up and nothing present is touched.
TEST_F(LauncherStartup, FoldersThatArePresentAreKeptAndAFileNamedDataIsReported) {
    platform::MsgBoxResponder boxes(platform::vbOK);
    testsupport::writeProgramFile("data", "a file, not a folder");
    QDir().mkdir("data0");
    testsupport::writeProgramFile("data0/kept.KPF", "kept");
    Form11& launcher = startLauncher();
    EXPECT_TRUE(launcher.isVisible());
    EXPECT_EQ(testsupport::readProgramFile("data"), "a file, not a folder");
    EXPECT_EQ(testsupport::readProgramFile("data0/kept.KPF"), "kept");
    EXPECT_EQ(launcher.Label2->caption(), "4");
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].prompt,
              QStringLiteral("データフォルダ  data  を作成できません。\r\n\r\nプログラムフォルダに"
                             "同じ名前のファイルがないか、書き込みができるかを確認して下さい。\r\n"
                             "このままでは 測定データを保存できません。"));
    EXPECT_TRUE(Forms::Form2_Loaded());
}

TEST_F(LauncherStartup, ASecondCopyOnlySaysSoAndTouchesNothing) {
    const struct {
        const char* window;
        std::function<void()> start;
        std::function<bool()> loaded;
    } starts[] = {
        {"splash", [] { Forms::Form16(); }, [] { return Forms::Form16_Loaded(); }},
        {"launcher", [] { Forms::Form11(); }, [] { return Forms::Form11_Loaded(); }},
    };
    for (const auto& s : starts) {
        SCOPED_TRACE(s.window);
        QLockFile firstCopy(shell::instanceLockPath(QDir::currentPath()));
        ASSERT_TRUE(firstCopy.tryLock(0));
        platform::MsgBoxResponder answer(platform::vbOK);
        const int endsBefore = ends.count();
        s.start();
        ASSERT_EQ(answer.requests().size(), 1u);
        EXPECT_EQ(answer.requests()[0].prompt, "すでに起動しています");
        EXPECT_EQ(answer.requests()[0].buttons, platform::vbExclamation);
        EXPECT_EQ(answer.requests()[0].title, "ペディオン");
        EXPECT_FALSE(s.loaded());
        EXPECT_FALSE(Forms::Form2_Loaded());
        EXPECT_TRUE(QDir(testsupport::programFolder()).isEmpty());
        if (std::string(s.window) == "splash") {
            EXPECT_EQ(ends.count(), endsBefore + 1);
        }
    }
}

TEST_F(LauncherStartup, HelpIconAsksForThePageOfTheMenuShown) {
    Form11& launcher = startLauncher();
    const struct {
        const char* page;
        int subPage;
        const char* heading;
    } cases[] = {
        {"4", 4, "メニュー画面 No 4  歩行テストグラフ作成 ナビ"},
        {"1", 1, "メニュー画面 No 1  各項目 "},
        {"3", 3, "メニュー画面 No 3  各項目 "},
    };
    for (const auto& c : cases) {
        launcher.Label2->setCaption(c.page);
        launcher.Image2_MouseMove();
        EXPECT_EQ(launcher.Image2->borderStyle(), platform::Image::NoBorder);
        press(*launcher.Image2);
        EXPECT_EQ(launcher.Image2->borderStyle(), platform::Image::FixedSingle);
        EXPECT_EQ(g_Help_Page, 11);
        EXPECT_EQ(g_Help_Sub_Page, c.subPage);
        EXPECT_EQ(g_Help_Heading, c.heading);
        // The help window's own tests open it; here the request is all that is asked about.
        ASSERT_TRUE(Forms::Form3().Timer1->enabled());
        Forms::Form3().Timer1->setEnabled(false);
    }
    // Another page number leaves the request as it was.
    launcher.Label2->setCaption("9");
    press(*launcher.Image2);
    EXPECT_EQ(g_Help_Sub_Page, 3);
    Forms::Form3().Timer1->setEnabled(false);
}

TEST_F(LauncherStartup, LosingTheFocusClosesTheMainWindowsPopUpFrames) {
    Form11& launcher = startLauncher();
    Form2& main = Forms::Form2();
    for (int i : {4, 5, 6}) {
        main.Frame9[i].setVisible(true);
    }
    main.SSPanel2[2].setCaption("ファイル操作");
    QWidget other;
    other.show();
    launcher.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return launcher.isActiveWindow(); }, 500));
    other.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !main.Frame9[4].visible(); }, 500));
    for (int i : {4, 5, 6}) {
        EXPECT_FALSE(main.Frame9[i].visible());
    }
    EXPECT_EQ(main.SSPanel2[2].caption(), "その他項目");
}
