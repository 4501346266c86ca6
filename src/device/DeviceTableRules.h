#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// What the by-hand and the automatic-port device tables of the registry window share: the item
// lists, the focus colours, the communication defaults a maker or model brings, the memo cut,
// which devices have a settings window and the port message.
namespace device::tables {

constexpr int kRows = 10;
constexpr int kMemoBytes = 30;
// Back colours: the field being edited and the selected row's fields, the selected row's button,
// a button under the mouse.
constexpr std::uint32_t kCurrentColour = 0xC0E0FF;
constexpr std::uint32_t kSelectedRowColour = 0x80C0FF;
constexpr std::uint32_t kHoverColour = 0xE0E0E0;
// The model whose choice also sets the interval, and that interval.
constexpr int kLuklaInterval = 2;

QStringList portItems();
QStringList intervalItems();
QStringList dataBitsItems();
QStringList stopBitsItems();
QStringList parityItems();
QStringList baudItems();

struct CommSettings {
    qint16 dataBits = 0;
    qint16 stopBits = 0;
    QString parity;
    qint32 baud = 0;
    bool operator==(const CommSettings&) const = default;
};

// The settings a maker ("Ubix", "Nonin") or a model ("LUKLA2800mac") brings; names are compared
// after trimming blanks, letter case counting. None for any other name.
std::optional<CommSettings> makerDefaults(const QString& maker);
std::optional<CommSettings> modelDefaults(const QString& model);
bool isNonin(const QString& maker);

// The memo without outer blanks, then shortened from its end until it fits maxBytes of code page
// 932, so a double-byte character is never split.
QString cutMemo(const QString& memo, int maxBytes = kMemoBytes);

// Only a Nonin device other than the models "1", "2" and "3" has a WristOx settings window.
bool hasWristOxWindow(const QString& maker, const QString& model);

// The row after `row`; after the last comes the first.
int nextRow(int row);

// A number as the message texts write it: one blank before a number that is not negative.
QString numberWithSign(int value);
// The first line of the notice for a row whose port is missing or taken.
QString portInUseLine(int slot, int port);

}  // namespace device::tables

namespace device::tables {

// While alive, the program's selected device (row and port) is the one given; on leaving, the
// selection before it is back. A window that works on the selected device, opened for another
// table's row, must reach that row's own port.
class SelectedDeviceScope {
public:
    SelectedDeviceScope(int slot, int port);
    ~SelectedDeviceScope();
    SelectedDeviceScope(const SelectedDeviceScope&) = delete;
    SelectedDeviceScope& operator=(const SelectedDeviceScope&) = delete;

private:
    int m_slot;
    int m_port;
};

}  // namespace device::tables
