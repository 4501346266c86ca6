#pragma once

namespace platform {

// The layouts name Windows fonts ("ＭＳ Ｐゴシック", "HG丸ｺﾞｼｯｸM-PRO", ...); they are mapped to the
// IPA fonts so that Japanese renders the same on screen and in PDFs.
void installFontSubstitutions();

}  // namespace platform
