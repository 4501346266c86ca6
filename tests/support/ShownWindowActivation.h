#pragma once

#include <QObject>
#include <QWindow>

namespace testsupport {

// The offscreen platform keeps a window it has hidden as the one that holds the keyboard, and
// may even hand the keyboard to a window after its hiding; its next showing then brings no
// activation, since the platform sees no change. A real window system takes the keyboard from a
// window it hides (X gives it to the root window), so that the next showing activates it again.
// On the application's events, this gives the keyboard to a window of its own off every screen
// (the root window) just before such a window is shown again.
class ShownWindowActivation : public QObject {
public:
    // Watches the application's events from now on.
    ShownWindowActivation();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWindow m_root;
};

}  // namespace testsupport
