/*
 * Builds a caption from a row and a name, and swaps one of the two by taking an existing caption
 * apart with a regular expression and building it anew from the part kept.
 */
#include "common/ListFileCaption.h"

#include <QRegularExpression>

namespace mainwindow {

namespace {

const QString kHead = QStringLiteral("〔  番号_");
const QString kBetween = QStringLiteral("   ");
const QString kTail = QStringLiteral("  〕");

struct Parts {
    bool ok = false;
    int row = 0;
    QString name;
};

Parts parts(const QString& caption) {
    // The pattern spells out the head, gap and tail constants again, so they must change together.
    // The greedy name group runs to the final tail, so a name may hold spaces, brackets or line
    // breaks.
    static const QRegularExpression shape(QStringLiteral("^〔  番号_(\\d+)   (.*)  〕$"),
                                          QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = shape.match(caption);
    if (!m.hasMatch()) {
        return {};
    }
    return {true, m.captured(1).toInt(), m.captured(2)};
}

}  // namespace

QString listFileCaption(int row, const QString& patientName) {
    return kHead + QString::number(row) + kBetween + patientName + kTail;
}

QString listFileCaptionWithRow(const QString& caption, int row) {
    const Parts p = parts(caption);
    return p.ok ? listFileCaption(row, p.name) : caption;
}

QString listFileCaptionWithName(const QString& caption, const QString& patientName) {
    const Parts p = parts(caption);
    return p.ok ? listFileCaption(p.row, patientName) : caption;
}

}  // namespace mainwindow
