#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <thread>

#include "TestFolder.h"

namespace testsupport {

// What a test puts where the program expects one of its files.
enum class NotAFile { Pipe, LinkOut };

inline const char* notAFileName(NotAFile kind) {
    return kind == NotAFile::Pipe ? "a pipe" : "a link out of the folder";
}

// Puts a pipe, or a link to a file of a folder elsewhere that holds `outside`, at the program
// folder's `name`. A reader that waits on a pipe is let go after a few seconds (a writer opens
// and closes it), so a test that would hang fails instead; blocked() tells it happened.
class NotAFileInPlace {
public:
    NotAFileInPlace(NotAFile kind, const QString& name, const QByteArray& outside = "outside\n")
        : m_path(QFile::encodeName(pathInProgramFolder(name))) {
        QDir().mkpath(QFileInfo(pathInProgramFolder(name)).path());
        if (kind == NotAFile::Pipe) {
            ::mkfifo(m_path.constData(), 0600);
            m_watch = std::thread([this] { watch(); });
        } else {
            const QString elsewhere = m_elsewhere.filePath(QFileInfo(name).fileName());
            writeFile(elsewhere, outside);
            ::symlink(QFile::encodeName(elsewhere).constData(), m_path.constData());
        }
    }
    ~NotAFileInPlace() {
        m_done = true;
        if (m_watch.joinable()) {
            m_watch.join();
        }
    }
    NotAFileInPlace(const NotAFileInPlace&) = delete;
    NotAFileInPlace& operator=(const NotAFileInPlace&) = delete;

    bool blocked() const { return m_blocked; }

private:
    void watch() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!m_done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (std::chrono::steady_clock::now() < until) {
                continue;
            }
            // Opens only while a reader waits on the pipe.
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                m_blocked = true;
                ::close(fd);
            }
        }
    }

    QByteArray m_path;
    // A folder beside the program folder, not inside it.
    QTemporaryDir m_elsewhere;
    std::thread m_watch;
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_blocked{false};
};

}  // namespace testsupport
