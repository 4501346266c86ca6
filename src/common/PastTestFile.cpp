/*
 * Loads a past test's two files into values of their own and works out its average lap captions.
 * lapAverageCaptionsOnCourse builds thirty equal length captions and passes them to
 * lapAverageCaptions, which keeps running sums and rewrites its result as laps are added.
 */
#include "common/PastTestFile.h"

#include <cmath>

#include "common/FieldNumbers.h"
#include "platform/Dora.h"
#include "store/RoundHalfEven.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TimeText.h"

namespace mainwindow {

PastTestFiles readPastTestFiles(const QString& folder, const QString& name, double key) {
    const QString base = store::testBaseName(store::trimBlanks(name), store::fileKeyDigits(key));
    PastTestFiles files;
    store::Test_Record record;
    const bool recordRead = store::readTestRecordFile(store::recordFilePath(folder, base), record);
    // The samples are read whether or not the record was, so they can be present while
    // files.record is empty. The record is moved out only after this call has used it.
    files.samples = store::readTestSamples(store::sampleFilePath(folder, base), record);
    if (recordRead) {
        files.record = std::move(record);
    }
    return files;
}

LapAverageCaptions lapAverageCaptions(const std::array<QString, 30>& laps,
                                      const std::array<QString, 30>& lengthCaptions) {
    // These captions without figures are what comes back when all the laps are blank or "00分00秒".
    LapAverageCaptions out{QStringLiteral("平均ラップタイム："), QStringLiteral("平均 分速 ："),
                           QStringLiteral("平均 時速 ：")};
    qint32 sumSeconds = 0;
    double sumPerMinute = 0;
    double sumPerHour = 0;
    double speed = 0;
    for (int i = 0; i < 30; ++i) {
        const QString t = store::trimBlanks(laps[i]);
        if (t.isEmpty() || t == QStringLiteral("00分00秒")) {
            continue;
        }
        const int s =
            platform::dora::Time2Num(QStringLiteral("00:") + t.mid(0, 2) + u':' + t.mid(3, 2));
        sumSeconds += s;
        // The mean is rounded to whole seconds with halves going to the even one: laps of 60 and
        // 61 seconds average 60.5 and show as 01分00秒.
        const QString h =
            platform::dora::Num2Time(store::roundHalfEven(double(sumSeconds) / (i + 1)));
        out.lapTime = QStringLiteral("平均ラップタイム：") + h.mid(3, 2) + QStringLiteral("分") +
                      h.mid(6, 2) + QStringLiteral("秒");
        // Skips the division by zero below, and clears the speed so that a later lap without a
        // readable length does not take over an older one.
        if (s == 0) {
            speed = 0;
            continue;
        }
        // A length caption without a number keeps the previous lap's speed.
        if (const auto length = readNumber(store::trimBlanks(lengthCaptions[i]).mid(1, 5))) {
            // Metres per minute: 100 m in 90 seconds gives about 66.7, which the hourly sum below
            // takes as 4 km/h.
            speed = store::roundHalfEven(*length) / double(s) * 60;
        }
        sumPerMinute += speed;
        sumPerHour += speed * 60 / 1000;
        out.perMinute = QStringLiteral("平均 分速 ：") + fixedText(sumPerMinute / (i + 1), 1) +
                        QStringLiteral("(m)");
        out.perHour = QStringLiteral("平均 時速 ：") + fixedText(sumPerHour / (i + 1), 2) +
                      QStringLiteral("(km)");
    }
    return out;
}

LapAverageCaptions lapAverageCaptionsOnCourse(const std::array<QString, 30>& laps,
                                              const QString& lapLength) {
    std::array<QString, 30> captions;
    // The number is padded to fit the five characters read after the slash: a length of 30 gives
    // "/   30 m".
    captions.fill(QStringLiteral("/ ") +
                  (QStringLiteral("  ") + store::trimBlanks(lapLength)).right(4) +
                  QStringLiteral(" m"));
    return lapAverageCaptions(laps, captions);
}

}  // namespace mainwindow
