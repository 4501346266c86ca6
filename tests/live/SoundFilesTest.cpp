/*
 * Runs the make-sounds script into a folder of the test and checks what it leaves there. The
 * script must end with exit code 0 within a minute; then each name in kPrompts is opened, its
 * header parsed by readWav and its format compared. A prompt added to or removed from the script
 * needs the same change in kPrompts, because the number of files is compared too.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtEndian>

#include "TestFolder.h"

namespace {

// The prompts the program plays, by the names it plays them under.
const char* const kPrompts[] = {"kaishimae_1.wav",
                                "kaishimae_2_1.wav",
                                "kaishimae_2_2.wav",
                                "kaishimae_2_3_1.wav",
                                "kaishimae_4_2sec.wav",
                                "CM_1.wav",
                                "Limit_1.wav",
                                "Level1.wav",
                                "Level2.wav",
                                "Level3.wav",
                                "Level4.wav",
                                "No_sound.wav",
                                "P_S.wav",
                                "P_0.wav",
                                "P_1.wav",
                                "P_2.wav",
                                "P_3.wav",
                                "P_4.wav",
                                "P_5.wav",
                                "P_6.wav"};

// The defaults describe no usable sound, so a file that readWav rejects, or one that lacks a
// chunk, fails the expectations in the test.
struct WavInfo {
    bool pcm = false;
    int channels = 0;
    int rate = 0;
    int dataBytes = 0;
};

// Walks the RIFF chunks: a PCM format chunk and a data chunk with samples.
WavInfo readWav(const QByteArray& bytes) {
    WavInfo info;
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        return info;
    }
    // The first chunk follows the 12 bytes of "RIFF", the size and "WAVE".
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const auto size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const char* body = bytes.constData() + at + 8;
        if (id == "fmt " && size >= 16) {
            // Format tag 1 is plain PCM; the channel count follows at offset 2 and the sample rate
            // at offset 4.
            info.pcm = qFromLittleEndian<quint16>(body) == 1;
            info.channels = qFromLittleEndian<quint16>(body + 2);
            info.rate = int(qFromLittleEndian<quint32>(body + 4));
        } else if (id == "data") {
            // Counts just the bytes that are present, so a header that promises more than the file
            // holds does not pass for sound.
            info.dataBytes = int(std::min<qsizetype>(size, bytes.size() - at - 8));
        }
        // Chunks are padded to an even length and the pad byte is not part of size: a chunk of 5
        // bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return info;
}

// The install step makes every prompt from the repository's own sources into the program
// folder; each is a playable PCM WAV with samples in it.
TEST(SoundFiles, MakeSoundsWritesEveryPromptAsPcmWav) {
    const QString root = testsupport::sourceRoot();
    const QString out = testsupport::pathInProgramFolder("run");
    QProcess make;
    make.start(root + "/scripts/make-sounds", {out});
    ASSERT_TRUE(make.waitForFinished(60000));
    ASSERT_EQ(make.exitCode(), 0) << make.readAllStandardError().toStdString();
    for (const char* name : kPrompts) {
        SCOPED_TRACE(name);
        QFile file(out + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const WavInfo info = readWav(file.readAll());
        EXPECT_TRUE(info.pcm);
        EXPECT_EQ(info.channels, 1);
        EXPECT_EQ(info.rate, 22050);
        EXPECT_GT(info.dataBytes, 1000);
    }
    // All the names were opened above, so an equal count means that the folder holds no other WAV
    // file.
    EXPECT_EQ(QDir(out).entryList({"*.wav"}, QDir::Files).size(), int(std::size(kPrompts)));
}

}  // namespace
