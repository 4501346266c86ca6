/*
 * Pictures the WristOx settings window while a simulated device answers it over a pseudo-terminal
 * pair. The port map, the device's clock and its settings block are all prepared before the window
 * is shown, and a timer drives the virtual clock meanwhile.
 */
#include "Form4Shot.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include "ProgramStart.h"
#include "PtyPair.h"
#include "WristOxDevice.h"

#include "device/Form4.h"
#include "device/LinkGlobals.h"

namespace {

constexpr int kWristOxShotPort = 3;

// Bluetooth on, program start, 2 s, full display; three programs in the coming days.
QByteArray shotBlock(const QDateTime& now) {
    // Built by length because the block starts with a NUL byte; the parts add up to 1 + 4 + 60 +
    // 50 + 19 = 134 bytes.
    QByteArray block(1, '\0');
    block += "1221";
    const auto at = [&](int days, int hour) {
        return QDateTime(now.date().addDays(days), QTime(hour, 0))
            .toString("yyMMddHHmm")
            .toLatin1();
    };
    // Start and stop in pairs of ten digits each: tomorrow 22:00 to 06:00, for example.
    block += at(1, 22) + at(2, 6) + at(3, 9) + at(3, 12) + at(5, 8) + at(10, 8);
    block += QByteArray("1234-5678").leftJustified(50, '\0');
    block +=
        "0412"
        "R03"
        "000000"
        "000000";
    return block;
}

}  // namespace

bool shootWristOxWindow(const QString& pngPath, int screenMode) {
    platform::VirtualClock& clock = windowshot::startProgram(screenMode);
    // Declared before the device that uses it, so it is destroyed after it.
    oxisim::PtyPair link;
    const QString converter = QDir::current().absoluteFilePath(QStringLiteral("ttyUSB0"));
    QFile::link(link.devicePath(), converter);
    QFile map(QStringLiteral("ComPorts.ini"));
    if (map.open(QIODevice::WriteOnly)) {
        map.write(QStringLiteral("COM%1=%2\n").arg(kWristOxShotPort).arg(converter).toUtf8());
        map.close();
    }
    g_Com_Port = kWristOxShotPort;
    g_Dev_Slot = 0;
    oxisim::WristOxDevice device(link, oxisim::WristOxDevice::Model::WristOx3150);
    // The device's clock runs 95 s behind the program's.
    device.setClock(clock.now().addSecs(-95));
    device.setBlock(shotBlock(clock.now()));

    // The device answers in real time: virtual time runs on in small steps while the window
    // waits for it.
    clock.setAdvanceOnDoEvents(false);
    QTimer driver;
    // Each tick adds 20 ms of virtual time, at most one tick per real millisecond, and only while
    // events are being processed.
    QObject::connect(&driver, &QTimer::timeout, [&clock] { clock.advance(20); });
    driver.start(1);

    Form4& window = Forms::Form4();
    bool saved = false;
    windowshot::whenShown(window, [&] { saved = windowshot::saveScreen(pngPath); });
    window.showForm(true);
    return saved;
}
