#include "platform/VSDraw.h"

#include <QtWidgets/qdrawutil.h>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cstring>
#include <span>

namespace platform {

namespace {

int buttonNumber(Qt::MouseButtons buttons) {
    int n = 0;
    if (buttons & Qt::LeftButton) {
        n |= 1;
    }
    if (buttons & Qt::RightButton) {
        n |= 2;
    }
    if (buttons & Qt::MiddleButton) {
        n |= 4;
    }
    return n;
}

int shiftNumber(Qt::KeyboardModifiers modifiers) {
    int n = 0;
    if (modifiers & Qt::ShiftModifier) {
        n |= 1;
    }
    if (modifiers & Qt::ControlModifier) {
        n |= 2;
    }
    if (modifiers & Qt::AltModifier) {
        n |= 4;
    }
    return n;
}

// The sunken Windows panel that qDrawWinPanel draws, in the same pixels, as rectangle fills: its
// polylines cost a pen stroke per pixel. Panels too small for both rings, and screens that scale
// pixels, are left to it.
void drawSunkenPanel(QPainter& painter, const QRect& r, const QPalette& palette) {
    const int x = r.x();
    const int y = r.y();
    const int w = r.width();
    const int h = r.height();
    if (w <= 4 || h <= 4 || painter.device()->devicePixelRatio() != 1) {
        qDrawWinPanel(&painter, r, palette, true);
        return;
    }
    const QColor outerTopLeft = palette.dark().color();
    const QColor outerBottomRight = palette.light().color();
    const QColor innerTopLeft = palette.shadow().color();
    const QColor innerBottomRight = palette.midlight().color();
    painter.fillRect(x, y, 1, h - 1, outerTopLeft);
    painter.fillRect(x, y, w - 1, 1, outerTopLeft);
    painter.fillRect(x, y + h - 1, w, 1, outerBottomRight);
    painter.fillRect(x + w - 1, y, 1, h, outerBottomRight);
    painter.fillRect(x + 1, y + 1, 1, h - 3, innerTopLeft);
    painter.fillRect(x + 1, y + 1, w - 3, 1, innerTopLeft);
    painter.fillRect(x + 1, y + h - 2, w - 2, 1, innerBottomRight);
    painter.fillRect(x + w - 2, y + 1, 1, h - 2, innerBottomRight);
}

// Whether `image` alone holds pixels of this size and ratio that may be written over in place: a
// picture drawn again in the same memory keeps its paint engine and is not allocated anew.
bool ownsPixels(const QImage& image, const QSize& deviceSize, qreal ratio) {
    return image.isDetached() && image.size() == deviceSize && image.devicePixelRatio() == ratio &&
           image.format() == QImage::Format_RGB32;
}

// `from`'s pixels into `into`: copied into its own memory where that fits, otherwise shared until
// either is painted on.
void copyPixels(QImage& into, const QImage& from) {
    if (ownsPixels(into, from.size(), from.devicePixelRatio()) &&
        from.format() == QImage::Format_RGB32) {
        std::memcpy(into.bits(), from.constBits(), std::size_t(from.sizeInBytes()));
    } else {
        into = from;
    }
}

}  // namespace

VSDraw::VSDraw(QWidget* parent) : Control<QWidget>(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setBackColor(syscolor::kWindowBackground);
}

void VSDraw::setBorderStyle(int style) {
    m_borderStyle = style;
    invalidateCache();
}

void VSDraw::setAppearance(int appearance) {
    m_appearance = appearance;
    invalidateCache();
}

int VSDraw::borderWidth() const {
    if (m_borderStyle != FixedSingle) {
        return 0;
    }
    return m_appearance == ThreeD ? 2 : 1;
}

QRect VSDraw::drawingArea() const {
    const int b = borderWidth();
    return rect().adjusted(b, b, -b, -b);
}

QImage VSDraw::picture() const {
    const QRect area = drawingArea();
    if (area.isEmpty()) {
        return {};
    }
    QImage image(area.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    renderTo(painter, QRectF(QPointF(0, 0), area.size()));
    return image;
}

void VSDraw::renderTo(QPainter& painter, const QRectF& target) const {
    painter.fillRect(target, toQColor(backColor()));
    const QRect area = drawingArea();
    const double pixelScale =
        area.isEmpty() ? 1.0
                       : std::min(target.width() / area.width(), target.height() / area.height());
    paint(painter, target, pixelScale);
}

void VSDraw::drawingChanged() {
    scheduleRepaint();
}

double VSDraw::deviceColumns() const {
    return drawingArea().width() * devicePixelRatioF();
}

void VSDraw::applyColours() {
    invalidateCache();
}

void VSDraw::scheduleRepaint() {
    // One pending repaint covers every shape added before it runs.
    if (!m_repaintPending) {
        m_repaintPending = true;
        update();
    }
}

void VSDraw::invalidateCache() {
    m_cacheValid = false;
    m_plainPicture = QImage();
    m_plainShapes.clear();
    update();
}

void VSDraw::loadFontAhead() const {
    QFontMetricsF(textFont(drawingArea().height())).ascent();
}

bool VSDraw::startCache(const QSize& size, qreal ratio, std::size_t lasting) {
    const QSize deviceSize = size * ratio;
    m_cachedRevision = layoutRevision();
    m_cacheValid = true;
    const std::span<const Shape> plain =
        plainShapes().first(std::min(plainShapes().size(), lasting));
    if (!m_plainPicture.isNull() && m_plainPicture.size() == deviceSize &&
        m_plainPicture.devicePixelRatio() == ratio && m_plainScaleWidth == scaleWidth() &&
        m_plainScaleHeight == scaleHeight() && m_plainShapes.size() <= plain.size() &&
        std::equal(m_plainShapes.begin(), m_plainShapes.end(), plain.begin())) {
        m_cache = m_plainPicture;
        m_cachedShapes = m_plainShapes.size();
        return true;
    }
    if (!ownsPixels(m_cache, deviceSize, ratio)) {
        m_cache = QImage(deviceSize, QImage::Format_RGB32);
        m_cache.setDevicePixelRatio(ratio);
    }
    m_cache.fill(toQColor(backColor()));
    m_cachedShapes = 0;
    m_plainShapes.clear();
    if (plain.empty() || m_cache.isNull()) {
        m_plainPicture = QImage();
        return false;
    }
    {
        QPainter painter(&m_cache);
        paint(painter, QRectF(QPointF(0, 0), size), 1.0, 0, plain.size());
    }
    m_cachedShapes = plain.size();
    copyPixels(m_plainPicture, m_cache);
    m_plainShapes.assign(plain.begin(), plain.end());
    m_plainScaleWidth = scaleWidth();
    m_plainScaleHeight = scaleHeight();
    return false;
}

void VSDraw::bringCacheUpToDate() {
    const QSize size = drawingArea().size();
    const qreal ratio = devicePixelRatioF();
    const QSize deviceSize = size * ratio;
    const std::size_t lasting = std::min(lastingShapes(), shapeCount());
    if (!m_cacheValid || m_cache.size() != deviceSize || m_cache.devicePixelRatio() != ratio ||
        m_cachedRevision != layoutRevision() || m_cachedShapes > lasting) {
        // A picture just started from the kept plain one is shown with the rest painted over
        // it, and only a further paint of the same drawing copies it to add the rest: a drawing
        // shown once is not copied for it.
        if (startCache(size, ratio, lasting)) {
            return;
        }
    }
    if (m_cachedShapes < lasting && !m_cache.isNull()) {
        QPainter painter(&m_cache);
        paint(painter, QRectF(QPointF(0, 0), size), 1.0, m_cachedShapes, lasting);
    }
    m_cachedShapes = lasting;
}

void VSDraw::paintEvent(QPaintEvent*) {
    m_repaintPending = false;
    bringCacheUpToDate();
    QPainter painter(this);
    const QRect area = drawingArea();
    if (!m_cache.isNull()) {
        painter.drawImage(area.topLeft(), m_cache);
        // What a later step draws anew lies over the lasting picture.
        paint(painter, QRectF(area), 1.0, m_cachedShapes);
    }
    if (m_borderStyle == FixedSingle) {
        if (m_appearance == ThreeD) {
            drawSunkenPanel(painter, rect(), palette());
        } else {
            painter.setPen(palette().color(QPalette::WindowText));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
}

void VSDraw::changeEvent(QEvent* event) {
    // System colours follow the palette.
    if (event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::ApplicationPaletteChange) {
        invalidateCache();
    }
    Control<QWidget>::changeEvent(event);
}

QPointF VSDraw::toUser(const QPointF& widgetPos) const {
    const QRect area = drawingArea();
    if (area.isEmpty()) {
        return {0, 0};
    }
    return {(widgetPos.x() - area.left()) * scaleWidth() / area.width(),
            (widgetPos.y() - area.top()) * scaleHeight() / area.height()};
}

void VSDraw::emitMouse(void (VSDraw::*signal)(int, int, double, double), const QMouseEvent* event,
                       int button) {
    const QPointF user = toUser(event->position());
    (this->*signal)(button, shiftNumber(event->modifiers()), user.x(), user.y());
}

void VSDraw::mousePressEvent(QMouseEvent* event) {
    emitMouse(&VSDraw::MouseDown, event, buttonNumber(event->button()));
}

void VSDraw::mouseMoveEvent(QMouseEvent* event) {
    emitMouse(&VSDraw::MouseMove, event, buttonNumber(event->buttons()));
}

void VSDraw::mouseReleaseEvent(QMouseEvent* event) {
    emitMouse(&VSDraw::MouseUp, event, buttonNumber(event->button()));
    // The release that ends a double click raises no second Click.
    const bool endsDoubleClick = m_doubleClicked;
    m_doubleClicked = false;
    if (event->button() == Qt::LeftButton && !endsDoubleClick &&
        rect().contains(event->position().toPoint())) {
        emit Click();
    }
}

void VSDraw::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_doubleClicked = true;
        emit DblClick();
    }
}

}  // namespace platform
