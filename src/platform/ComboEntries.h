#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace platform {

// The entries of a combo box with a long list: a text per row, with further roles only on the
// rows that are given them. It answers as the combo's own item model does (the edit role is the
// display role, the flags are the item's stored flags or selectable, enabled, editable, draggable
// and droppable), without an item object per row, so thousands of entries are added at once.
class ComboEntries : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ComboEntries(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    // Appends the texts, as many as maxRows leaves room for, in one insertion.
    void appendTexts(const QStringList& texts, int maxRows);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QMap<int, QVariant> itemData(const QModelIndex& index) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    // The first row showing `text`, as an exact search of the display role finds it, or -1;
    // nothing when a row holding no text comes first, whose value only that search compares.
    std::optional<int> rowOfText(const QString& text) const;

private:
    bool holds(const QModelIndex& index) const;

    QList<QVariant> m_display;
    QList<QMap<int, QVariant>> m_roles;
    // Every row holds a text that is not empty: emptying a box then needs no scan of its list.
    bool m_noEmptyText = true;
};

}  // namespace platform
