/*
 * Builds fixed demo data: a settings block put together from fields in a set order, and a list
 * with one oximeter.
 */
#include "DemoDevices.h"

namespace oxisim {

namespace {

constexpr int kSettingsBlockBytes = 134;
constexpr int kPatientIdBytes = 50;

// Gives ten digits, year to minute: 7 March 2025 at 8:30 becomes "2503070830".
QByteArray programTime(const QDate& day, int hour, int minute) {
    return day.toString(QStringLiteral("yyMMdd")).toLatin1() +
           QByteArray::number(hour).rightJustified(2, '0') +
           QByteArray::number(minute).rightJustified(2, '0');
}

}  // namespace

QByteArray demoSettingsBlock(const QDate& today) {
    QByteArray block(1, '\0');
    // Bluetooth on, start by program, every 2 s, full display.
    block += "1221";
    block += programTime(today.addDays(1), 8, 30) + programTime(today.addDays(1), 11, 30);
    block += programTime(today.addDays(2), 9, 0) + programTime(today.addDays(2), 10, 0);
    block += programTime(today.addDays(3), 9, 0) + programTime(today.addDays(3), 10, 0);
    block += QByteArray("DEMO-0001").leftJustified(kPatientIdBytes, '\0');
    block += "0412R03";
    block += "SIM001SIM002";
    // The fields add up to 1 + 4 + 60 + 50 + 7 + 12 = 134 bytes. Should one change its width, this
    // pads or cuts the block to size.
    return block.leftJustified(kSettingsBlockBytes, '\0', true);
}

QList<AtAdapter::Device> demoAdapterDevices() {
    return {{kDemoOximeterAddress, kDemoOximeterName, kDemoOximeterPin}};
}

}  // namespace oxisim
