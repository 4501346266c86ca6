#pragma once

#include <QString>

// The comparison test that a copied test names, copied after it by either test list.
namespace mainwindow {

// The caption of the copy's notices and questions.
inline const QString kComparisonPartnerCaption = QStringLiteral(" 比較患者ファイル");

// The pair `partner` copied from `source` into `destination`, after the operator's yes where a
// pair of that name is there already; the operator hears whether it arrived. False, with nothing
// done, when the operator keeps the pair there.
bool copyComparisonPartner(const QString& source, const QString& destination,
                           const QString& partner);

}  // namespace mainwindow
