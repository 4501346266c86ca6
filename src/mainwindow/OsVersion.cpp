/*
 * Reads the kernel type and version text that QSysInfo reports into a version number and a
 * platform code; the platform is checked first, so the version text of an unlisted kernel is never
 * parsed.
 */
#include "mainwindow/OsVersion.h"

#include <QRegularExpression>
#include <QSysInfo>

namespace mainwindow {

int osPlatformCode(const QString& kernelType) {
    return kernelType == QStringLiteral("winnt") || kernelType == QStringLiteral("linux") ? 2 : 0;
}

double osVersion(const QString& kernelType, const QString& kernelVersion) {
    if (osPlatformCode(kernelType) == 0) {
        return 0;
    }
    // Matching stops after the minor number, so "6.1.0-13" gives 6.1 and "10" gives 10.
    static const QRegularExpression majorMinor(QStringLiteral("^(\\d+)(\\.\\d+)?"));
    const QRegularExpressionMatch match = majorMinor.match(kernelVersion);
    return match.hasMatch() ? match.captured(0).toDouble() : 0;
}

double currentOsVersion() {
    return osVersion(QSysInfo::kernelType(), QSysInfo::kernelVersion());
}

int currentOsPlatformCode() {
    return osPlatformCode(QSysInfo::kernelType());
}

}  // namespace mainwindow
