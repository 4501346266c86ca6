/*
 * Builds one comment line from the picked item and, when stamped, the phase mark and the time
 * within the phase. The time is cut out of the displayed phase text, so its layout must hold.
 */
#include "live/RtComment.h"

namespace live {

namespace {

QString phaseTime(const QString& phaseElapsedText) {
    const QString text = phaseElapsedText.trimmed();
    const int mark = text.indexOf(QStringLiteral("："));
    // Six characters hold a time such as "03分12秒"; without the full-width colon they are taken
    // from the start.
    return text.mid(mark < 0 ? 0 : mark + 1, 6);
}

}  // namespace

QString rtCommentLine(int phase, const QString& phaseElapsedText, const QString& item,
                      bool stamped) {
    // The carriage return ends the line in both forms.
    const QString picked = item.trimmed() + QChar(13);
    if (!stamped) {
        return picked;
    }
    const QString time = phaseTime(phaseElapsedText);
    QString prefix;
    switch (phase) {
        case 0:
            prefix = QStringLiteral("開始前");
            break;
        case 1:
            prefix = QStringLiteral("前__") + time;
            break;
        case 2:
            prefix = QStringLiteral("歩__") + time;
            break;
        case 3:
            prefix = QStringLiteral("後__") + time;
            break;
        case 4:
            prefix = QStringLiteral("終__ ") + time;
            break;
        default:
            // An unknown phase gets no mark or time but keeps the separator.
            break;
    }
    return prefix + QStringLiteral(" ： ") + picked;
}

}  // namespace live
