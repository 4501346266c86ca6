/*
 * Copies a named test pair from one place to another, asking before it replaces a pair and telling
 * the operator the outcome.
 */
#include "mainwindow/ComparisonPartnerCopy.h"

#include "common/StoreMessages.h"
#include "mainwindow/TestPairCopy.h"

namespace mainwindow {

bool copyComparisonPartner(const QString& source, const QString& destination,
                           const QString& partner) {
    // The question appears only if the pair exists; any answer but 1 leaves before anything is
    // copied.
    if (pairExistsIn(destination, partner) &&
        storemessages::ask(kComparisonPartnerCaption,
                           QStringLiteral("コピー先に同じ名前の比較患者ファイルがあります。"),
                           QStringLiteral("上書きしますか？")) != 1) {
        return false;
    }
    const PairCopyResult result = copyTestPair(source, destination, partner);
    storemessages::notify(kComparisonPartnerCaption,
                          result.allCopied()
                              ? QStringLiteral("比較患者ファイルを取り込みました。  ")
                              : QStringLiteral("比較患者ファイルを取り込めませんでした。  "));
    // Also true after a failed copy, which only the notice reports.
    return true;
}

}  // namespace mainwindow
