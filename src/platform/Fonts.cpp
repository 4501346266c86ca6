/*
 * Registers substitutes with QFont, so that text set in a Windows font family is drawn in an IPA
 * font where that family is not installed.
 */
#include "platform/Fonts.h"

#include <QFont>
#include <QStringList>

namespace platform {

void installFontSubstitutions() {
    // The nearest match comes first in each list; the second keeps the style, Gothic or Mincho,
    // when only the other width is installed.
    const QStringList proportionalGothic = {"IPAPGothic", "IPAGothic"};
    const QStringList fixedGothic = {"IPAGothic", "IPAPGothic"};
    const QStringList proportionalMincho = {"IPAPMincho", "IPAMincho"};
    const QStringList fixedMincho = {"IPAMincho", "IPAPMincho"};
    const struct {
        const char* windowsName;
        // A reference, so the lists above must live as long as the table.
        const QStringList& ipa;
    } table[] = {
        {"ＭＳ Ｐゴシック", proportionalGothic},
        {"MS PGothic", proportionalGothic},
        {"ＭＳ ゴシック", fixedGothic},
        {"MS Gothic", fixedGothic},
        {"ＭＳ ＵＩ Gothic", proportionalGothic},
        {"MS UI Gothic", proportionalGothic},
        {"HG丸ｺﾞｼｯｸM-PRO", proportionalGothic},
        {"HGMaruGothicMPRO", proportionalGothic},
        {"ＭＳ Ｐ明朝", proportionalMincho},
        {"MS PMincho", proportionalMincho},
        {"ＭＳ 明朝", fixedMincho},
        {"MS Mincho", fixedMincho},
        {"MS Sans Serif", proportionalGothic},
        {"Arial", proportionalGothic},
    };
    for (const auto& row : table) {
        QFont::insertSubstitutions(QString::fromUtf8(row.windowsName), row.ipa);
    }
}

}  // namespace platform
