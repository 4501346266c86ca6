#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#include "TestFolder.h"
#include "platform/KeychainCredentialStore.h"

namespace {

// Set in the copy of this test program that runs inside the private session.
const char* const kInsideSession = "PEDION_PRIVATE_KEYRING";

void roundTrip() {
    platform::KeychainCredentialStore store;
    const QString key = QStringLiteral("test/key");
    ASSERT_TRUE(store.write(key, QStringLiteral("0000")));
    EXPECT_EQ(store.read(key), QStringLiteral("0000"));
    ASSERT_TRUE(store.write(key, QStringLiteral("4321")));
    EXPECT_EQ(store.read(key), QStringLiteral("4321"));
    EXPECT_TRUE(store.remove(key));
    EXPECT_EQ(store.read(key), std::nullopt);
    EXPECT_TRUE(store.remove(key));
}

}  // namespace

// The keychain is reached through a session bus and a Secret Service of the test's own, with
// their homes in the test's folder: dbus-run-session runs this test program again inside them,
// so the private bus ends with that copy and nothing reaches the user's keyring.
TEST(KeychainCredentialStore, KeepsReadsAndForgetsASecretInTheSecretService) {
    if (qEnvironmentVariableIsSet(kInsideSession)) {
        roundTrip();
        return;
    }
    const QString home = testsupport::pathInProgramFolder(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(home + QStringLiteral("/run")));
    QFile::setPermissions(home + QStringLiteral("/run"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
    env.insert(QString::fromLatin1(kInsideSession), QStringLiteral("1"));

    QProcess session;
    session.setProcessEnvironment(env);
    session.setProcessChannelMode(QProcess::MergedChannels);
    session.start(QStringLiteral("dbus-run-session"),
                  {QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                   QStringLiteral("printf test | gnome-keyring-daemon --unlock "
                                  "--components=secrets >/dev/null && exec \"$0\" "
                                  "--gtest_filter=KeychainCredentialStore.*"),
                   QCoreApplication::applicationFilePath()});
    ASSERT_TRUE(session.waitForFinished(60000));
    const QByteArray output = session.readAll();
    EXPECT_EQ(session.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}
