#include "settings/PickListFile.h"

#include "settings/PickListRules.h"
#include "store/Cp932.h"
#include "store/ParamRecord.h"

namespace settings::picklist {

namespace {

int elementStart(int list, int n) {
    return fieldOffset(list) + n * elementWidth(list);
}

// Elements 1 to count of list stored back cleaned.
void storeCleaned(QByteArray& record, int list, const QStringList& texts, int count) {
    for (int n = 1; n <= count; ++n) {
        setElement(record, list, n, texts.at(n - 1));
    }
}

}  // namespace

QStringList elements(const QByteArray& record, int list) {
    QStringList texts;
    const int width = elementWidth(list);
    for (int n = 1; n <= capacity(list); ++n) {
        texts << store::cp932::fromFixed(record.mid(elementStart(list, n), width));
    }
    return texts;
}

void setElement(QByteArray& record, int list, int n, const QString& text) {
    if (n < 1 || n > capacity(list)) {
        return;
    }
    const int width = elementWidth(list);
    record.replace(elementStart(list, n), width, store::cp932::toFixed(text, width));
}

bool addEntry(QByteArray& record, int list, const QString& text) {
    const QStringList texts = elements(record, list);
    const qsizetype free = texts.indexOf(QString());
    if (free < 0) {
        return false;
    }
    storeCleaned(record, list, texts, int(free));
    setElement(record, list, int(free) + 1, text);
    return true;
}

void deleteEntry(QByteArray& record, int list, const QString& text) {
    QStringList texts = elements(record, list);
    const qsizetype found = texts.indexOf(text);
    if (found >= 0) {
        // The entries behind it close up, up to the first empty one.
        qsizetype end = found + 1;
        while (end < texts.size() && !texts.at(end).isEmpty()) {
            ++end;
        }
        texts.removeAt(found);
        texts.insert(end - 1, QString());
    }
    storeCleaned(record, list, texts, int(texts.size()));
}

void storeRows(QByteArray& record, int list, const QStringList& rows) {
    for (int n = 1; n <= rows.size() && n <= capacity(list); ++n) {
        if (rows.at(n - 1).isEmpty()) {
            return;
        }
        setElement(record, list, n, rows.at(n - 1));
    }
}

}  // namespace settings::picklist
