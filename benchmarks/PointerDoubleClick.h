#pragma once

// A clinician's double click on a row of a shown list, as the window system reports it: the
// server's pointer moved onto the row, then two presses and releases close enough for Qt to take
// the second for a double click. Qt's own handling runs as for a hand on the mouse: the grid's
// pointer handlers, its double click, and the enter and leave events and pointer queries that
// hiding and showing pages under the pointer cost. The first click comes apart from the second,
// so that a case can time what the second starts.
#include <QtTest/qtestmouse.h>

#include <QApplication>
#include <QCursor>
#include <QPoint>
#include <QPointF>
#include <QTableView>
#include <QWidget>
#include <QWindow>

#include "ShownWindow.h"

namespace benchsupport {

class PointerDoubleClick {
public:
    // Moves the server's pointer onto the middle of `column` of `row`, lets the window take the
    // move and gives the first press and release, after a pause longer than a double click's;
    // false, with no press, when the screen shows no part of the grid there.
    bool firstClickOn(QTableView& grid, int row, int column) {
        QWidget* view = grid.viewport();
        const QPoint inView(grid.columnViewportPosition(column) + grid.columnWidth(column) / 2,
                            grid.rowViewportPosition(row) + grid.rowHeight(row) / 2);
        const QPoint global = view->mapToGlobal(inView);
        if (QApplication::widgetAt(global) != view || grid.window()->windowHandle() == nullptr) {
            return false;
        }
        m_window = grid.window()->windowHandle();
        m_global = global;
        m_local = m_window->mapFromGlobal(global);
        QCursor::setPos(global);
        paintAndSync();
        if (QCursor::pos() != global) {
            return false;
        }
        m_timestamp += kApart;
        press();
        paintAndSync();
        return true;
    }
    // The second press and release, which Qt takes for a double click.
    void secondClick() {
        m_timestamp += 1;
        press();
    }

private:
    // Far longer than any double-click interval: a click after it begins a new pair.
    static constexpr int kApart = 10000;

    void press() {
        qt_handleMouseEvent(m_window, m_local, m_global, Qt::LeftButton, Qt::LeftButton,
                            QEvent::MouseButtonPress, Qt::NoModifier, m_timestamp);
        m_timestamp += 1;
        qt_handleMouseEvent(m_window, m_local, m_global, Qt::NoButton, Qt::LeftButton,
                            QEvent::MouseButtonRelease, Qt::NoModifier, m_timestamp);
    }

    QWindow* m_window = nullptr;
    QPointF m_local;
    QPointF m_global;
    int m_timestamp = 0;
};

}  // namespace benchsupport
