/*
 * Holds a combo's rows in two parallel lists, one of display values and one of maps for the other
 * roles, and changes both inside each insertion or removal so that a row number fits either. Reads
 * and writes pass the same index check and the same folding of the edit role into the display
 * role. A flag kept by the writers lets the text search answer at once for an empty text. That
 * search scans the values directly and says when it cannot decide.
 */
#include "platform/ComboEntries.h"

#include <algorithm>

namespace platform {

namespace {

// The item model keeps its flags in this role.
constexpr int kFlagsRole = Qt::UserRole - 1;
constexpr Qt::ItemFlags kItemFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable |
                                     Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;

// The edit role has no storage of its own: a value written under it is read back under the display
// role.
int storedRole(int role) {
    return role == Qt::EditRole ? Qt::DisplayRole : role;
}

}  // namespace

// The room is what maxRows leaves above the rows already there: with 5 rows, maxRows 8 and 10
// texts, count is min(10, 3) = 3 and rows 5 to 7 are added; the other texts are dropped.
void ComboEntries::appendTexts(const QStringList& texts, int maxRows) {
    const int first = static_cast<int>(m_display.size());
    const int count = std::min(static_cast<int>(texts.size()), maxRows - first);
    // Also negative when the list already exceeds maxRows; an insertion must not be announced with
    // its last row before its first.
    if (count <= 0) {
        return;
    }
    beginInsertRows(QModelIndex(), first, first + count - 1);
    m_display.reserve(first + count);
    for (int i = 0; i < count; ++i) {
        const QString& text = texts.at(i);
        m_noEmptyText = m_noEmptyText && !text.isEmpty();
        m_display.append(QVariant(text));
    }
    // New rows get empty maps. Both lists must have their new length before endInsertRows, when
    // views start to read the rows.
    m_roles.resize(first + count);
    endInsertRows();
}

// -1 says that no row matches, an empty optional that the scan cannot tell. With rows "A", 5, "B",
// the text "A" gives 0, but "B" gives nothing, since the number comes first.
std::optional<int> ComboEntries::rowOfText(const QString& text) const {
    // Holds for a list without rows too, where the flag is still true or the scan below finds
    // nothing.
    if (text.isEmpty() && m_noEmptyText) {
        return -1;
    }
    for (qsizetype row = 0; row < m_display.size(); ++row) {
        const QVariant& value = m_display.at(row);
        if (value.metaType().id() != QMetaType::QString) {
            return std::nullopt;
        }
        // The type check above makes this cast valid; the text is compared in place, without a
        // copy, and by case.
        if (*static_cast<const QString*>(value.constData()) == text) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

// Checking the row against m_display is enough for m_roles as well, because the two have equal
// length.
bool ComboEntries::holds(const QModelIndex& index) const {
    return index.isValid() && index.model() == this && index.column() == 0 &&
           index.row() < m_display.size();
}

// The list is flat: a row, passed as parent, has no children.
int ComboEntries::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_display.size());
}

QVariant ComboEntries::data(const QModelIndex& index, int role) const {
    if (!holds(index)) {
        return {};
    }
    const int stored = storedRole(role);
    return stored == Qt::DisplayRole ? m_display.at(index.row())
                                     : m_roles.at(index.row()).value(stored);
}

// As the item model: an equal value of the same type changes nothing, an invalid one takes the
// role away, and every other setting is reported for the display and edit roles together.
bool ComboEntries::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!holds(index)) {
        return false;
    }
    const int stored = storedRole(role);
    const int row = index.row();
    // Stays null when the row holds nothing under the role. Taking away a role that is not there
    // therefore passes the equality check and is still reported as a change.
    QVariant* held = nullptr;
    if (stored == Qt::DisplayRole) {
        held = m_display[row].isValid() ? &m_display[row] : nullptr;
    } else if (auto found = m_roles[row].find(stored); found != m_roles[row].end()) {
        held = &found.value();
    }
    // The types are compared as well because QVariant finds numbers of different types equal: an
    // int 1 replaced by a double 1.0 is a change.
    if (held != nullptr && value.isValid() && held->userType() == value.userType() &&
        *held == value) {
        return true;
    }
    if (stored == Qt::DisplayRole) {
        // The flag can only fall here. Replacing the last empty text by "A" leaves it false, which
        // costs a scan but never gives a wrong answer. The type test must come before the cast, as
        // an invalid value holds no QString.
        m_noEmptyText = m_noEmptyText && value.metaType().id() == QMetaType::QString &&
                        !static_cast<const QString*>(value.constData())->isEmpty();
        m_display[row] = value;
    } else if (value.isValid()) {
        m_roles[row].insert(stored, value);
    } else {
        m_roles[row].remove(stored);
    }
    const QList<int> roles =
        stored == Qt::DisplayRole ? QList<int>{Qt::DisplayRole, Qt::EditRole} : QList<int>{stored};
    emit dataChanged(index, index, roles);
    return true;
}

// The result starts as a copy of the row's map, which never holds the display or edit role, so the
// two inserts overwrite nothing.
QMap<int, QVariant> ComboEntries::itemData(const QModelIndex& index) const {
    if (!holds(index)) {
        return {};
    }
    QMap<int, QVariant> result = m_roles.at(index.row());
    if (const QVariant& display = m_display.at(index.row()); display.isValid()) {
        result.insert(Qt::DisplayRole, display);
        result.insert(Qt::EditRole, display);
    }
    return result;
}

// Flags are stored through setData like another role. An index outside the model gives an invalid
// value and so the default flags.
Qt::ItemFlags ComboEntries::flags(const QModelIndex& index) const {
    const QVariant stored = data(index, kFlagsRole);
    return stored.isValid() ? Qt::ItemFlags(stored.toInt()) : kItemFlags;
}

// A row equal to the size is allowed and appends.
bool ComboEntries::insertRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || count < 1 || row < 0 || row > m_display.size()) {
        return false;
    }
    beginInsertRows(parent, row, row + count - 1);
    // The new rows hold invalid values, not texts, until setData fills them, so the empty-text
    // shortcut no longer holds.
    m_noEmptyText = false;
    m_display.insert(row, count, QVariant());
    m_roles.insert(row, count, QMap<int, QVariant>());
    endInsertRows();
    return true;
}

// The range must lie wholly inside the list: of 10 rows, removing 3 from row 8 is refused, as 8 +
// 3 > 10. m_noEmptyText needs no change, since removing rows cannot bring in an empty text.
bool ComboEntries::removeRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || count < 1 || row < 0 || row + count > m_display.size()) {
        return false;
    }
    beginRemoveRows(parent, row, row + count - 1);
    m_display.remove(row, count);
    m_roles.remove(row, count);
    endRemoveRows();
    return true;
}

}  // namespace platform
