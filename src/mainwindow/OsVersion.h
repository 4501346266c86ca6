#pragma once

#include <QString>

// The operating system's version number as the main window keeps it. Windows gives its own
// version (10.0, 6.1); Linux, the system this program is built for besides, gives its kernel's
// major and minor version (6.1 on Debian 12), which like every Windows since 2000 is 4 or more.
namespace mainwindow {

// From the kernel type and version the system reports (QSysInfo::kernelType and
// kernelVersion); 0 for an unrecognised platform or a version that does not read as a number.
double osVersion(const QString& kernelType, const QString& kernelVersion);

// The version of the system the program runs on.
double currentOsVersion();

// The platform family as the reports record it: 2 for the systems whose version osVersion
// reads (the Windows NT line, and Linux in its place), 0 for any other.
int osPlatformCode(const QString& kernelType);
int currentOsPlatformCode();

}  // namespace mainwindow
