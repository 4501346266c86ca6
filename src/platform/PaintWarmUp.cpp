#include "platform/PaintWarmUp.h"

#include <QImage>
#include <QMetaObject>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <cstddef>
#include <memory>
#include <optional>

#include "platform/Label.h"
#include "platform/LookPainting.h"

namespace platform {

namespace {

// One control to draw: its own look, or a label's with a caption it will be given.
struct WarmStep {
    QPointer<QWidget> control;
    std::optional<QString> caption;
};

struct WarmUp {
    std::vector<WarmStep> steps;
    std::size_t next = 0;
    QImage scratch;
};

std::vector<WarmStep> stepsOf(QWidget& window,
                              const std::vector<std::pair<Label*, QString>>& toCome) {
    std::vector<WarmStep> steps;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const auto* look = dynamic_cast<LookPainting*>(control);
        if (look != nullptr && !control->isVisible() && look->showsCaption()) {
            steps.push_back({control, std::nullopt});
        }
    }
    for (const auto& [label, caption] : toCome) {
        steps.push_back({label, caption});
    }
    return steps;
}

// Grows `scratch` to hold `control`, in the format of a window's image on a 24-bit screen.
QImage& scratchFor(QImage& scratch, const QWidget& control) {
    if (scratch.width() < control.width() || scratch.height() < control.height()) {
        scratch = QImage(control.size().expandedTo(scratch.size()), QImage::Format_RGB32);
    }
    return scratch;
}

void draw(const WarmStep& step, QImage& scratch) {
    QWidget* control = step.control.data();
    if (control == nullptr || control->size().isEmpty()) {
        return;
    }
    QPainter painter(&scratchFor(scratch, *control));
    if (step.caption) {
        static_cast<Label*>(control)->paintLookWith(painter, *step.caption);
    } else if (auto* look = dynamic_cast<LookPainting*>(control)) {
        look->paintLook(painter);
    }
}

// Draws the next control, then queues the one after, behind whatever the window received.
void drawNext(QWidget& window, const std::shared_ptr<WarmUp>& warmUp) {
    if (warmUp->next >= warmUp->steps.size()) {
        return;
    }
    draw(warmUp->steps[warmUp->next++], warmUp->scratch);
    QMetaObject::invokeMethod(
        &window, [&window, warmUp] { drawNext(window, warmUp); }, Qt::QueuedConnection);
}

}  // namespace

void warmHiddenCaptionsInSteps(QWidget& window,
                               const std::vector<std::pair<Label*, QString>>& toCome) {
    auto warmUp = std::make_shared<WarmUp>();
    warmUp->steps = stepsOf(window, toCome);
    drawNext(window, warmUp);
}

}  // namespace platform
