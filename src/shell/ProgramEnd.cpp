#include "shell/ProgramEnd.h"

#include <QCoreApplication>

namespace shell {

namespace {
struct State {
    bool ended = false;
    bool looping = false;
    ProgramEndRecorder* recorder = nullptr;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

int runProgram() {
    State& s = state();
    if (s.ended) {
        return 0;
    }
    s.looping = true;
    const int code = QCoreApplication::exec();
    s.looping = false;
    return code;
}

void endProgram() {
    State& s = state();
    if (s.recorder) {
        ++s.recorder->m_count;
        return;
    }
    s.ended = true;
    // Outside the main loop (a test, or before the loop started) there is nothing to stop, and
    // stopping would end every later modal loop of the process at once.
    if (s.looping) {
        QCoreApplication::exit(0);
    }
}

ProgramEndRecorder::ProgramEndRecorder() : m_outer(state().recorder) {
    state().recorder = this;
}

ProgramEndRecorder::~ProgramEndRecorder() {
    state().recorder = m_outer;
}

}  // namespace shell
