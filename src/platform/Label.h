#pragma once

#include <QString>
#include <memory>

#include "platform/LookPainting.h"
#include "platform/StaticControl.h"

class QPainter;

namespace platform {

// The label: a caption on an opaque or transparent background, with or without a border. A
// caption ends at its first NUL character: what follows is neither shown nor read back.
class Label : public StaticControl, public LookPainting {
    Q_OBJECT
public:
    enum BackStyle { Transparent = 0, Opaque = 1 };
    enum BorderStyle { NoBorder = 0, FixedSingle = 1 };
    enum Alignment { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };

    explicit Label(QWidget* parent = nullptr);
    ~Label() override;

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    int backStyle() const { return m_backStyle; }
    void setBackStyle(int style);
    int borderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    int alignment() const { return m_alignment; }
    void setAlignment(int alignment);
    // With autoSize the label fits itself to its caption: wider for a caption on one line, or,
    // with wordWrap, taller at its width.
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    // Whether Qt takes an opaque label as covering its parent, so that the parent is painted
    // around it. A parent of many labels is cheaper painted whole beneath them: its area less
    // each label's costs Qt more than the ground. The pixels are the same either way, but an
    // update of a label that does not cover its parent repaints the parent there too.
    void setCoversParent(bool on);
    bool showsCaption() const override { return !m_caption.isEmpty(); }
    void paintLook(QPainter& painter) override;
    void paintShown(QPainter& painter) override;
    // The look with `caption` in place of its own.
    void paintLookWith(QPainter& painter, const QString& caption);

protected:
    void applyColours() override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Kept;

    int textFlags() const;
    void fitToCaption();

    QString m_caption;
    int m_backStyle = Opaque;
    int m_borderStyle = NoBorder;
    int m_alignment = AlignLeft;
    bool m_wordWrap = false;
    bool m_autoSize = false;
    bool m_coversParent = true;
    // The pixels of the last paint of an opaque label, while nothing they depend on changed.
    std::unique_ptr<Kept> m_kept;
};

}  // namespace platform
