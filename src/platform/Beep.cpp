/*
 * Sounds the system beep, or only counts it while a recorder is registered.
 */
#include "platform/Beep.h"

#include <QApplication>

namespace platform {

namespace {
BeepRecorder*& recorder() {
    static BeepRecorder* current = nullptr;
    return current;
}
}  // namespace

void Beep() {
    if (BeepRecorder* r = recorder()) {
        ++r->m_count;
        return;
    }
    QApplication::beep();
}

BeepRecorder::BeepRecorder() {
    recorder() = this;
}

BeepRecorder::~BeepRecorder() {
    // A later recorder may have taken over; it must stay registered.
    if (recorder() == this) {
        recorder() = nullptr;
    }
}

}  // namespace platform
