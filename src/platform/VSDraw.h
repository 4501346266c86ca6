#pragma once

#include <QImage>
#include <QRectF>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Control.h"
#include "platform/Drawing.h"

class QPainter;

namespace platform {

// The drawing surface every graph draws on: a retained drawing (see Drawing for the scale, the
// pen, brush and font settings and their units) shown on the widget and repainted by itself.
// Its picture is copied into picture boxes and rendered into report image fields at any
// resolution. Mouse events report their position in user coordinates.
class VSDraw : public Control<QWidget>, public Drawing {
    Q_OBJECT
public:
    using Shape = DrawShape;
    enum BorderStyle { NoBorder = 0, FixedSingle = 1 };
    enum Appearance { Flat = 0, ThreeD = 1 };

    explicit VSDraw(QWidget* parent = nullptr);

    // The drawing's font, not the widget's.
    using Drawing::fontBold;
    using Drawing::fontName;
    using Drawing::fontSize;
    using Drawing::setFontBold;
    using Drawing::setFontName;
    using Drawing::setFontSize;
    void setFontAll(const QString&, double, bool = false) = delete;
    void setFontItalic(bool) = delete;
    void setFontUnderline(bool) = delete;

    int borderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    int appearance() const { return m_appearance; }
    void setAppearance(int appearance);

    // Shows what has been drawn so far.
    void refresh() { scheduleRepaint(); }

    // The drawing at the size it has on screen (inside the border), on its back colour.
    QImage picture() const;
    // The drawing with its back colour scaled into `target`, pens widened in proportion.
    void renderTo(QPainter& painter, const QRectF& target) const;
    // Where the drawing lies inside the widget.
    QRect drawingArea() const;
    // Loads, ahead of the first drawing, the font its text takes under the present scale, so
    // that the first drawing shown does not wait for it. What is shown does not change.
    void loadFontAhead() const;

signals:
    // Buttons: 1 left, 2 right, 4 middle; shift: 1 Shift, 2 Ctrl, 4 Alt; x and y in user units.
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void Click();
    void DblClick();

protected:
    void drawingChanged() override;
    double deviceColumns() const override;
    void applyColours() override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int borderWidth() const;
    void scheduleRepaint();
    void invalidateCache();
    void bringCacheUpToDate();
    // Starts the cache afresh, from the kept picture of its plain shapes where it still holds;
    // true when it starts as that picture.
    bool startCache(const QSize& size, qreal ratio, std::size_t lasting);
    QPointF toUser(const QPointF& widgetPos) const;
    void emitMouse(void (VSDraw::*signal)(int, int, double, double), const QMouseEvent* event,
                   int button);

    int m_borderStyle = NoBorder;
    int m_appearance = ThreeD;
    bool m_repaintPending = false;
    bool m_doubleClicked = false;
    // The picture painted so far: shapes up to m_cachedShapes under m_cachedRevision. New shapes
    // are painted onto it, so a growing live graph costs only its new lines per repaint.
    QImage m_cache;
    std::size_t m_cachedShapes = 0;
    std::uint64_t m_cachedRevision = 0;
    bool m_cacheValid = false;
    // The picture of the plain shapes a cache last started with, under their scale: a drawing
    // redone with the same frame (a graph's grid under another trace, a caption strip written
    // again) starts from it instead of painting them again.
    QImage m_plainPicture;
    std::vector<Shape> m_plainShapes;
    double m_plainScaleWidth = 0;
    double m_plainScaleHeight = 0;
};

}  // namespace platform
