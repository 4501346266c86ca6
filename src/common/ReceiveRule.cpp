/*
 * Turns a maker name into a kind, and a kind with a reception form into a byte count, giving no
 * value for an unknown name, kind or form.
 */
#include "common/ReceiveRule.h"

#include "store/TimeText.h"

namespace common {

bool sameDeviceName(const QString& text, QLatin1String name) {
    return store::trimBlanks(text).compare(name, Qt::CaseInsensitive) == 0;
}

std::optional<int> receiveMakerKind(const QString& maker) {
    if (sameDeviceName(maker, QLatin1String("Ubix"))) {
        return kMakerKindUbix;
    }
    if (sameDeviceName(maker, QLatin1String("Nonin"))) {
        return kMakerKindNonin;
    }
    return std::nullopt;
}

std::optional<int> receiveThreshold(int rxForm, int makerKind) {
    // The maker is tested before the form, so a maker without a rule gets no threshold even under
    // form 0, whose 3 is the same for both makers.
    if (makerKind != kMakerKindUbix && makerKind != kMakerKindNonin) {
        return std::nullopt;
    }
    switch (rxForm) {
        case kRxFormContinua:
            return 3;
        case kRxFormMaker:
            return makerKind == kMakerKindUbix ? 10 : 18;
        default:
            return std::nullopt;
    }
}

}  // namespace common
