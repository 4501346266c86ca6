#include "platform/PaintWarmUp.h"

#include <QBackingStore>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QMetaObject>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <cstddef>
#include <memory>
#include <optional>

#include "platform/GlyphWarmUp.h"
#include "platform/Label.h"
#include "platform/LookPainting.h"
#include "platform/VSDraw.h"

namespace platform {

namespace {

// One drawing: a control's own look, a label's with a caption it will be given, a graph's font,
// or the figures in a font the window writes in.
struct WarmStep {
    QPointer<QWidget> control;
    std::optional<QString> caption;
    std::optional<QFont> font;
};

struct WarmUp {
    std::vector<WarmStep> steps;
    std::size_t next = 0;
    QImage scratch;
};

// The pixel format of the window's image, once it has one: what controls keep of their looks
// drawn in it holds for their paints there. Before that, the format of a 24-bit screen.
QImage::Format imageFormatOf(QWidget& window) {
    QBackingStore* store = window.backingStore();
    const QPaintDevice* device = store != nullptr ? store->paintDevice() : nullptr;
    if (device == nullptr || device->devType() != QInternal::Image ||
        static_cast<const QImage*>(device)->isNull()) {
        return QImage::Format_RGB32;
    }
    return static_cast<const QImage*>(device)->format();
}

std::vector<WarmStep> stepsOf(QWidget& window,
                              const std::vector<std::pair<Label*, QString>>& toCome) {
    std::vector<WarmStep> steps;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const auto* look = dynamic_cast<LookPainting*>(control);
        if (!control->isVisible() && ((look != nullptr && look->showsCaption()) ||
                                      qobject_cast<VSDraw*>(control) != nullptr)) {
            steps.push_back({control, std::nullopt, std::nullopt});
        }
    }
    for (const auto& [label, caption] : toCome) {
        steps.push_back({label, caption, std::nullopt});
    }
    for (const QFont& font : fontsWrittenIn(window)) {
        steps.push_back({nullptr, std::nullopt, font});
    }
    return steps;
}

// Grows the scratch image to hold `size`, in `format`.
QImage& scratchFor(QImage& scratch, QImage::Format format, const QSize& size) {
    if (scratch.width() < size.width() || scratch.height() < size.height() ||
        scratch.format() != format) {
        scratch = QImage(size.expandedTo(scratch.size()), format);
    }
    return scratch;
}

void draw(const WarmStep& step, QWidget& window, QImage& scratch) {
    if (step.font) {
        const QString figures = figureCharacters();
        const QFontMetrics metrics(*step.font);
        // Drawn as ever in the format of a 24-bit screen: figures drawn in an image of the
        // window's format ahead changed how a large read-out's digits came out later.
        QPainter painter(&scratchFor(scratch, QImage::Format_RGB32,
                                     {metrics.horizontalAdvance(figures) + 1, metrics.height()}));
        drawAtEveryQuarterPixel(painter, *step.font, figures);
        return;
    }
    QWidget* control = step.control.data();
    if (control == nullptr || control->size().isEmpty()) {
        return;
    }
    if (auto* graph = qobject_cast<VSDraw*>(control)) {
        graph->loadFontAhead();
        return;
    }
    QPainter painter(&scratchFor(scratch, imageFormatOf(window), control->size()));
    if (step.caption) {
        static_cast<Label*>(control)->paintLookWith(painter, *step.caption);
    } else if (auto* look = dynamic_cast<LookPainting*>(control)) {
        look->paintShown(painter);
    }
}

// Draws the next control, then queues the one after, behind whatever the window received.
void drawNext(QWidget& window, const std::shared_ptr<WarmUp>& warmUp) {
    if (warmUp->next >= warmUp->steps.size()) {
        return;
    }
    draw(warmUp->steps[warmUp->next++], window, warmUp->scratch);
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
