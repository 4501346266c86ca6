#pragma once

namespace platform {

// The system beep the windows sound on refused input and before their message boxes.
void Beep();

// While alive, beeps are counted here instead of sounded (tests).
class BeepRecorder {
public:
    BeepRecorder();
    ~BeepRecorder();
    BeepRecorder(const BeepRecorder&) = delete;
    BeepRecorder& operator=(const BeepRecorder&) = delete;

    int count() const { return m_count; }
    void clear() { m_count = 0; }

private:
    friend void Beep();
    int m_count = 0;
};

}  // namespace platform
