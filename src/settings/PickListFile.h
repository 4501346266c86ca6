#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The pick lists inside the bytes of record 1 of the parameter file. The editor changes the
// elements of one list and leaves every other byte of the record as the file holds it.
namespace settings::picklist {

// Elements 1 to the capacity of list, each cut at its first zero byte and trimmed; entry n is
// item n - 1.
QStringList elements(const QByteArray& record, int list);
// Element n (1 to the capacity) of list := text, blank-padded or cut to the element's width.
// A position outside the list is not written.
void setElement(QByteArray& record, int list, int n, const QString& text);

// Stores text in the first empty element of list, storing the entries before it back cleaned
// (cut at a zero byte, trimmed). False, with record unchanged, when the list is full.
bool addEntry(QByteArray& record, int list, const QString& text);
// Cleans every element of list, empties the first whose text equals text and closes the gap.
void deleteEntry(QByteArray& record, int list, const QString& text);
// Stores rows into elements 1 on, up to the first empty row and the list's capacity.
void storeRows(QByteArray& record, int list, const QStringList& rows);

}  // namespace settings::picklist
