/*
 * Turns protocol fields and patient data into minutes and display lines from the arguments alone,
 * with no state kept between calls.
 */
#include "patients/PatientChoice.h"

#include "store/TimeText.h"

namespace patients {

namespace {

constexpr int kContinuousRunMode = 2;

}  // namespace

int protocolMinutes(const QString& fieldText) {
    // Two characters cap the result at 99, so the sum below cannot overflow: "123" gives 12, "3 分"
    // gives 3 and "x5" gives 0.
    const QString head = store::trimBlanks(fieldText).left(2);
    int minutes = 0;
    for (const QChar c : head) {
        if (c < u'0' || c > u'9') {
            break;
        }
        minutes = minutes * 10 + c.digitValue();
    }
    return minutes;
}

QString phaseCaption(int minutes) {
    return QStringLiteral("〔  ") + QString::number(minutes) + QStringLiteral(" 分  〕");
}

// A continuous run ignores the three phase lengths, and any other mode ignores continuousCaption.
// Phases of 3, 6 and 3 minutes read "3 - 6 - 3" between the brackets.
ChoiceLines choiceLines(const QString& id, const QString& name, int runMode, int preRest, int walk,
                        int postRest, const QString& continuousCaption) {
    const bool continuous = runMode == kContinuousRunMode;
    ChoiceLines lines;
    lines.id = QStringLiteral("ID    [  ") + store::trimBlanks(id) + QStringLiteral("  ]");
    lines.name = QStringLiteral("名前 [  ") + store::trimBlanks(name) +
                 (continuous ? QStringLiteral("  ]  ") : QStringLiteral("  ] "));
    if (continuous) {
        lines.length =
            QStringLiteral("連続測定時間  ：  [  ") + continuousCaption + QStringLiteral("　］");
    } else {
        lines.length = QStringLiteral("歩行テスト時間  ：  [  ") + QString::number(preRest) +
                       QStringLiteral(" - ") + QString::number(walk) + QStringLiteral(" - ") +
                       QString::number(postRest) + QStringLiteral("　］ 分");
    }
    return lines;
}

}  // namespace patients
