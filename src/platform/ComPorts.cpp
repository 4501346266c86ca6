/*
 * Builds the table of COM numbers from two sources, the mapping file and the serial ports Qt
 * reports. list() reads both and hands them to numberPorts(), which places the mapped entries
 * first and fits the remaining devices into the gaps; devicePath() searches that result. Devices
 * are compared by resolved path, so a link and its target count as one. No state is kept between
 * calls, so a detected port's number can shift when devices come or go, while a mapped number
 * stays.
 */
#include "platform/ComPorts.h"

#include <QFile>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QSet>
#include <algorithm>

#include "platform/ReadOpen.h"

namespace platform {

namespace {

const char kMapFileName[] = "ComPorts.ini";

// Symbolic links such as /dev/serial/by-id/... name the same device as their target.
QString sameDeviceKey(const QString& path) {
    // The canonical path is empty when nothing exists at the path, as for an unplugged device; the
    // path as written then serves as the key.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

// Device paths in natural order, so that ttyUSB2 comes before ttyUSB10.
bool naturalLess(const QString& a, const QString& b) {
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype endA = i;
            qsizetype endB = j;
            while (endA < a.size() && a[endA].isDigit()) {
                ++endA;
            }
            while (endB < b.size() && b[endB].isDigit()) {
                ++endB;
            }
            // Whole runs of digits compare as numbers: for ttyUSB2 and ttyUSB10 that is 2 against
            // 10, where single characters would put '1' before '2'.
            const qulonglong numberA = a.mid(i, endA - i).toULongLong();
            const qulonglong numberB = b.mid(j, endB - j).toULongLong();
            if (numberA != numberB) {
                return numberA < numberB;
            }
            i = endA;
            j = endB;
            continue;
        }
        if (a[i] != b[j]) {
            return a[i] < b[j];
        }
        ++i;
        ++j;
    }
    // One text has run out: the one with less left sorts first, and equal remainders make neither
    // less.
    return a.size() - i < b.size() - j;
}

QList<ComPortEntry> detectedPorts() {
    QList<ComPortEntry> ports;
    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : infos) {
        ports.append({0, info.systemLocation(), info.description(), false, info.manufacturer()});
    }
    return ports;
}

}  // namespace

QMap<int, QString> ComPorts::parseMapFile(const QByteArray& text) {
    QMap<int, QString> mapped;
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray& raw : lines) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
            line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        // The first '=' splits the line, so a device path may itself contain one.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0) {
            continue;
        }
        const QString key = line.left(equals).trimmed();
        const QString device = line.mid(equals + 1).trimmed();
        if (!key.startsWith(QLatin1String("COM"), Qt::CaseInsensitive) || device.isEmpty()) {
            continue;
        }
        bool ok = false;
        const int number = key.mid(3).toInt(&ok);
        if (ok && number >= kMinNumber && number <= kMaxNumber) {
            mapped.insert(number, device);
        }
    }
    return mapped;
}

QList<ComPortEntry> ComPorts::numberPorts(const QMap<int, QString>& mapped,
                                          QList<ComPortEntry> detected) {
    std::stable_sort(detected.begin(), detected.end(),
                     [](const ComPortEntry& a, const ComPortEntry& b) {
                         return naturalLess(a.device, b.device);
                     });

    QList<ComPortEntry> ports;
    QSet<QString> listedDevices;
    for (auto it = mapped.cbegin(); it != mapped.cend(); ++it) {
        const QString key = sameDeviceKey(it.value());
        // A mapped device that is not detected is still listed, with its description and
        // manufacturer empty.
        ComPortEntry entry{it.key(), it.value(), QString(), true, QString()};
        for (const ComPortEntry& port : std::as_const(detected)) {
            if (sameDeviceKey(port.device) == key) {
                entry.description = port.description;
                entry.manufacturer = port.manufacturer;
                break;
            }
        }
        ports.append(entry);
        listedDevices.insert(key);
    }

    int next = kMinNumber;
    for (const ComPortEntry& port : std::as_const(detected)) {
        const QString key = sameDeviceKey(port.device);
        // Skips devices the file already names, and a second detected path to a device numbered
        // earlier in this loop.
        if (listedDevices.contains(key)) {
            continue;
        }
        // With COM1 and COM3 mapped, the first two unlisted devices become COM2 and COM4.
        while (mapped.contains(next)) {
            ++next;
        }
        if (next > kMaxNumber) {
            break;
        }
        ports.append({next, port.device, port.description, false, port.manufacturer});
        listedDevices.insert(key);
        ++next;
    }

    // Mapped entries were appended before the detected ones, so the two groups still have to be
    // merged by number.
    std::sort(ports.begin(), ports.end(),
              [](const ComPortEntry& a, const ComPortEntry& b) { return a.number < b.number; });
    return ports;
}

QList<ComPortEntry> ComPorts::list() {
    QMap<int, QString> mapped;
    QFile file;
    // Without a readable file the map stays empty and detected ports are numbered from 1.
    // AutoCloseHandle makes the QFile close the descriptor.
    if (const int fd = openForReading(QString::fromLatin1(kMapFileName));
        fd >= 0 && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        mapped = parseMapFile(file.readAll());
    }
    return numberPorts(mapped, detectedPorts());
}

QString ComPorts::devicePath(int comNumber) {
    const QList<ComPortEntry> ports = list();
    for (const ComPortEntry& port : ports) {
        if (port.number == comNumber) {
            return port.device;
        }
    }
    return QString();
}

}  // namespace platform
