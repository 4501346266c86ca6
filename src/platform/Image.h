#pragma once

#include <QImage>
#include <QPixmap>

#include "platform/StaticControl.h"

namespace platform {

// The image: shows a picture, stretched to the control's size or, without stretch, at its own
// size with the control fitted to it. The help icons take a single border on and off.
class Image : public StaticControl {
    Q_OBJECT
public:
    enum BorderStyle { NoBorder = 0, FixedSingle = 1 };

    explicit Image(QWidget* parent = nullptr);

    QPixmap picture() const { return m_picture; }
    void setPicture(const QPixmap& picture);
    void setPicture(const QImage& picture);
    bool stretch() const { return m_stretch; }
    void setStretch(bool on);
    int borderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitToPicture();

    QPixmap m_picture;
    bool m_stretch = false;
    int m_borderStyle = NoBorder;
};

}  // namespace platform
