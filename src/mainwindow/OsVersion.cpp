#include "mainwindow/OsVersion.h"

#include <QRegularExpression>
#include <QSysInfo>

namespace mainwindow {

double osVersion(const QString& kernelType, const QString& kernelVersion) {
    if (kernelType != QStringLiteral("winnt") && kernelType != QStringLiteral("linux")) {
        return 0;
    }
    static const QRegularExpression majorMinor(QStringLiteral("^(\\d+)(\\.\\d+)?"));
    const QRegularExpressionMatch match = majorMinor.match(kernelVersion);
    return match.hasMatch() ? match.captured(0).toDouble() : 0;
}

double currentOsVersion() {
    return osVersion(QSysInfo::kernelType(), QSysInfo::kernelVersion());
}

}  // namespace mainwindow
