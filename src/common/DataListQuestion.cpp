/*
 * Asks through the shared three-line message box; value() gives an empty text for a missing line,
 * and further lines are ignored.
 */
#include "common/DataListQuestion.h"

#include "common/MessageBoxes.h"

namespace reports {

int askDataList(const QString& title, const QStringList& lines) {
    return messageboxes::showThreeLines(title, {lines.value(0), lines.value(1), lines.value(2)},
                                        {QStringLiteral("はい")}, {QStringLiteral("スキップ")},
                                        {QStringLiteral("いいえ"), false});
}

}  // namespace reports
