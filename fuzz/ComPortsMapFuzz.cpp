// libFuzzer target of ComPorts.ini: the mapping lines read into COM numbers, and the detected
// ports numbered around them.
#include <QSet>

#include "FuzzTarget.h"
#include "platform/ComPorts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QMap<int, QString> mapped = platform::ComPorts::parseMapFile(fuzzBytes(data, size));
    for (auto it = mapped.cbegin(); it != mapped.cend(); ++it) {
        fuzzRequire(it.key() >= platform::ComPorts::kMinNumber &&
                    it.key() <= platform::ComPorts::kMaxNumber && !it.value().isEmpty());
    }
    const QList<platform::ComPortEntry> detected = {
        {0, QStringLiteral("/dev/ttyUSB0"), QStringLiteral("USB Serial Port"), false},
        {0, QStringLiteral("/dev/ttyS0"), QString(), false},
        {0, QStringLiteral("/dev/ttyACM1"), QString(), false}};
    const QList<platform::ComPortEntry> ports = platform::ComPorts::numberPorts(mapped, detected);
    // A number names one device, and every line of the file keeps its number.
    QSet<int> numbers;
    for (const platform::ComPortEntry& port : ports) {
        fuzzRequire(!numbers.contains(port.number));
        numbers.insert(port.number);
    }
    for (auto it = mapped.cbegin(); it != mapped.cend(); ++it) {
        fuzzRequire(numbers.contains(it.key()));
    }
    return 0;
}

std::vector<QByteArray> fuzzSeeds() {
    // As the simulated oximeter's --ini and the tests write it, and as an operator might.
    return {"COM3=/dev/pts/4\n",
            "COM1=/dev/ttyS0\nCOM3=/dev/ttyUSB0\r\n; the dongle\n#COM9=/dev/ttyACM0\n",
            "com12 = /dev/serial/by-id/usb-FTDI_FT232R-if00-port0\nCOM3=\nCOM256=/dev/x\n"};
}
