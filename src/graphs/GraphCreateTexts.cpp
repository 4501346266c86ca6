/*
 * Composes the graph-creation questions as plain strings, without showing them or reading program
 * state. The two RT questions take the source and marker phrases as finished text and set them
 * between blank lines, ahead of the phase minutes.
 */
#include "graphs/GraphCreateTexts.h"

namespace graphs {

namespace {

const QString kCreateCr = QStringLiteral("\r");

}  // namespace

QString createSourcePhrase(int source) {
    switch (source) {
        case 0:
            return QStringLiteral("グラフデータ で作成の場合、");
        case 1:
            return QStringLiteral("リストデータ で作成の場合、");
        default:
            // Any other source gives a null string, which adds nothing when joined into a
            // question.
            return {};
    }
}

QString createMarkerPhrase(bool rtData, bool walkStop, bool restMarkers) {
    if (!rtData || (!walkStop && !restMarkers)) {
        return {};
    }
    const QString tail = QStringLiteral(" は反映されません。   ");
    if (walkStop && restMarkers) {
        return QStringLiteral("休憩マーカー  及び　歩行中止マーカー  ") + tail;
    }
    // Exactly one flag is set by now, so a false walkStop means rest markers.
    return (walkStop ? QStringLiteral("歩行中止マーカー  ") : QStringLiteral("休憩マーカー  ")) +
           tail;
}

QString createRtQuestion(const CreatePhases& p, const QString& source, const QString& markers) {
    return QStringLiteral("RT_キャプチャデータ で作成されたデータファイルです。") + kCreateCr +
           kCreateCr + source + markers + kCreateCr + kCreateCr + p.pre + QStringLiteral("－") +
           p.walk + QStringLiteral("－") + p.post +
           QStringLiteral(" 歩行テストグラフを作成しますか？     ");
}

QString createRtRemakeQuestion(const CreatePhases& p, const QString& source,
                               const QString& markers) {
    return QStringLiteral("RT_キャプチャで作成されたデータファイルです。") + kCreateCr + kCreateCr +
           source + markers + kCreateCr + kCreateCr + QStringLiteral("［ ") + p.pre +
           QStringLiteral("　－ ") + p.walk + QStringLiteral("  － ") + p.post +
           QStringLiteral("  ］分 の 歩行テストグラフを再作成します？     ");
}

// Phases 1, 6 and 3 appear in that order inside the brackets, followed by the minutes sign; the
// texts go in unchanged, so they must arrive trimmed.
QString createRemakeQuestion(const CreatePhases& p) {
    return QStringLiteral("［ ") + p.pre + QStringLiteral("  － ") + p.walk +
           QStringLiteral("  － ") + p.post +
           QStringLiteral("  ］分 の 歩行テストグラフを再作成します？ ");
}

}  // namespace graphs
