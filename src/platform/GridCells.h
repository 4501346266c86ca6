#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// The cells behind the platform grid: texts, own colours and column alignments, with the
// colours a cell without its own shows worked out when it is drawn. While held, changes raise
// no signal each; the release tells the view once that everything may have changed.
class GridCells : public QAbstractTableModel {
public:
    // The colours of cells without their own, BGR numbers.
    struct Look {
        std::uint32_t back = 0;
        std::uint32_t fore = 0;
        std::uint32_t alternate = 0;
        std::uint32_t fixedBack = 0;
        std::uint32_t fixedFore = 0;
        int fixedRows = 1;
        int fixedCols = 1;
    };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void setRows(int rows);
    void setCols(int cols);

    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);
    std::uint32_t backAt(int row, int col) const;
    void setBack(int row, int col, std::uint32_t colour);
    std::uint32_t foreAt(int row, int col) const;
    void setFore(int row, int col, std::uint32_t colour);
    // A column without an alignment of its own shows its texts left.
    void setAlignment(int col, Qt::Alignment alignment);
    // Texts, own colours and alignments emptied; rows and columns stay.
    void clear();

    const Look& look() const { return m_look; }
    void setLook(const Look& look);

    // Reorders the rows from first on, each with its cells, by the texts of column col; rows
    // that compare equal keep their order. Returns, for each row from first, the row it came from.
    std::vector<int> sortRows(int first, int col,
                              const std::function<bool(const QString&, const QString&)>& less);

    void hold(bool on);

private:
    struct Cell {
        QString text;
        std::uint32_t back = 0;
        std::uint32_t fore = 0;
        bool ownBack = false;
        bool ownFore = false;
    };
    using Row = std::vector<Cell>;

    const Cell* cell(int row, int col) const;
    Cell* cell(int row, int col);
    bool isFixed(int row, int col) const;
    void changed(int row, int col, int role);
    void changedAll();

    std::vector<Row> m_rows;
    int m_cols = 0;
    std::vector<Qt::Alignment> m_alignments;
    Look m_look;
    bool m_held = false;
    bool m_changedWhileHeld = false;
};

}  // namespace platform
