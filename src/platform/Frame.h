#pragma once

#include <QString>
#include <memory>

#include "platform/LookPainting.h"
#include "platform/StaticControl.h"

class QPainter;
class QRect;

namespace platform {

// The frame: a container with an etched border (unless switched off) and a caption in its top
// edge. Its children are placed in twips from its top-left corner; disabling or hiding it does
// the same to them.
class Frame : public StaticControl, public LookPainting {
    Q_OBJECT
public:
    enum BorderStyle { NoBorder = 0, FixedSingle = 1 };

    explicit Frame(QWidget* parent = nullptr);
    ~Frame() override;

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    int borderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);

    bool showsCaption() const override { return !m_caption.isEmpty(); }
    void paintLook(QPainter& painter) override;
    void paintShown(QPainter& painter) override;

protected:
    void applyColours() override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Kept;

    QRect captionRect() const;
    QRect captionArea() const;
    void paintParts(QPainter& painter, bool withCaption);

    QString m_caption;
    int m_borderStyle = FixedSingle;
    // The pixels of the last paint of a frame's caption, while nothing they depend on changed.
    std::unique_ptr<Kept> m_kept;
};

}  // namespace platform
