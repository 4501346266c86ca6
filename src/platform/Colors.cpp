/*
 * Converts between BGR colour numbers and QColor, looking up system colours in the application's
 * palette at each call, so a palette change shows in the next conversion.
 */
#include "platform/Colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace platform {

namespace {
QColor systemColour(std::uint32_t index) {
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
        case 0x05:  // window background
            return palette.color(QPalette::Base);
        case 0x08:  // window text
        case 0x12:  // button text
            return palette.color(QPalette::Text);
        case 0x0D:
            return palette.color(QPalette::Highlight);
        case 0x0E:
            return palette.color(QPalette::HighlightedText);
        case 0x10:  // button shadow
            return palette.color(QPalette::Mid);
        case 0x15:  // 3-D dark shadow
            return palette.color(QPalette::Shadow);
        case 0x16:  // 3-D light
            return palette.color(QPalette::Midlight);
        case 0x18:
            return palette.color(QPalette::ToolTipBase);
        case 0x0F:  // button face
        // An index without a case of its own, such as 0x0B from kInactiveBorder, also gets the
        // button colour.
        default:
            return palette.color(QPalette::Button);
    }
}
}  // namespace

QColor toQColor(std::uint32_t colour) {
    // The top bit marks a system colour and the low byte picks it: 0x80000005 gives index 5, the
    // palette's Base.
    if (colour & 0x80000000u) {
        return systemColour(colour & 0xFFu);
    }
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

std::uint32_t fromQColor(const QColor& colour) {
    return rgb(colour.red(), colour.green(), colour.blue());
}

}  // namespace platform
