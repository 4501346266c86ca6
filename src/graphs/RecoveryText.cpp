/*
 * Turns recovery times and tick captions into seconds by completing them to "00:mm:ss" for
 * Time2Num; 0 stands for no usable time.
 */
#include "graphs/RecoveryText.h"

#include "platform/Dora.h"

namespace graphs {

int recoverySeconds(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty() || t == QStringLiteral("*******") || t == QStringLiteral("---") ||
        t == QStringLiteral("00分00秒")) {
        return 0;
    }
    // The unit characters are skipped by position: "01分05秒" becomes "00:01:05", 65 s.
    const qint32 seconds =
        platform::dora::Time2Num(QStringLiteral("00:") + t.left(2) + u':' + t.mid(3, 2));
    return seconds > 0 ? seconds : 0;
}

int tickCaptionSeconds(const QString& caption) {
    const QString t = caption.trimmed();
    QString clock;
    if (t.size() == 4) {
        // "4:30" lacks a minute digit and becomes "00:04:30".
        clock = QStringLiteral("00:0") + t;
    } else if (t.size() == 5) {
        clock = QStringLiteral("00:") + t;
    } else {
        return 0;
    }
    const qint32 seconds = platform::dora::Time2Num(clock);
    return seconds > 0 ? seconds : 0;
}

}  // namespace graphs
