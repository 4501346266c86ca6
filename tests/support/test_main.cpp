#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "ShownWindowActivation.h"
#include "StartUpHeldClock.h"
#include "TestFolder.h"
#include "device/LinkGlobals.h"
#include "platform/Clock.h"
#include "platform/CredentialStore.h"
#include "platform/Fonts.h"
#include "platform/Form.h"
#include "platform/Translations.h"

namespace {

// Every test runs in a fresh program folder on the real clock with the launcher's start-up held,
// and leaves no window behind.
class ProgramFolderListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        m_previous = QDir::currentPath();
        m_folder = std::make_unique<QTemporaryDir>();
        QDir::setCurrent(m_folder->path());
        platform::Clock::install(std::make_unique<testsupport::StartUpHeldClock>());
        // No test may reach the user's keychain.
        platform::CredentialStore::install(std::make_unique<platform::MemoryCredentialStore>());
    }
    void OnTestEnd(const testing::TestInfo&) override {
        // The test's simulated devices are gone by now and the system may have handed their
        // pseudo terminals to another test process: the windows' unload (the launcher resets the
        // adapter on the chosen port) must reach none of them, nor a real port of that number.
        QFile::remove(testsupport::pathInProgramFolder(QStringLiteral("ComPorts.ini")));
        g_Com_Port = 0;
        // The windows' own waits on the way out (the launcher's adapter reset pauses between its
        // commands) run on a virtual clock rather than in real time.
        if (dynamic_cast<platform::RealClock*>(&platform::Clock::current())) {
            platform::Clock::install(
                std::make_unique<platform::VirtualClock>(platform::clock().now()));
        }
        platform::forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::Clock::install(nullptr);
        platform::CredentialStore::install(std::make_unique<platform::MemoryCredentialStore>());
        QDir::setCurrent(m_previous);
        m_folder.reset();
    }
    QString m_previous;
    std::unique_ptr<QTemporaryDir> m_folder;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    std::unique_ptr<testsupport::ShownWindowActivation> activation;
    if (QGuiApplication::platformName() == QStringLiteral("offscreen")) {
        activation = std::make_unique<testsupport::ShownWindowActivation>();
    }
    platform::installFontSubstitutions();
    platform::installJapaneseTranslation();
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ProgramFolderListener);
    return RUN_ALL_TESTS();
}
