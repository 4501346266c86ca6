/*
 * Plays sound files through one QSoundEffect per path, kept for reuse in a state shared by all
 * calls. While a SoundRecorder is registered there, play and stop only append a request to it and
 * return before touching files or devices.
 */
#include "platform/Sound.h"

#include <unistd.h>

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>
#include <algorithm>
#include <map>

#include "platform/Clock.h"
#include "platform/ReadOpen.h"

namespace platform {

namespace {
struct SoundState {
    int masterVolume = 65535;
    SoundRecorder* recorder = nullptr;
    // Owned by the application object, so they go before the audio system does at exit.
    std::map<QString, QPointer<QSoundEffect>> effects;
};

SoundState& state() {
    static SoundState s;
    return s;
}
}  // namespace

// Takes effect at the next play; a sound already running keeps the volume it started with.
void Sound::setMasterVolume(int level) {
    state().masterVolume = std::clamp(level, 0, 65535);
}

int Sound::masterVolume() {
    return state().masterVolume;
}

void Sound::play(const QString& file) {
    SoundState& s = state();
    if (s.recorder) {
        s.recorder->m_requests.push_back({file, s.masterVolume, Clock::current().now()});
        return;
    }
    if (QMediaDevices::audioOutputs().isEmpty()) {
        return;
    }
    const QString path = QFileInfo(file).isAbsolute() ? file : QDir::current().filePath(file);
    // Only a file of the folder: the effect's decoder would wait on a pipe for good.
    if (const int fd = openForReading(path); fd >= 0) {
        ::close(fd);
    } else {
        return;
    }
    // A new entry holds a null pointer, and so does one whose effect has been destroyed; both get
    // a new effect here.
    auto& effect = s.effects[path];
    if (!effect) {
        effect = new QSoundEffect(QCoreApplication::instance());
        effect->setSource(QUrl::fromLocalFile(path));
    }
    effect->setVolume(s.masterVolume / 65535.0);
    // Stopping first makes a prompt that is still running start again from its beginning.
    effect->stop();
    effect->play();
}

void Sound::stop(const QString& file) {
    SoundState& s = state();
    if (s.recorder) {
        s.recorder->m_requests.push_back({file, s.masterVolume, Clock::current().now(), true});
        return;
    }
    const QString path = QFileInfo(file).isAbsolute() ? file : QDir::current().filePath(file);
    // Looked up with find, so stopping a file that was not played adds no entry.
    const auto found = s.effects.find(path);
    if (found != s.effects.end() && found->second) {
        found->second->stop();
    }
}

void Sound::stopAll() {
    for (auto& [path, effect] : state().effects) {
        if (effect) {
            effect->stop();
        }
    }
}

SoundRecorder::SoundRecorder() {
    state().recorder = this;
}

SoundRecorder::~SoundRecorder() {
    // A recorder made later has taken the place, and the end of an earlier one must not unregister
    // it.
    if (state().recorder == this) {
        state().recorder = nullptr;
    }
}

}  // namespace platform
