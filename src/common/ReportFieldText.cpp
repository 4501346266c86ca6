/*
 * Cuts values out of window captions and rewrites dates and times for printed reports. The caption
 * functions work by character position, so they depend on the captions' layout of colon, blanks,
 * brackets and units. Dates and times are parsed strictly and, when no known form fits, handed
 * back as trimmed text.
 */
#include "common/ReportFieldText.h"

#include <QLocale>
#include <QTime>

namespace reports {

namespace {

const QString kFieldNoFigure = QStringLiteral("___");

QDate fieldDate(const QString& text) {
    for (const QString& form : {QStringLiteral("yyyy年MM月dd日"), QStringLiteral("yyyy/MM/dd")}) {
        if (const QDate d = QDate::fromString(text, form); d.isValid()) {
            return d;
        }
    }
    // A null date is invalid, which tells the caller to keep the original text.
    return {};
}

QTime fieldTime(const QString& text) {
    for (const QString& form : {QStringLiteral("hh時mm分ss秒"), QStringLiteral("hh:mm:ss")}) {
        if (const QTime t = QTime::fromString(text, form); t.isValid()) {
            return t;
        }
    }
    return {};
}

}  // namespace

QString textAfterColon(const QString& caption, int n) {
    // A missing colon gives -1, and adding 1 turns that into the start of the caption.
    int from = caption.indexOf(QChar(0xFF1A)) + 1;
    while (from < caption.size() && caption.at(from) == QLatin1Char(' ')) {
        ++from;
    }
    return caption.mid(from, n).trimmed();
}

QString textRightAfterColon(const QString& caption, int n) {
    // Leading blanks use up part of n here: with n = 4, a value of "  60 kg" gives "60", where
    // textAfterColon gives "60 k".
    return caption.mid(caption.indexOf(QChar(0xFF1A)) + 1, n).trimmed();
}

QString numberBeforeUnit(const QString& caption, QChar unit, bool underscoreIsBlank) {
    const QString t = caption.trimmed();
    if (t.isEmpty() || (underscoreIsBlank && t.contains(QLatin1Char('_')))) {
        return kFieldNoFigure;
    }
    const int p = t.indexOf(unit);
    if (p <= 0) {
        return kFieldNoFigure;
    }
    // Drops the character before the unit as well, so the caption must have one blank there: in
    // "450 m" the unit is at 4 and the first 3 characters are kept.
    return t.left(p - 1).trimmed();
}

QString copyOrBlank(const QString& source, const QString& blank, bool underscoreIsBlank) {
    const QString t = source.trimmed();
    if (t.isEmpty() || (underscoreIsBlank && t.contains(QLatin1Char('_')))) {
        return blank;
    }
    return t;
}

QString reportDateText(const QString& text) {
    const QString t = text.trimmed();
    const QDate d = fieldDate(t);
    // The C locale keeps the output independent of the system's regional settings.
    return d.isValid() ? QLocale::c().toString(d, QStringLiteral("yyyy年MM月dd日")) : t;
}

QString reportTimeText(const QString& text) {
    const QString t = text.trimmed();
    const QTime time = fieldTime(t);
    return time.isValid() ? time.toString(QStringLiteral("hh時mm分ss秒")) : t;
}

QString printDateText(const QDate& date) {
    return QLocale::c().toString(date, QStringLiteral("yyyy年MM月dd日"));
}

QString phaseLengthText(const QString& caption) {
    // Skips the opening bracket and takes six characters, so "〔  6 分  〕" becomes "6 分".
    return caption.trimmed().mid(1, 6).trimmed();
}

QString lapLengthFigure(const QString& caption) {
    // The trim after the slash must come before the cut to three characters, or the padding blanks
    // would use them up.
    return caption.trimmed().mid(1).trimmed().left(3).trimmed();
}

QString lapTimeLine(const QString& line, const QString& lapLength) {
    return line.trimmed() + QStringLiteral(" / ") + lapLength + QLatin1Char('m');
}

}  // namespace reports
