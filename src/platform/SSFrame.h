#pragma once

#include <QString>

#include "platform/LookPainting.h"
#include "platform/ThreedControl.h"

namespace platform {

// The 3-D frame: an etched box with its caption in the top edge, holding child controls placed
// in twips relative to its top-left corner.
class SSFrame : public ThreedControl, public LookPainting {
    Q_OBJECT
public:
    explicit SSFrame(QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

    bool showsCaption() const override { return !m_caption.isEmpty(); }
    void paintLook(QPainter& painter) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The etched edge and the caption, over the back.
    void paintEdge(QPainter& painter);

    QString m_caption;
};

}  // namespace platform
