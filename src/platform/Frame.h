#pragma once

#include <QString>

#include "platform/LookPainting.h"
#include "platform/StaticControl.h"

namespace platform {

// The frame: a container with an etched border (unless switched off) and a caption in its top
// edge. Its children are placed in twips from its top-left corner; disabling or hiding it does
// the same to them.
class Frame : public StaticControl, public LookPainting {
    Q_OBJECT
public:
    enum BorderStyle { NoBorder = 0, FixedSingle = 1 };

    explicit Frame(QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    int borderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);

    bool showsCaption() const override { return !m_caption.isEmpty(); }
    void paintLook(QPainter& painter) override;

protected:
    void applyColours() override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    int m_borderStyle = FixedSingle;
};

}  // namespace platform
