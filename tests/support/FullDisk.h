#pragma once

#include <signal.h>
#include <sys/resource.h>

// While a FullDisk lives, the program's writes into files fail as on a full disk: a file can be
// made and emptied, but not a byte goes into it. It works for every user, root included, which a
// read-only folder does not: the process's file-size limit is 0, and its signal is ignored so
// that each write returns an error.
namespace testsupport {

class FullDisk {
public:
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &m_limit);
        m_handler = ::signal(SIGXFSZ, SIG_IGN);
        rlimit none = m_limit;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &m_limit);
        ::signal(SIGXFSZ, m_handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_limit{};
    sighandler_t m_handler = SIG_DFL;
};

}  // namespace testsupport
