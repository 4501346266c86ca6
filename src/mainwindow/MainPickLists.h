#pragma once

#include <QDate>
#include <QStringList>

// The fixed pick lists the main window fills once when it loads.
namespace mainwindow {

// " 2000" .. " <year of today>": a blank before each year.
QStringList searchYears(const QDate& today);
// "01" .. "12".
QStringList searchMonths();
// "00:00:00" .. "23:30:00" a minute apart.
QStringList startTimes();
// Today and the 29 days before it, "yyyy/mm/dd", newest first.
QStringList testDates(const QDate& today);
// "00分00秒" .. "29分59秒" a second apart.
QStringList lapTimes();
// "0" .. "last".
QStringList counts(int last);
// The fields of the history search in the order whose position the search reads; the last three
// choose a kind of file. The patient header reset refills the list with them too.
QStringList historySearchFields();

}  // namespace mainwindow
