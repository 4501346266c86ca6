#include "longrec/F22GraphScale.h"

#include <cmath>

#include "platform/VSDraw.h"

namespace longrec {

std::optional<int> scaleCaptionValue(const QString& caption) {
    bool ok = false;
    const double value = caption.trimmed().toDouble(&ok);
    if (!ok || value < -32768.5 || value > 32767.5) {
        return std::nullopt;
    }
    return static_cast<int>(std::nearbyint(value));
}

void levelLine(platform::VSDraw& draw, double y) {
    draw.drawLine(0, y, 0, y);
    draw.lineTo(draw.scaleWidth(), y);
    draw.drawLine(0, 0, 0, 0);
}

}  // namespace longrec
