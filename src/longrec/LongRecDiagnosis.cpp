/*
 * Cuts the text after its last blank; without one, -1 + 1 keeps nothing.
 */
#include "longrec/LongRecDiagnosis.h"

#include "store/TimeText.h"

namespace longrec {

QString diagnosisAfterReset(const QString& diagnosis) {
    const QString text = store::trimBlanks(diagnosis);
    return text.left(text.lastIndexOf(u' ') + 1);
}

}  // namespace longrec
