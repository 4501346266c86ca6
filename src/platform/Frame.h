#pragma once

#include <QString>

#include "platform/StaticControl.h"

namespace platform {

// The frame: a container with an etched border and a caption in its top edge. Its children are
// placed in twips from its top-left corner; disabling or hiding it does the same to them.
class Frame : public StaticControl {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
};

}  // namespace platform
