#include "settings/PickListRules.h"

#include <array>

#include "settings/ParamLoadRules.h"
#include "store/Cp932.h"

namespace settings::picklist {

namespace {

struct ListPlace {
    int capacity;
    int width;
    int offset;
};

// The department, physiotherapist, doctor and diagnosis names, the walk comments and the two
// prompt lists of the parameter record.
constexpr std::array<ListPlace, kListCount> kPlaces{{
    {30, 20, 12},
    {30, 20, 632},
    {30, 20, 1252},
    {30, 20, 1872},
    {20, 200, 4246},
    {20, 200, 8446},
    {10, 200, 15804},
}};

const QChar kStar(u'★');
// "mm分ss秒★"
constexpr int kPrefixLength = 7;

}  // namespace

int capacity(int list) {
    return kPlaces.at(std::size_t(list)).capacity;
}

int elementWidth(int list) {
    return kPlaces.at(std::size_t(list)).width;
}

int fieldOffset(int list) {
    return kPlaces.at(std::size_t(list)).offset;
}

bool hasStartTime(const QString& entry) {
    return entry.contains(kStar);
}

QString withStartTime(const QString& entry, const QString& time) {
    QString text = entry;
    if (hasStartTime(trimmed(text))) {
        text = trimmed(trimmed(text).mid(kPrefixLength));
    }
    return trimmed(time) + kStar + text;
}

QStringList moved(QStringList rows, int from, int to) {
    if (from < 0 || to < 0 || from >= rows.size() || to >= rows.size()) {
        return rows;
    }
    rows.move(from, to);
    return rows;
}

}  // namespace settings::picklist
