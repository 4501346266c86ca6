#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

class QWidget;

namespace live {

// Parts of a window that views are laid over: while a shown view overlaps a part, the part
// leaves the screen, so nothing stays shown beneath the view out of the clinician's reach; it
// comes back once no shown view overlaps it. The controls inside a part keep their own shown
// state, which the window's steps set and read.
class OverlayCover : public QObject {
    Q_OBJECT
public:
    OverlayCover(std::vector<QWidget*> parts, std::vector<QWidget*> views, QObject* parent);

    // Shows or hides each part by the views shown now.
    void update();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QPointer<QWidget>> m_parts;
    std::vector<QPointer<QWidget>> m_views;
};

}  // namespace live
