#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

namespace platform {

struct SoundRequest {
    QString file;       // as the caller named it
    int volume = 0;     // master volume 0..65535 at the time of the request
    QDateTime at;       // Clock time of the request
    bool stop = false;  // a stop of that file's sound rather than a play
};

// WAV prompts of the program folder, played once and asynchronously at the master volume.
// The master volume stays at the level last set, as a sound card's would; without an audio
// device playing does nothing.
class Sound {
public:
    static void setMasterVolume(int level);
    static int masterVolume();
    // A name without a folder is taken from the program folder (the current folder).
    static void play(const QString& file);
    // Ends the sound of that file, named as it was played, when it still plays.
    static void stop(const QString& file);
    static void stopAll();
};

// While alive, sound requests are recorded here instead of played (tests).
class SoundRecorder {
public:
    SoundRecorder();
    ~SoundRecorder();
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;

    const std::vector<SoundRequest>& requests() const { return m_requests; }
    void clear() { m_requests.clear(); }

private:
    friend class Sound;
    std::vector<SoundRequest> m_requests;
};

}  // namespace platform
