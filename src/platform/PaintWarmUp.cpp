#include "platform/PaintWarmUp.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include "platform/Label.h"
#include "platform/LookPainting.h"

namespace platform {

namespace {

// Grows `scratch` to hold `control`, in the format of a window's image on a 24-bit screen.
QImage& scratchFor(QImage& scratch, const QWidget& control) {
    if (scratch.width() < control.width() || scratch.height() < control.height()) {
        scratch = QImage(control.size().expandedTo(scratch.size()), QImage::Format_RGB32);
    }
    return scratch;
}

}  // namespace

void warmHiddenCaptions(QWidget& window, const std::vector<std::pair<Label*, QString>>& toCome) {
    QImage scratch;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        auto* look = dynamic_cast<LookPainting*>(control);
        if (look == nullptr || control->isVisible() || control->size().isEmpty() ||
            !look->showsCaption()) {
            continue;
        }
        QPainter painter(&scratchFor(scratch, *control));
        look->paintLook(painter);
    }
    for (const auto& [label, caption] : toCome) {
        if (!label->size().isEmpty()) {
            QPainter painter(&scratchFor(scratch, *label));
            label->paintLookWith(painter, caption);
        }
    }
}

}  // namespace platform
