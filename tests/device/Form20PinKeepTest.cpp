#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QSemaphore>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include "AdapterLinkSupport.h"
#include "FolderSnapshot.h"
#include "LiveTestSupport.h"
#include "ScreenPress.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "device/AdapterGlobals.h"
#include "platform/CredentialStore.h"
#include "settings/ParamLoad.h"
#include "store/PairingPinStore.h"
#include "store/ParamFile.h"
#include "store/TimeText.h"

namespace {

using adaptertest::kOximeterAddress;

const QString kPinKeepSlaveResult = QStringLiteral("接続機器 を スレーブ として 設定しました。");
const QString kPinKeepNotice = QStringLiteral(
    "PIN の 保存先 （キーリング） が 使えません。\r"
    "PIN は パラメータ ファイル （System_data.FIL） に 保存します。");

// A credential store that is not there (no keyring, or its prompt cancelled): every call fails,
// and each is counted.
class PinKeepAbsentStore : public platform::CredentialStore {
public:
    explicit PinKeepAbsentStore(std::atomic<int>& calls) : m_calls(calls) {}
    std::optional<QString> read(const QString&) override {
        ++m_calls;
        return std::nullopt;
    }
    bool write(const QString&, const QString&) override {
        ++m_calls;
        return false;
    }
    bool remove(const QString&) override {
        ++m_calls;
        return false;
    }
    bool reachable() const override { return false; }

private:
    std::atomic<int>& m_calls;
};

// A store whose calls wait until the test lets them go on, as a keyring waiting on its unlock
// prompt does; it keeps what it is given.
class PinKeepBlockingStore : public platform::MemoryCredentialStore {
public:
    explicit PinKeepBlockingStore(QSemaphore& gate, std::atomic<int>& waiting)
        : m_gate(gate), m_waiting(waiting) {}
    bool write(const QString& key, const QString& secret) override {
        ++m_waiting;
        m_gate.acquire();
        --m_waiting;
        return MemoryCredentialStore::write(key, secret);
    }

private:
    QSemaphore& m_gate;
    std::atomic<int>& m_waiting;
};

// A keyring whose unlock prompt the operator cancels. While a write waits on it, the prompt
// window takes the focus and, once closed, hands it back to the pairing window, as a desktop
// does; then the keyring answers that it cannot be used. Reads find nothing, with no prompt.
class PinKeepCancelledPromptStore : public platform::CredentialStore {
public:
    explicit PinKeepCancelledPromptStore(QSemaphore& gate, std::atomic<int>& waiting)
        : m_gate(gate), m_waiting(waiting) {}
    std::optional<QString> read(const QString&) override { return std::nullopt; }
    bool write(const QString&, const QString&) override {
        ++m_waiting;
        m_gate.acquire();
        --m_waiting;
        m_cancelled = true;
        return false;
    }
    bool remove(const QString&) override { return false; }
    bool reachable() const override { return !m_cancelled; }

private:
    QSemaphore& m_gate;
    std::atomic<int>& m_waiting;
    std::atomic<bool> m_cancelled{false};
};

// The shown pairing window over a parameter file without a registration; the oximeter takes
// only the key "1234".
class Form20PinKeep : public adaptertest::AdapterLink {
protected:
    void SetUp() override {
        AdapterLink::SetUp();
        g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
        g_BT_Master_Choice = 0;
        livetest::writeParams(store::Param_Record{});
        form.show();
        settle();
    }
    void TearDown() override { platform::CredentialStore::install(nullptr); }

    QString paramPath() const { return g_Program_Folder + store::kParamFileName; }

    // The search pressed, the found oximeter pressed in its list, the PIN typed, and "登 録"
    // pressed; the sequence runs to its check 28 s after its first step.
    void pairWithTypedPin(const QString& pin) {
        ASSERT_TRUE(testsupport::click(form.Command5[0]));
        runFor(8000);
        ASSERT_EQ(form.List2[0].listCount(), 1);
        platform::ListBox& found = form.List2[0];
        ASSERT_TRUE(
            testsupport::clickAt(*found.viewport(), found.visualItemRect(found.item(0)).center()));
        // The PIN box shows the mask: it is emptied before the PIN is typed.
        ASSERT_TRUE(testsupport::click(*form.Text1));
        testsupport::pressKey(Qt::Key_A, Qt::ControlModifier);
        testsupport::pressKey(Qt::Key_Delete);
        testsupport::typeText(pin);
        ASSERT_EQ(form.Text1->text(), pin);
        ASSERT_EQ(found.listIndex(), 0);
        clock.setAdvanceOnDoEvents(false);
        ASSERT_TRUE(testsupport::click(form.Command1[0]));
        runFor(2000 + 28000 - 100);
        clock.setAdvanceOnDoEvents(true);
        runFor(1000);
    }

    // A closed box hands the focus back to the pairing window, as a desktop does.
    void activateAfterBoxes() {
        boxes.afterAnswer = [this] { form.activateWindow(); };
    }

    // The file holds the paired oximeter and its PIN, readable by its owner only, and the
    // operator was told once that the PIN stays there.
    void expectPairingKeptInTheFile(const QString& pin) {
        QStringList lines;
        for (const auto& box : boxes.shown) {
            lines << box.line0;
        }
        EXPECT_EQ(lines, (QStringList{kPinKeepNotice, kPinKeepSlaveResult}));
        store::Param_Record r;
        ASSERT_TRUE(store::readParamFile(paramPath(), r));
        EXPECT_EQ(store::trimBlanks(r.BT_Device_Name[0]), QStringLiteral("WristOx2"));
        EXPECT_EQ(store::trimBlanks(r.BT_Device_Address[0]), kOximeterAddress);
        EXPECT_EQ(store::trimBlanks(r.BT_Pin[0]), pin);
        EXPECT_EQ(QFile::permissions(paramPath()),
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                      QFileDevice::WriteUser);
        EXPECT_EQ(form.Label1[27].caption(), QStringLiteral("WristOx2"));
        EXPECT_EQ(g_BT_Pin[0], pin);
    }

    serialtest::BoxAnswerer boxes;
};

// Set in the copy of this test program that runs without any session bus.
const char* const kWithoutBus = "PEDION_NO_SESSION_BUS";

}  // namespace

// The operator cancels the keyring's prompt; the pairing window is activated again after it and
// after the notice, and reloads the parameters each time. The registration is kept all the same.
TEST_F(Form20PinKeep, ACancelledKeyringPromptKeepsThePairingInTheOwnersFile) {
    QSemaphore gate;
    std::atomic<int> waiting{0};
    platform::CredentialStore::install(
        std::make_unique<PinKeepCancelledPromptStore>(gate, waiting));
    QWidget prompt;
    prompt.resize(300, 100);
    bool released = false;
    bool focusMoved = false;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (waiting.load() != 1) {
            return;
        }
        watcher.stop();
        prompt.show();
        prompt.activateWindow();
        const bool promptActive =
            QTest::qWaitFor([&] { return QApplication::activeWindow() == &prompt; });
        prompt.hide();
        form.activateWindow();
        focusMoved =
            promptActive && QTest::qWaitFor([&] { return QApplication::activeWindow() == &form; });
        released = true;
        gate.release();
    });
    watcher.start(20);
    activateAfterBoxes();
    pairWithTypedPin(QStringLiteral("1234"));
    if (!released) {
        gate.release();
    }

    EXPECT_TRUE(released) << "the save asks the keyring";
    EXPECT_TRUE(focusMoved);
    expectPairingKeptInTheFile(QStringLiteral("1234"));
}

// No session bus, so no Secret Service at all: the program's own keychain store finds none.
// The test program runs again without a bus, so nothing can reach the user's keyring.
TEST_F(Form20PinKeep, WithoutASecretServiceThePairingStaysInTheOwnersFile) {
    if (!qEnvironmentVariableIsSet(kWithoutBus)) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                   QStringLiteral("unix:path=") +
                       testsupport::pathInProgramFolder(QStringLiteral("no-bus")));
        env.remove(QStringLiteral("DISPLAY"));
        env.insert(QString::fromLatin1(kWithoutBus), QStringLiteral("1"));
        QProcess copy;
        copy.setProcessEnvironment(env);
        copy.setProcessChannelMode(QProcess::MergedChannels);
        copy.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=Form20PinKeep.WithoutASecretService*")});
        ASSERT_TRUE(copy.waitForFinished(120000));
        const QByteArray output = copy.readAll();
        EXPECT_EQ(copy.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
        return;
    }
    // The user's keychain, as the program reaches it.
    platform::CredentialStore::install(nullptr);
    activateAfterBoxes();
    pairWithTypedPin(QStringLiteral("1234"));
    expectPairingKeptInTheFile(QStringLiteral("1234"));
}

// With no credential store the pairing keeps the PIN where it was kept before the store, in
// the parameter file, which only its owner may read; the operator is told once, the success is
// the truth (the PIN reads back), and the missing store is asked only once. Nothing else in
// the program folder changes.
TEST_F(Form20PinKeep, WithoutAKeyringThePinStaysInTheOwnersParameterFile) {
    std::atomic<int> calls{0};
    platform::CredentialStore::install(std::make_unique<PinKeepAbsentStore>(calls));
    const auto before = testsupport::folderFiles(testsupport::programFolder());
    pairWithTypedPin(QStringLiteral("1234"));

    QStringList lines;
    for (const auto& box : boxes.shown) {
        lines << box.line0;
    }
    EXPECT_EQ(lines, (QStringList{kPinKeepNotice, kPinKeepSlaveResult}));
    store::Param_Record r;
    ASSERT_TRUE(store::readParamFile(paramPath(), r));
    EXPECT_EQ(store::trimBlanks(r.BT_Pin[0]), QStringLiteral("1234"));
    EXPECT_EQ(store::trimBlanks(r.BT_Device_Address[0]), kOximeterAddress);
    EXPECT_EQ(QFile::permissions(paramPath()), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ReadUser | QFileDevice::WriteUser);
    EXPECT_EQ(g_BT_Pin[0], QStringLiteral("1234"));
    EXPECT_EQ(calls.load(), 1);
    EXPECT_EQ(
        testsupport::changedFiles(before, testsupport::folderFiles(testsupport::programFolder()))
            .join(u' ')
            .toStdString(),
        "System_data.FIL");

    // A later load finds the PIN in the file again without asking the missing store.
    Module1::Settings_File_Get();
    EXPECT_EQ(g_BT_Pin[0], QStringLiteral("1234"));
    EXPECT_EQ(calls.load(), 1);
    EXPECT_EQ(boxes.shown.size(), 2);
}

// A store that keeps its caller waiting (a keyring's unlock prompt) leaves the window's events
// going on: the window's own timer ticks and a press reaches the window meanwhile; once the
// store answers, the PIN is kept there and never in the file.
TEST_F(Form20PinKeep, AWaitingKeyringLeavesTheWindowAlive) {
    QSemaphore gate;
    std::atomic<int> waiting{0};
    platform::CredentialStore::install(std::make_unique<PinKeepBlockingStore>(gate, waiting));
    bool aliveWhileWaiting = false;
    std::atomic<bool> released{false};
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (waiting.load() == 1) {
            // The window takes a press while the store still waits.
            aliveWhileWaiting = form.isVisible() && testsupport::hover(*form.Text1);
            watcher.stop();
            released = true;
            gate.release();
        }
    });
    watcher.start(20);
    // Should the window's events stand still, the store is let go after 10 s so that the test
    // ends, and fails.
    std::thread safety([&gate, &waiting, &released] {
        for (int i = 0; i < 1000 && !released.load(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!released.load() && waiting.load() == 1) {
            gate.release();
        }
    });
    pairWithTypedPin(QStringLiteral("1234"));
    safety.join();

    EXPECT_TRUE(aliveWhileWaiting);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].line0, kPinKeepSlaveResult);
    store::Param_Record r;
    ASSERT_TRUE(store::readParamFile(paramPath(), r));
    EXPECT_TRUE(store::trimBlanks(r.BT_Pin[0]).isEmpty());
    EXPECT_EQ(store::readPairingPin(), QStringLiteral("1234"));
}
