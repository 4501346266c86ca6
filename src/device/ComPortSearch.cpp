/*
 * Turns the machine's port entries into list names, picks the oximeter's port out of those names,
 * and words the message boxes for a port that cannot be found or opened. The automatic choice runs
 * in two steps: automaticChoiceNames builds the names and searchUsbSerialPort reads the number
 * back out of the first one that fits. The wording made by portDisplayName is therefore a format
 * that the search parses, and the two must change together. downloadPortPresent relies on the same
 * wording to recognise a port by its kind. The functions keep no state, but the mapped-port checks
 * look at the file system at each call.
 */
#include "device/ComPortSearch.h"

#include <QFileInfo>
#include <cmath>

namespace device {

namespace {

constexpr int kSlowOpeningSeconds = 10;

bool namesUsbConverter(const QString& path) {
    // Only the last part of the path counts, so /dev/ttyUSB0 matches and a link such as
    // /dev/oximeter does not until it is resolved.
    return QFileInfo(path).fileName().startsWith(QLatin1String("ttyUSB"));
}

// The cut text as a 16-bit integer, rounded with a half to the even neighbour.
PortSearch portNumber(const QString& text) {
    // Failures come back with number 0, so a caller must look at failure before it uses the
    // number.
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok) {
        return {0, kFailureNotNumber};
    }
    const double rounded = std::nearbyint(value);
    // The range is tested after rounding: 32767.4 becomes 32767 and passes, while 32767.5 goes to
    // the even 32768 and is refused.
    if (rounded < -32768 || rounded > 32767) {
        return {0, kFailureOverflow};
    }
    return {int(rounded), 0};
}

// Rows count from 0 in the code and from 1 on the screen: row 0 gives "No_ 1", with the blank that
// blankedNumber adds.
QString rowText(int row) {
    return QStringLiteral("No_") + blankedNumber(row + 1);
}

bool portMissingOrBusy(int failure) {
    return failure == 8002 || failure == 8005;
}

}  // namespace

QString portDisplayName(const platform::ComPortEntry& port) {
    const QString description = port.description.trimmed();
    QString name = description;
    // The path is tested as given and again with links resolved, so a link to a ttyUSB device is a
    // converter too. For a path that does not exist the canonical path is empty, and the second
    // test simply fails.
    if (namesUsbConverter(port.device) ||
        namesUsbConverter(QFileInfo(port.device).canonicalFilePath())) {
        name = QStringLiteral("USB Serial Port");
    } else if (name.isEmpty()) {
        name = QStringLiteral("Communications Port");
    }
    // What the system knows of the device follows, so that the operator can tell the adapter
    // from the other ports; the path closes the entry in brackets, as the search expects.
    QStringList known;
    // A description that already serves as the name is not repeated behind the number.
    if (!description.isEmpty() && description != name) {
        known.append(description);
    }
    if (!port.manufacturer.trimmed().isEmpty()) {
        known.append(port.manufacturer.trimmed());
    }
    QString shown =
        name + QStringLiteral(" (COM") + QString::number(port.number) + QLatin1Char(')');
    if (!known.isEmpty()) {
        shown += QStringLiteral("  ") + known.join(QStringLiteral(", "));
    }
    // The closing bracket after the path is needed by searchUsbSerialPort, which skips a name that
    // does not end with one, even if a maker or description follows the COM number.
    return shown + QStringLiteral("  (") + port.device + QLatin1Char(')');
}

QStringList automaticChoiceNames(const QList<platform::ComPortEntry>& ports) {
    QStringList names;
    QStringList mapped;
    for (const platform::ComPortEntry& port : ports) {
        names.append(portDisplayName(port));
        // A mapping whose device is absent is left out; otherwise the search could settle on a
        // port that is not there.
        if (port.mapped && QFileInfo::exists(port.device)) {
            mapped.append(QStringLiteral("USB Serial Port (COM") + QString::number(port.number) +
                          QLatin1Char(')'));
        }
    }
    // The search takes the first match, so the mapped names go last and a converter recognised by
    // its device wins over them. A mapped port can appear twice, under its own name and under the
    // converter's.
    return names + mapped;
}

PortSearch searchUsbSerialPort(const QStringList& names) {
    for (const QString& name : names) {
        if (!name.contains(QLatin1String("(COM")) || !name.endsWith(QLatin1Char(')')) ||
            !name.startsWith(QLatin1String("USB Serial Port"))) {
            continue;
        }
        const QString trimmed = name.trimmed();
        // In "USB Serial Port (COM7)  (/dev/ttyUSB0)" the first "COM" is at 17, so start is 20;
        // the first ")" is at 21, and the cut is "7".
        const qsizetype start = trimmed.indexOf(QLatin1String("COM")) + 3;
        const qsizetype end = trimmed.indexOf(QLatin1Char(')'));
        // A bracket closed before the number, as in "USB Serial Port) (COM3)", puts end ahead of
        // start. An empty cut, as in "(COM)", passes here and fails in portNumber as no number.
        if (end < start) {
            return {0, kFailureBadCut};
        }
        // The first matching name decides, even when its number cannot be read; later names are
        // not tried.
        return portNumber(trimmed.mid(start, end - start));
    }
    return {};
}

int slowOpeningFailure(int secondsBefore, int secondsAfter) {
    // Exactly 10 seconds still passes; 11 is the first difference that fails.
    return secondsAfter - secondsBefore > kSlowOpeningSeconds ? kFailureSlowOpening : 0;
}

QString blankedNumber(int value) {
    return (value >= 0 ? QStringLiteral(" ") : QString()) + QString::number(value);
}

FailureBox autoPortFailure(int devSlotAuto) {
    return {QStringLiteral(" Com Port番号の自動取得"),
            rowText(devSlotAuto) + QStringLiteral(" Com_Port番号 が取得できません。"), QString()};
}

FailureBox autoPortFailure12(int devSlotAuto) {
    return {QStringLiteral(" Com Port番号の自動取得"),
            rowText(devSlotAuto) + QStringLiteral(" の Com_Port番号 が取得できません。"),
            QStringLiteral("USBﾄﾞﾝｸﾞﾙ 、接続ケーブル 及び 通信設定を確認して下さい。")};
}

FailureBox portOpenFailure(int failure, int devSlot, int comPort) {
    const QString port =
        rowText(devSlot) + QStringLiteral(" Com Port番号 ") + blankedNumber(comPort);
    // These two failures share one text, which asks for another port number; the others blame the
    // connection or its settings.
    if (portMissingOrBusy(failure)) {
        return {
            QStringLiteral(" Com Port番号"),
            port + QStringLiteral(" は既に使用済み、又は存在しない番号です。"),
            QStringLiteral(
                "USBドングルまたはケーブル接続を確認の上、正しいComPort番号を設定して下さい。")};
    }
    return {QStringLiteral(" Com Port番号"), port + QStringLiteral(" は通信不能です。"),
            QStringLiteral("接続機器 及び　通信設定を確認して下さい。")};
}

FailureBox portOpenFailure12(int failure, int devSlot, int comPort) {
    // The download texts write their numbers without the leading blank: row 0 reads "No_1" here
    // and "No_ 1" in portOpenFailure.
    const QString port = QStringLiteral("機器 No_") + QString::number(devSlot + 1) +
                         QStringLiteral(" ComPort番号 ") + QString::number(comPort);
    if (portMissingOrBusy(failure)) {
        return {QStringLiteral(" ComPort番号"),
                port + QStringLiteral(" は使用済み、または存在しない番号です。"),
                QStringLiteral(
                    "USBドングル または ケーブル接続を確認、正しいComPort番号を設定して下さい。")};
    }
    return {QStringLiteral(" ComPort番号"), port + QStringLiteral(" は通信不能です。"),
            QStringLiteral("接続機器、ケーブル接続 及び 通信設定を確認して下さい。")};
}

QString foundPortCaption(int number) {
    return QStringLiteral("Com No　   ") + QStringLiteral("： ") + QString::number(number);
}

}  // namespace device

namespace device {

bool downloadPortPresent(int comPort, const QList<platform::ComPortEntry>& ports) {
    for (const platform::ComPortEntry& port : ports) {
        if (port.number != comPort) {
            continue;
        }
        // A number the map file gives a device is that device, whatever its kind (a cable, an
        // adapter, the simulated oximeter's pseudo-terminal), as long as it is there.
        if (port.mapped) {
            // A mapped entry settles the question either way; a later entry with the same number
            // is not looked at.
            return QFileInfo::exists(port.device);
        }
        const QString name = portDisplayName(port);
        // The whole entry text is searched, so "Nonin" may come from the maker and "3150" from the
        // description. An unmapped entry that fits neither test leaves the search running.
        if (name.startsWith(QLatin1String("USB Serial Port")) ||
            (name.contains(QLatin1String("Nonin")) && name.contains(QLatin1String("3150")))) {
            return true;
        }
    }
    return false;
}

}  // namespace device
