#pragma once

#include <memory>

#include "platform/LookPainting.h"
#include "platform/ThreedButton.h"

class QPainter;

namespace platform {

// The 3-D push button. Click comes from the mouse, and from Space or Enter while it has the
// focus; its face takes the back colour, so hover looks can colour it. The highlight flag holds
// the button down (a running look, e.g. while a download runs) without raising Click.
class SSCommand : public ThreedButton, public LookPainting {
    Q_OBJECT
public:
    explicit SSCommand(QWidget* parent = nullptr);
    ~SSCommand() override;

    int bevelWidth() const { return m_bevelWidth; }
    void setBevelWidth(int pixels);
    bool highlight() const { return m_highlight; }
    void setHighlight(bool on);

    bool showsCaption() const override { return !text().isEmpty(); }
    void paintLook(QPainter& painter) override;
    void paintShown(QPainter& painter) override;

protected:
    void acceptKey(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Kept;

    int m_bevelWidth = 2;
    bool m_highlight = false;
    // The pixels of the last paint of a button with a caption, while nothing they depend on
    // changed.
    std::unique_ptr<Kept> m_kept;
};

}  // namespace platform
