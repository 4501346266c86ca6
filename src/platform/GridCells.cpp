/*
 * Holds a table of cells row by row and answers a Qt view's questions about text, alignment and
 * colours from it. Setters change the stored cell and then report through changed() or
 * changedAll(), which either emit the model's signals or, while the grid is held, only note that
 * something changed. Colours are resolved on request: a cell's own colour wins, then the fixed or
 * ordinary colours of the current look. Each row has m_cols cells and m_alignments has m_cols
 * entries, which the unchecked indexing here relies on.
 */
#include "platform/GridCells.h"

#include <QBrush>
#include <algorithm>

#include "platform/Colors.h"

namespace platform {

namespace {

constexpr Qt::Alignment kGeneral = Qt::AlignLeft | Qt::AlignVCenter;

}  // namespace

int GridCells::rowCount(const QModelIndex& parent) const {
    // The cells form a flat table, so an index that points at a cell has no rows beneath it.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int GridCells::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_cols;
}

QVariant GridCells::data(const QModelIndex& index, int role) const {
    // An index outside the table gives a null cell and so an empty answer; past this check the
    // column is also a valid place in m_alignments.
    const Cell* c = cell(index.row(), index.column());
    if (!c) {
        return {};
    }
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return c->text;
        case Qt::TextAlignmentRole:
            return int(m_alignments[std::size_t(index.column())]);
        case Qt::BackgroundRole:
            return QBrush(toQColor(backAt(index.row(), index.column())));
        case Qt::ForegroundRole:
            return QBrush(toQColor(foreAt(index.row(), index.column())));
        default:
            return {};
    }
}

// A fixed first row is shown by the horizontal header.
QVariant GridCells::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (section < 0 || section >= m_cols) {
        return {};
    }
    // Row 0 stays in the model as well. Without a fixed row the header text is an empty string,
    // where the base class would number the columns.
    const bool shown = m_look.fixedRows > 0 && !m_rows.empty();
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return shown ? m_rows.front()[std::size_t(section)].text : QString();
        case Qt::TextAlignmentRole:
            return int(m_alignments[std::size_t(section)]);
        case Qt::BackgroundRole:
            return shown ? QVariant(QBrush(toQColor(backAt(0, section)))) : QVariant();
        case Qt::ForegroundRole:
            return shown ? QVariant(QBrush(toQColor(foreAt(0, section)))) : QVariant();
        default:
            return {};
    }
}

Qt::ItemFlags GridCells::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void GridCells::setRows(int rows) {
    const int now = int(m_rows.size());
    if (rows > now) {
        // Qt needs the begin call before the rows change and the end call after. Growing from 3 to
        // 5 rows announces 3 to 4. These signals go out even while the grid is held.
        beginInsertRows(QModelIndex(), now, rows - 1);
        m_rows.resize(std::size_t(rows), Row(std::size_t(m_cols)));
        endInsertRows();
    } else if (rows < now) {
        beginRemoveRows(QModelIndex(), rows, now - 1);
        m_rows.resize(std::size_t(rows));
        endRemoveRows();
    }
}

void GridCells::setCols(int cols) {
    const int now = m_cols;
    if (cols > now) {
        beginInsertColumns(QModelIndex(), now, cols - 1);
    } else if (cols < now) {
        beginRemoveColumns(QModelIndex(), cols, now - 1);
    } else {
        return;
    }
    m_cols = cols;
    // Rows and alignments are resized together between the begin and end calls, so a view that
    // reads on the end signal finds every column in place.
    for (Row& r : m_rows) {
        r.resize(std::size_t(cols));
    }
    m_alignments.resize(std::size_t(cols), kGeneral);
    if (cols > now) {
        endInsertColumns();
    } else {
        endRemoveColumns();
    }
}

const GridCells::Cell* GridCells::cell(int row, int col) const {
    if (row < 0 || col < 0 || row >= int(m_rows.size()) || col >= m_cols) {
        return nullptr;
    }
    return &m_rows[std::size_t(row)][std::size_t(col)];
}

GridCells::Cell* GridCells::cell(int row, int col) {
    // The const overload does the bounds check; without as_const this call would pick itself and
    // recurse endlessly.
    return const_cast<Cell*>(std::as_const(*this).cell(row, col));
}

QString GridCells::text(int row, int col) const {
    const Cell* c = cell(row, col);
    return c ? c->text : QString();
}

void GridCells::setText(int row, int col, const QString& text) {
    if (Cell* c = cell(row, col)) {
        c->text = text;
        changed(row, col, Qt::DisplayRole);
    }
}

bool GridCells::isFixed(int row, int col) const {
    return row < m_look.fixedRows || col < m_look.fixedCols;
}

std::uint32_t GridCells::backAt(int row, int col) const {
    const Cell* c = cell(row, col);
    if (c && c->ownBack) {
        return c->back;
    }
    if (isFixed(row, col)) {
        return m_look.fixedBack;
    }
    // Bands count from the first row below the fixed ones: with one fixed row, row 1 has the plain
    // colour and row 2 the alternate. An alternate of 0 means no banding, so black cannot be a
    // band colour.
    const bool alternate = m_look.alternate != 0 && (row - m_look.fixedRows) % 2 == 1;
    return alternate ? m_look.alternate : m_look.back;
}

void GridCells::setBack(int row, int col, std::uint32_t colour) {
    if (Cell* c = cell(row, col)) {
        c->back = colour;
        // The flag, not the value, marks a colour as the cell's own, so 0 (black) can be set too.
        // Only clear() takes the flag back.
        c->ownBack = true;
        changed(row, col, Qt::BackgroundRole);
    }
}

std::uint32_t GridCells::foreAt(int row, int col) const {
    const Cell* c = cell(row, col);
    if (c && c->ownFore) {
        return c->fore;
    }
    return isFixed(row, col) ? m_look.fixedFore : m_look.fore;
}

void GridCells::setFore(int row, int col, std::uint32_t colour) {
    if (Cell* c = cell(row, col)) {
        c->fore = colour;
        c->ownFore = true;
        changed(row, col, Qt::ForegroundRole);
    }
}

void GridCells::setAlignment(int col, Qt::Alignment alignment) {
    if (col < 0 || col >= m_cols) {
        return;
    }
    m_alignments[std::size_t(col)] = alignment;
    if (m_held) {
        m_changedWhileHeld = true;
        return;
    }
    if (!m_rows.empty()) {
        emit dataChanged(index(0, col), index(int(m_rows.size()) - 1, col),
                         {Qt::TextAlignmentRole});
    }
    emit headerDataChanged(Qt::Horizontal, col, col);
}

void GridCells::clear() {
    for (Row& r : m_rows) {
        std::fill(r.begin(), r.end(), Cell());
    }
    std::fill(m_alignments.begin(), m_alignments.end(), kGeneral);
    changedAll();
}

void GridCells::setLook(const Look& look) {
    m_look = look;
    changedAll();
}

std::vector<int> GridCells::sortRows(
    int first, int col, const std::function<bool(const QString&, const QString&)>& less) {
    // Starts as the identity list. A negative first or a column outside the table returns it with
    // nothing moved; a first past the last row returns it empty.
    std::vector<int> from;
    for (int r = std::max(first, 0); r < int(m_rows.size()); ++r) {
        from.push_back(r);
    }
    if (first < 0 || first >= int(m_rows.size()) || col < 0 || col >= m_cols) {
        return from;
    }
    const auto c = std::size_t(col);
    // Only row numbers are sorted here, because the comparison reads texts at their old places.
    // With first 1 and texts b, a, c in rows 1 to 3, the list becomes 2, 1, 3: row 1 now comes
    // from row 2.
    std::stable_sort(from.begin(), from.end(), [&](int a, int b) {
        return less(m_rows[std::size_t(a)][c].text, m_rows[std::size_t(b)][c].text);
    });
    std::vector<Row> sorted;
    sorted.reserve(from.size());
    for (int r : from) {
        sorted.push_back(std::move(m_rows[std::size_t(r)]));
    }
    // The rows go through a second vector, as moving them directly within m_rows would overwrite
    // rows not yet taken.
    std::move(sorted.begin(), sorted.end(), m_rows.begin() + first);
    changedAll();
    return from;
}

void GridCells::changed(int row, int col, int role) {
    if (m_held) {
        m_changedWhileHeld = true;
        return;
    }
    const QModelIndex at = index(row, col);
    emit dataChanged(at, at, {role});
    // The horizontal header may be showing row 0, so it has to be told as well.
    if (row == 0) {
        emit headerDataChanged(Qt::Horizontal, col, col);
    }
}

void GridCells::changedAll() {
    if (m_held) {
        m_changedWhileHeld = true;
        return;
    }
    if (!m_rows.empty() && m_cols > 0) {
        // No roles are named, which tells the view that all of them may have changed; this also
        // covers alignments set during a hold.
        emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, m_cols - 1));
    }
    if (m_cols > 0) {
        emit headerDataChanged(Qt::Horizontal, 0, m_cols - 1);
    }
}

void GridCells::hold(bool on) {
    // The flag drops before changedAll() runs, or that call would only note the change again.
    // Holds do not nest: the first release ends them.
    m_held = on;
    if (!on && m_changedWhileHeld) {
        m_changedWhileHeld = false;
        changedAll();
    }
}

}  // namespace platform
