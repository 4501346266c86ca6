#pragma once

#include <QString>
#include <memory>

#include "platform/LookPainting.h"
#include "platform/ThreedControl.h"
#include "platform/ThreedPaint.h"

namespace platform {

// The 3-D panel: a container with a caption, an outer and an inner bevel and a Boolean
// highlight flag. The windows use it for panels and for buttons with hover looks (inset bevel
// while the pointer is over it, raised otherwise). Children are placed in twips relative to it.
class SSPanel : public ThreedControl, public LookPainting {
    Q_OBJECT
public:
    enum Bevel {
        BevelNone = threed::kBevelNone,
        Inset = threed::kBevelInset,
        Raised = threed::kBevelRaised
    };
    // Where the caption stands.
    enum Alignment {
        LeftTop = 0,
        LeftMiddle = 1,
        LeftBottom = 2,
        RightTop = 3,
        RightMiddle = 4,
        RightBottom = 5,
        CenterTop = 6,
        CenterMiddle = 7,
        CenterBottom = 8
    };

    explicit SSPanel(QWidget* parent = nullptr);
    ~SSPanel() override;

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    int bevelOuter() const { return m_bevelOuter; }
    void setBevelOuter(int bevel);
    int bevelInner() const { return m_bevelInner; }
    void setBevelInner(int bevel);
    // Pixels of each bevel, and of the gap between the outer and the inner bevel.
    int bevelWidth() const { return m_bevelWidth; }
    void setBevelWidth(int pixels);
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int pixels);
    int alignment() const { return m_alignment; }
    void setAlignment(int alignment);
    // The panel's Boolean marking (the windows' highlight or pressed flag), drawn as an outline.
    bool highlight() const { return m_highlight; }
    void setHighlight(bool on);
    // A transparent panel paints no background: what lies under it shows through.
    enum BackStyle { Transparent = 0, Opaque = 1 };
    int backStyle() const { return m_backStyle; }
    void setBackStyle(int style);

    bool showsCaption() const override { return !m_caption.isEmpty(); }
    void paintLook(QPainter& painter) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Kept;

    QString m_caption;
    int m_bevelOuter = Raised;
    int m_bevelInner = BevelNone;
    int m_bevelWidth = 1;
    int m_borderWidth = 3;
    int m_alignment = CenterMiddle;
    bool m_highlight = false;
    int m_backStyle = Opaque;
    // The pixels of the last paint of an opaque panel with a caption, while nothing they depend
    // on changed.
    std::unique_ptr<Kept> m_kept;
};

}  // namespace platform
