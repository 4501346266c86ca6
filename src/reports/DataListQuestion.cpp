/*
 * Asks a question in the shared MS_Form5 box and returns what was left in g_Ms_Result, which is 0
 * if nothing set it.
 */
#include "reports/DataListQuestion.h"

#include "common/EventFlags.h"
#include "common/MS_Form5.h"
#include "platform/Beep.h"

namespace reports {

int askDataList(const QString& title, const QStringList& lines) {
    MS_Form5& box = Forms::MS_Form5();
    box.setCaption(title);
    for (int i = 0; i <= 2; ++i) {
        // value(i) gives an empty string past the end of the list, so a short question clears the
        // lines of an earlier one.
        box.Ms_bun[i].setCaption(lines.value(i));
    }
    box.はい->setCaption(QStringLiteral("はい"));
    box.はい->setVisible(true);
    box.キャンセル->setCaption(QStringLiteral("スキップ"));
    box.キャンセル->setVisible(true);
    box.いいえ->setCaption(QStringLiteral("いいえ"));
    box.いいえ->setVisible(false);
    // An earlier box's "はい" must never stand for this one.
    g_Ms_Result = 0;
    platform::Beep();
    box.showForm(true);
    return g_Ms_Result;
}

}  // namespace reports
