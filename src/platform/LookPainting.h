#pragma once

class QPainter;

namespace platform {

// A control whose paint event draws its whole look through paintLook, onto whichever painter it
// is given: so its caption can be drawn ahead of its first paint, as that paint will draw it.
class LookPainting {
public:
    virtual bool showsCaption() const = 0;
    virtual void paintLook(QPainter& painter) = 0;
    // What the paint event paints, through the pixels the control keeps of its look: drawn ahead
    // on an image of the window's format, the first paint of an unchanged look copies them.
    virtual void paintShown(QPainter& painter) { paintLook(painter); }

protected:
    ~LookPainting() = default;
};

}  // namespace platform
