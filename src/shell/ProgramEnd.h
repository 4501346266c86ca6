#pragma once

// The end of the program. The windows end it by name (the launcher's closing, a refused second
// copy); the main event loop then stops, and what is still loaded goes with the process.
namespace shell {

// Runs the main event loop until the program is ended; returns at once when it was ended
// before (a second copy that never showed a window).
int runProgram();

// Ends the program: stops the main event loop when it runs, and keeps it from starting.
void endProgram();

// While alive, endProgram() is counted here and ends nothing (tests).
class ProgramEndRecorder {
public:
    ProgramEndRecorder();
    ~ProgramEndRecorder();
    ProgramEndRecorder(const ProgramEndRecorder&) = delete;
    ProgramEndRecorder& operator=(const ProgramEndRecorder&) = delete;

    int count() const { return m_count; }

private:
    friend void endProgram();
    int m_count = 0;
    ProgramEndRecorder* m_outer = nullptr;
};

}  // namespace shell
