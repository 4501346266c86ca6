/*
 * Works out blink colours from the colour shown now, so the caller's control holds the blink's
 * only state.
 */
#include "live/LiveBlinks.h"

#include "platform/Dora.h"

namespace live {

// Only five characters from the fourth on are kept, so whole hours drop out of the text.
QString runningTimeText(int nowSeconds, int startSeconds) {
    return platform::dora::Num2Time(nowSeconds - startSeconds).trimmed().mid(3, 5);
}

std::uint32_t runningButtonColour(std::uint32_t foreColour, const QString& shownTime) {
    if (foreColour == kBlinkGrey || foreColour == kBlinkBlack) {
        return kBlinkOrange;
    }
    return platform::dora::Time2Num(shownTime.trimmed()) <= 5 ? kBlinkOrange : kBlinkGrey;
}

std::uint32_t lapStopColour(std::uint32_t foreColour) {
    return foreColour == kBlinkGrey || foreColour == kBlinkBlack ? kBlinkOrange : kBlinkGrey;
}

}  // namespace live
