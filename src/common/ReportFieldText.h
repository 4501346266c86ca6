#pragma once

#include <QDate>
#include <QString>

namespace reports {

// The value of a header caption "caption：value": at most n characters of the value after the
// first full-width colon (from the first character when there is none), trimmed. The blanks
// between colon and value do not count: how many there are depends on which window wrote last.
QString textAfterColon(const QString& caption, int n = 20);
// The n characters right after the full-width colon, blanks included, trimmed.
QString textRightAfterColon(const QString& caption, int n);

// A distance-table cell "number unit": the number without the blank and the unit; "___" when
// the unit letter stands first or is missing, or the caption is empty or holds an underscore
// (underscoreIsBlank false: only an empty caption is blank).
QString numberBeforeUnit(const QString& caption, QChar unit, bool underscoreIsBlank = true);

// The trimmed source, or the blank text when it is empty (or, with underscoreIsBlank, holds
// an underscore: the main window's mark for no value).
QString copyOrBlank(const QString& source, const QString& blank, bool underscoreIsBlank = false);

// A test date written yyyy年mm月dd日 or yyyy/mm/dd, printed yyyy年mm月dd日; other text unchanged.
QString reportDateText(const QString& text);

// A time written hh時mm分ss秒 or hh:mm:ss, printed hh時mm分ss秒; other text unchanged.
QString reportTimeText(const QString& text);

// The print date yyyy年mm月dd日, the same whatever the system's short date form.
QString printDateText(const QDate& date);

// A phase length shown "〔  m 分  〕": the minutes and " 分".
QString phaseLengthText(const QString& caption);

// The lap length figure out of the main window's "/   100 m": 100.
QString lapLengthFigure(const QString& caption);

// An average lap-time line followed by " / ", the lap length and "m".
QString lapTimeLine(const QString& line, const QString& lapLength);

}  // namespace reports
