#pragma once

#include <QString>
#include <optional>

// How many received bytes raise one receive event of the live link, by the reception form and
// the maker kind. The device registry and the parameter window's reception choice both set
// g_Rx_Threshold through this one rule, so the two never disagree.
namespace common {

// The maker kinds the rule knows; the parameter window's other makers (2 to 4) have no rule.
constexpr int kMakerKindUbix = 0;
constexpr int kMakerKindNonin = 1;

// Reception forms: 0 Continua frames, 1 the maker's own format.
constexpr int kRxFormContinua = 0;
constexpr int kRxFormMaker = 1;

// Whether a registry maker or model name is `name`: without outer blanks and in any case, as
// the default catalogue spells its first maker "NONIN".
bool sameDeviceName(const QString& text, QLatin1String name);

// The maker kind of a registry maker name; none for any other.
std::optional<int> receiveMakerKind(const QString& maker);

// The threshold of a reception form and maker kind; none where the rule leaves it as it was.
std::optional<int> receiveThreshold(int rxForm, int makerKind);

}  // namespace common
