// libFuzzer target of the pick lists inside record 1 of System_data.FIL: their entries read from
// the record and the editor's changes to one list, which leave every other byte as it was.
#include "FuzzTarget.h"
#include "settings/PickListFile.h"
#include "settings/PickListRules.h"
#include "store/Cp932.h"
#include "store/ParamRecord.h"

namespace pl = settings::picklist;

namespace {

// Every byte but those of list's elements 1 to its capacity is as in before.
bool onlyListChanged(const QByteArray& before, const QByteArray& after, int list) {
    const int from = pl::fieldOffset(list) + pl::elementWidth(list);
    const int to = pl::fieldOffset(list) + (pl::capacity(list) + 1) * pl::elementWidth(list);
    return after.size() == before.size() && after.left(from) == before.left(from) &&
           after.mid(to) == before.mid(to);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const int list = data[0] % pl::kListCount;
    const QByteArray input = fuzzBytes(data + 1, size - 1);
    // The editor works on the record as the file reads.
    const QByteArray record = store::encodeParamRecord(store::decodeParamRecord(input));
    const QStringList entries = pl::elements(record, list);
    fuzzRequire(entries.size() == pl::capacity(list));

    // A text of the file's own bytes, as typed into the entry box.
    const QString text = store::cp932::decode(input.right(24)).trimmed();
    QByteArray added = record;
    if (pl::addEntry(added, list, text)) {
        fuzzRequire(onlyListChanged(record, added, list));
    } else {
        fuzzRequire(added == record && !entries.contains(QString()));
    }
    QByteArray deleted = record;
    pl::deleteEntry(deleted, list, entries.value(int(input.size()) % entries.size()));
    fuzzRequire(onlyListChanged(record, deleted, list));
    QByteArray stored = record;
    pl::storeRows(stored, list, entries);
    fuzzRequire(onlyListChanged(record, stored, list));
    // Entries read back and stored again change nothing more.
    QByteArray again = stored;
    pl::storeRows(again, list, pl::elements(stored, list));
    fuzzRequire(again == stored);
    return 0;
}

std::vector<QByteArray> fuzzSeeds() {
    // Records whose lists the editor filled, each behind the list it edits.
    store::Param_Record p;
    p.Department_Names[1] = QStringLiteral("呼吸器内科");
    p.Department_Names[2] = QStringLiteral("リハビリ科");
    QByteArray record = store::encodeParamRecord(p);
    pl::storeRows(record, 4, {QStringLiteral("休憩あり"), QStringLiteral("酸素 2L")});
    pl::addEntry(record, 5,
                 pl::withStartTime(QStringLiteral("その調子です"), QStringLiteral("01分00秒")));
    return {QByteArray(1, '\0') + record, QByteArray(1, '\4') + record,
            QByteArray(1, '\5') + record.left(9000)};
}
