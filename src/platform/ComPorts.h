#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

namespace platform {

struct ComPortEntry {
    int number = 0;
    QString device;
    QString description;
    // Named in ComPorts.ini: the operator has said which device this number is.
    bool mapped = false;
    // The maker the system names for the device; empty when it names none.
    QString manufacturer;

    bool operator==(const ComPortEntry&) const = default;
};

// The machine's serial ports by COM number, as the stored files choose a port. The file
// ComPorts.ini in the program folder ("COM3=/dev/ttyUSB0" lines) comes first; every detected
// serial device it does not list takes the lowest free number from 1 on, in the order of its
// device path. The file is read on every call, so an edit applies at once.
class ComPorts {
public:
    static constexpr int kMinNumber = 1;
    static constexpr int kMaxNumber = 255;

    // The device of COM `comNumber`; empty when there is none.
    static QString devicePath(int comNumber);
    // Every numbered port, in order of number.
    static QList<ComPortEntry> list();

    // The mapping lines of a ComPorts.ini text, number to device; a later line for the same
    // number wins.
    static QMap<int, QString> parseMapFile(const QByteArray& text);
    // Numbers the detected ports (number left 0) around the mapped ones.
    static QList<ComPortEntry> numberPorts(const QMap<int, QString>& mapped,
                                           QList<ComPortEntry> detected);
};

}  // namespace platform
