#include "settings/PrintIntervalRules.h"

#include "settings/ParamLoadRules.h"

namespace settings {

bool recordingShown(const QString& intervalCaption, int windowSamples, int sampleCount) {
    return !trimmed(intervalCaption).isEmpty() && windowSamples > 0 && sampleCount != 1;
}

QString measuringIntervalCaption(const QString& intervalCaption) {
    return QStringLiteral("測定データ間隔　= ") + intervalCaption;
}

std::optional<QString> printIntervalCaption(const QString& intervalCaption,
                                            const QString& thinningText) {
    const QString caption = trimmed(intervalCaption);
    const qsizetype unit = caption.indexOf(QStringLiteral("秒"));
    bool secondsOk = false;
    bool countOk = false;
    const qint64 seconds =
        trimmed(caption.left(unit < 0 ? caption.size() : unit)).toLongLong(&secondsOk);
    const qint64 count = trimmed(thinningText).toLongLong(&countOk);
    if (!secondsOk || !countOk) {
        return std::nullopt;
    }
    return QStringLiteral("印刷データ間隔　= ") + QString::number(seconds * count) +
           QStringLiteral(" 秒");
}

}  // namespace settings
