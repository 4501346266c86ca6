#include "graphs/RecoveryText.h"

#include "platform/Dora.h"

namespace graphs {

int recoverySeconds(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty() || t == QStringLiteral("*******") || t == QStringLiteral("---") ||
        t == QStringLiteral("00分00秒")) {
        return 0;
    }
    const qint32 seconds =
        platform::dora::Time2Num(QStringLiteral("00:") + t.left(2) + u':' + t.mid(3, 2));
    return seconds > 0 ? seconds : 0;
}

}  // namespace graphs
