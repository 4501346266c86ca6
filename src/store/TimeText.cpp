#include "store/TimeText.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>
#include <algorithm>

#include "platform/Dora.h"

namespace store {

QString formatTimeText(const QString& text) {
    // A text already in the form, or one without a colon, comes back as it is without parsing:
    // the lists pass two times of every stored test through here.
    if (!text.contains(u':')) {
        return text;
    }
    const auto number = [&text](int i) {
        const auto digit = [&text](int k) { return text[k] >= u'0' && text[k] <= u'9'; };
        return digit(i) && digit(i + 1)
                   ? (text[i].unicode() - u'0') * 10 + (text[i + 1].unicode() - u'0')
                   : -1;
    };
    if (text.size() == 8 && text[2] == u':' && text[5] == u':') {
        const int h = number(0);
        const int m = number(3);
        const int s = number(6);
        if (h >= 0 && h <= 23 && m >= 0 && m <= 59 && s >= 0 && s <= 59) {
            return text;
        }
    }
    // One expression per thread: the lists read their records on several.
    static thread_local const QRegularExpression form(
        QStringLiteral(R"(^ *([0-9]{1,2}):([0-9]{1,2})(?::([0-9]{1,2}))? *$)"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch()) {
        return text;
    }
    const QTime time(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return time.isValid() ? time.toString(QStringLiteral("HH:mm:ss")) : text;
}

QString formatDateText(const QString& text) {
    // A text already in the form comes back unchanged, valid date or not, so it needs no
    // parsing: the lists pass every stored date through here.
    const auto digit = [&text](int i) { return text[i] >= u'0' && text[i] <= u'9'; };
    if (text.size() == 10 && text[4] == u'/' && text[7] == u'/' && digit(0) && digit(1) &&
        digit(2) && digit(3) && digit(5) && digit(6) && digit(8) && digit(9)) {
        return text;
    }
    static const QRegularExpression form(
        QStringLiteral(R"(^ *([0-9]{4})([/-])([0-9]{1,2})\2([0-9]{1,2}) *$)"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch()) {
        return text;
    }
    const QDate date(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
    return date.isValid() ? date.toString(QStringLiteral("yyyy/MM/dd")) : text;
}

QString clockTimeText(int seconds) {
    return platform::dora::Num2Time(seconds % 86400);
}

namespace {

QString trimWhere(const QString& text, bool (*blank)(QChar)) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && blank(text[first])) {
        ++first;
    }
    while (last > first && blank(text[last - 1])) {
        --last;
    }
    return text.mid(first, last - first);
}

}  // namespace

QString trimBlanks(const QString& text) {
    return trimWhere(text, [](QChar c) { return c == u' '; });
}

bool isBlankText(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == u' '; });
}

QString trimWideBlanks(const QString& text) {
    return trimWhere(text, [](QChar c) { return c == u' ' || c == QChar(0x3000); });
}

}  // namespace store
