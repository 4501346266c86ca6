#pragma once

#include <QImage>
#include <QPixmap>
#include <optional>

#include "platform/ScaleSpace.h"
#include "platform/StaticControl.h"

namespace platform {

// The picture box: a container that shows a picture at its own size in its top-left corner,
// inside an optional sunken border. Its inside has a scale: by default twips, or the units a
// scale width or height divides it into. The mouse events give positions in that scale, and the
// line shapes inside are placed in it.
class PictureBox : public StaticControl, public ScaleSpace {
    Q_OBJECT
public:
    enum BorderStyle { NoBorder = 0, FixedSingle = 1 };

    explicit PictureBox(QWidget* parent = nullptr);

    QPixmap picture() const { return m_picture; }
    // An empty picture clears the box.
    void setPicture(const QPixmap& picture);
    void setPicture(const QImage& picture);
    int borderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);

    double scaleWidth() const;
    // A scale of 0 is refused (false, nothing changed).
    bool setScaleWidth(double width);
    double scaleHeight() const;
    bool setScaleHeight(double height);

    QPointF scaleToPixels(const QPointF& point) const override;
    QPointF pixelsToScale(const QPointF& pixels) const override;

protected:
    void applyColours() override;
    QPointF mouseUnits(const QPointF& pixels) const override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeLines();

    QPixmap m_picture;
    int m_borderStyle = FixedSingle;
    std::optional<double> m_scaleWidth;
    std::optional<double> m_scaleHeight;
};

}  // namespace platform
