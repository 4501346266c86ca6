#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <cstdlib>
#include <vector>

#include "common/ProgramFolders.h"

// A case's recordings written by another run of the benchmark program, so that the measured
// process's heap keeps none of the memory the writing used: a first opening then finds the heap
// as the program's start leaves it, the files having been written in an earlier session. A
// forked writer would not do: every page the parent writes after a fork faults once more.
namespace benchsupport {

inline constexpr char kWriteToVariable[] = "PEDION_BENCHMARK_WRITE_TO";

// In the writing run, before any window is made: writes into the data folder it is given and
// ends the run.
template <class Write>
void writeIfWritingRun(Write&& write) {
    if (const char* folder = std::getenv(kWriteToVariable)) {
        g_Data_Folder = QString::fromLocal8Bit(folder);
        write();
        _exit(0);
    }
}

// Runs this benchmark program again with `filter` and the environment assignment `variable`
// added, and waits for it; its output is dropped.
inline void runThisProgram(const QByteArray& filter, QByteArray variable) {
    QByteArray program = QCoreApplication::applicationFilePath().toLocal8Bit();
    QByteArray filterArgument = "--benchmark_filter=" + filter;
    std::vector<char*> environment;
    for (char** e = environ; *e != nullptr; ++e) {
        environment.push_back(*e);
    }
    environment.push_back(variable.data());
    environment.push_back(nullptr);
    char* arguments[] = {program.data(), filterArgument.data(), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    if (posix_spawn(&child, program.constData(), &quiet, nullptr, arguments, environment.data()) ==
        0) {
        waitpid(child, nullptr, 0);
    }
    posix_spawn_file_actions_destroy(&quiet);
}

// Runs the case named `caseName` (no other name begins so) of this program as the writing run into
// g_Data_Folder and waits for it. A writing that failed shows as the case's check of the opening.
inline void writeInOtherRun(const char* caseName) {
    runThisProgram(QByteArray("^") + caseName,
                   QByteArray(kWriteToVariable) + '=' + g_Data_Folder.toLocal8Bit());
}

}  // namespace benchsupport
