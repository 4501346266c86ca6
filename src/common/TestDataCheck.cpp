/*
 * Compares what the test-data fields hold now with what was saved, and builds the texts and
 * derived values shown beside them. A ChangeScan gathers the differences over successive text and
 * number calls, and scanBorg adds those of the per-minute ratings to the same object, so the order
 * of the calls decides which label changeQuestion finally names. Parse failures come back
 * separately, through a return value or an ok flag.
 */
#include "common/TestDataCheck.h"

#include "common/FieldNumbers.h"

namespace mainwindow {

QString normalisedCopy(const QString& copy) {
    const qsizetype nul = copy.indexOf(QChar(u'\0'));
    return trimBlanks(nul < 0 ? copy : copy.left(nul));
}

// The copy is rewritten even when counts is false, so a later reader sees it normalised either
// way.
void ChangeScan::text(const QString& label, const QString& fieldText, QString& copy, bool counts) {
    copy = normalisedCopy(copy);
    if (counts && copy != trimBlanks(fieldText)) {
        mark(label);
    }
}

void ChangeScan::number(const QString& label, int value, int saved) {
    if (value != saved) {
        mark(label);
    }
}

void ChangeScan::mark(const QString& label) {
    m_changed = true;
    m_label = label;
}

bool BorgSlots::inUse(int slot) const {
    return (slot >= 0 && slot <= preRest) || (slot >= 25 && slot <= 24 + walk) ||
           (slot >= 50 && slot <= 49 + postRest);
}

// Needs a slot that inUse accepts: whatever fits neither of the first two ranges is named as
// recovery. Slot 26 gives minute 2 of the walk, slot 50 minute 1 of the recovery.
QString BorgSlots::minuteName(int slot) const {
    if (slot >= 0 && slot <= preRest) {
        return QStringLiteral("歩行前安静 %1分目").arg(slot + 1);
    }
    if (slot >= 25 && slot <= 24 + walk) {
        return QStringLiteral("歩行テスト %1分目").arg(slot - 24);
    }
    return QStringLiteral("歩行後安静 %1分目").arg(slot - 49);
}

bool scanBorg(ChangeScan& scan, const QString& prefix, std::array<QString, kBorgSlots>& boxes,
              const std::array<double, kBorgSlots>& values, const BorgSlots& protocol,
              QString& unreadable) {
    for (int i = 0; i < kBorgSlots; ++i) {
        // A minute without a rating stays empty: the record keeps it as 0, so it is no change.
        const bool unrated = trimBlanks(boxes[i]).isEmpty();
        if (protocol.inUse(i)) {
            bool ok = unrated;
            const double value = unrated ? 0.0 : trimBlanks(boxes[i]).toDouble(&ok);
            if (!ok) {
                unreadable = prefix + protocol.minuteName(i);
                return false;
            }
            if (value != values[i]) {
                scan.mark(prefix + protocol.minuteName(i));
            }
        } else if (boxes[i] == QLatin1String("0")) {
            boxes[i].clear();
        }
    }
    return true;
}

QString lapLabel(int lap) {
    QString digits = QString::number(lap);
    for (QChar& c : digits) {
        c = QChar(c.unicode() - u'0' + u'０');
    }
    return QStringLiteral("ラップタイム") + digits;
}

QString changeQuestion(const QString& label) {
    return QStringLiteral("患者情報 [ ") + label +
           QStringLiteral(" ] に変更があります、置き換えて保存しますか。");
}

QString borgNotNumberNotice(const QString& label) {
    return QStringLiteral("[ ") + label + QStringLiteral(" ] に 数値 を入力して下さい。");
}

namespace {

// Both texts non-empty and non-zero 16-bit numbers; ok false when one is no such number.
bool bothNonZero(const QString& a, const QString& b, bool& ok) {
    // A blank text is no error: ok stays true and the caller just gets an empty result.
    ok = true;
    if (trimBlanks(a).isEmpty() || trimBlanks(b).isEmpty()) {
        return false;
    }
    const std::optional<int> x = wholeNumber16(a);
    const std::optional<int> y = wholeNumber16(b);
    ok = x && y;
    return ok && *x != 0 && *y != 0;
}

}  // namespace

QString fev1Ratio(const QString& fvc, const QString& fev1, bool& ok) {
    if (!bothNonZero(fvc, fev1, ok)) {
        return {};
    }
    const double ratio = trimBlanks(fev1).toDouble() / trimBlanks(fvc).toDouble() * 100;
    // The cut comes before the rounding: 2 / 3 gives "66.6666666666667", cut to "66.66", shown as
    // "66.7".
    const QString cut = QString::number(ratio, 'g', 15).left(5);
    return QString::number(cut.toDouble(), 'f', 1);
}

QString smokingIndex(const QString& perDay, const QString& years, bool& ok) {
    if (!bothNonZero(perDay, years, ok)) {
        return {};
    }
    return QString::number(trimBlanks(perDay).toDouble() * trimBlanks(years).toDouble(), 'g', 15);
}

}  // namespace mainwindow
