/*
 * Builds and takes apart the names that link a stored test's record and sample files. testBaseName
 * passes the patient name through the record's encoding, then through safeFileName, and appends
 * the key; the path functions only add folder and extension.
 */
#include "store/TestFileNames.h"

#include <cmath>

#include "store/Cp932.h"

namespace store {

QString fileKeyText(const QDateTime& when) {
    return when.toString(QStringLiteral("yyyyMMddHHmmss"));
}

double fileKeyNumber(const QString& keyText) {
    bool ok = false;
    const double key = keyText.trimmed().toDouble(&ok);
    return ok ? key : 0.0;
}

QString fileKeyDigits(double key) {
    // Whole doubles below 1e15 are exact, so a 14-digit key prints without an exponent or lost
    // digits; infinities and NaN take the other branch.
    if (std::isfinite(key) && std::abs(key) < 1e15 && key == std::trunc(key)) {
        return QString::number(key, 'f', 0);
    }
    return QString::number(key, 'g', 15);
}

QString safeFileName(const QString& patientName) {
    QString safe;
    safe.reserve(patientName.size());
    for (const QChar c : patientName) {
        const bool separator = c == u'/' || c == u'\\';
        const bool control = c.unicode() < 0x20 || c.unicode() == 0x7F;
        safe += (separator || control) ? QChar(u'_') : c;
    }
    // Pairs are replaced from the left, so "..." becomes "__." and a single inner dot stays.
    safe.replace(QStringLiteral(".."), QStringLiteral("__"));
    if (safe.startsWith(u'.')) {
        safe[0] = u'_';
    }
    return safe;
}

QString recordedPatientName(const QString& patientName) {
    constexpr int kNameBytes = 24;
    // Fitting the length is not enough: the round trip also catches characters the code page
    // replaces.
    if (cp932::byteLength(patientName) <= kNameBytes &&
        cp932::decode(cp932::encode(patientName)) == patientName) {
        return patientName;
    }
    return cp932::fromFixed(cp932::toFixed(patientName, kNameBytes));
}

QString testBaseName(const QString& patientName, const QString& keyText) {
    return safeFileName(recordedPatientName(patientName)) + u'-' + keyText;
}

BaseNameParts splitBaseName(const QString& baseName) {
    // The key has no "-", so "A-B-20240102030405" splits into "A-B" and "20240102030405".
    const qsizetype dash = baseName.lastIndexOf(u'-');
    if (dash < 0) {
        return {baseName, QString()};
    }
    return {baseName.left(dash), baseName.mid(dash + 1)};
}

QString recordFilePath(const QString& folder, const QString& baseName) {
    return folder + baseName + QStringLiteral(".KPF");
}

QString sampleFilePath(const QString& folder, const QString& baseName) {
    return folder + baseName + QStringLiteral(".KDF");
}

}  // namespace store
