/*
 * Hides the direct children of a frame that reach below its height and shows them again when it
 * grows. An event filter owned by the frame repeats the check at each resize and showing, and
 * remembers which children it hid itself.
 */
#include "mainwindow/FoldFrameRows.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace mainwindow {

namespace {

class FoldRows : public QObject {
public:
    static constexpr const char* kName = "foldRows";

    // The frame is the parent, so the filter is deleted with it and m_frame stays valid.
    explicit FoldRows(QWidget& frame) : QObject(&frame), m_frame(frame) {
        setObjectName(QString::fromLatin1(kName));
        frame.installEventFilter(this);
        apply();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_frame &&
            (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
            apply();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void apply() {
        // Drops entries whose widget has been deleted since.
        std::erase_if(m_hidden, [](const QPointer<QWidget>& w) { return w.isNull(); });
        for (QWidget* child : m_frame.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // The bottom of a QRect is its last row: a child at 80 with height 20 ends at 99 and
            // fits a height of 100.
            const bool fits = child->geometry().bottom() < m_frame.height();
            const auto hiddenHere = std::find(m_hidden.begin(), m_hidden.end(), child);
            // isHidden tells an explicit hide even while the frame itself is not showing, when
            // isVisible would be false for every child. A child already hidden by others is not
            // recorded, so it is not brought back later.
            if (!fits && !child->isHidden()) {
                child->setVisible(false);
                m_hidden.emplace_back(child);
            } else if (fits && hiddenHere != m_hidden.end()) {
                m_hidden.erase(hiddenHere);
                child->setVisible(true);
            }
        }
    }

    QWidget& m_frame;
    std::vector<QPointer<QWidget>> m_hidden;
};

}  // namespace

void showOnlyRowsInsideFold(QWidget& frame) {
    // The object name marks a frame that already has its filter, so a repeated call adds no second
    // one.
    if (!frame.findChild<QObject*>(QString::fromLatin1(FoldRows::kName),
                                   Qt::FindDirectChildrenOnly)) {
        new FoldRows(frame);
    }
}

}  // namespace mainwindow
