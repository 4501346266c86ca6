/*
 * Holds the choices, defaults and small text rules that the device tables apply to their rows.
 * Most functions are pure; SelectedDeviceScope is the exception, as it swaps the program-wide
 * selected row and port for its own lifetime.
 */
#include "device/DeviceTableRules.h"

#include "common/ReceiveRule.h"
#include "device/LinkGlobals.h"
#include "store/Cp932.h"
#include "store/TimeText.h"

namespace device::tables {

QStringList portItems() {
    QStringList items;
    for (int port = 0; port <= 255; ++port) {
        items << QString::number(port);
    }
    return items;
}

QStringList intervalItems() {
    // The items carry a leading blank, so a comparison with a bare "1" needs trimming first.
    return {QStringLiteral(" 1"), QStringLiteral(" 2"), QStringLiteral(" 4")};
}

QStringList dataBitsItems() {
    return {QStringLiteral("7"), QStringLiteral("8")};
}

QStringList stopBitsItems() {
    return {QStringLiteral("1"), QStringLiteral("2")};
}

QStringList parityItems() {
    return {QStringLiteral("N"), QStringLiteral("M"), QStringLiteral("E"), QStringLiteral("O"),
            QStringLiteral("S")};
}

QStringList baudItems() {
    return {QStringLiteral("4800"),   QStringLiteral("9600"),   QStringLiteral("19200"),
            QStringLiteral("38400"),  QStringLiteral("57600"),  QStringLiteral("115200"),
            QStringLiteral("230400"), QStringLiteral("460800"), QStringLiteral("921600")};
}

// Each value returned here also stands in the item lists above; a new default needs its list entry
// too.
std::optional<CommSettings> makerDefaults(const QString& maker) {
    if (common::sameDeviceName(maker, QLatin1String("Ubix"))) {
        return CommSettings{8, 1, QStringLiteral("N"), 115200};
    }
    if (common::sameDeviceName(maker, QLatin1String("Nonin"))) {
        return CommSettings{8, 1, QStringLiteral("N"), 9600};
    }
    return std::nullopt;
}

std::optional<CommSettings> modelDefaults(const QString& model) {
    if (common::sameDeviceName(model, QLatin1String("LUKLA2800mac"))) {
        return CommSettings{8, 1, QStringLiteral("N"), 115200};
    }
    return std::nullopt;
}

bool isNonin(const QString& maker) {
    return common::sameDeviceName(maker, QLatin1String("Nonin"));
}

QString cutMemo(const QString& memo, int maxBytes) {
    QString text = store::trimBlanks(memo);
    // The length is measured in code page 932 bytes, not characters: 16 double-byte characters
    // take 32 bytes, so one is dropped to fit 30. The blanks were trimmed before the cut, so the
    // result may end in one.
    while (!text.isEmpty() && store::cp932::byteLength(text) > maxBytes) {
        // A surrogate pair is one character: it goes whole.
        const int last = text.size() >= 2 && text.at(text.size() - 1).isLowSurrogate() &&
                                 text.at(text.size() - 2).isHighSurrogate()
                             ? 2
                             : 1;
        text.chop(last);
    }
    return text;
}

bool hasWristOxWindow(const QString& maker, const QString& model) {
    const QString m = store::trimBlanks(model);
    // The test excludes three names and lets the rest through, so a Nonin row with an empty model
    // has the window too.
    return isNonin(maker) && m != QLatin1String("1") && m != QLatin1String("2") &&
           m != QLatin1String("3");
}

int nextRow(int row) {
    // With 10 rows, row 8 leads to 9 and row 9 back to 0.
    return row + 1 >= kRows ? 0 : row + 1;
}

QString numberWithSign(int value) {
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

QString portInUseLine(int slot, int port) {
    // Slot 0 and port 3 give "No_ 1" and then two blanks before the 3, one from the text and one
    // from the number.
    return QStringLiteral("No_") + numberWithSign(slot + 1) + QStringLiteral(" Com Port番号 ") +
           numberWithSign(port) + QStringLiteral(" は 既に使用済み、または存在しない番号です。");
}

SelectedDeviceScope::SelectedDeviceScope(int slot, int port)
    : m_slot(g_Dev_Slot), m_port(g_Com_Port) {
    g_Dev_Slot = slot;
    g_Com_Port = port;
}

SelectedDeviceScope::~SelectedDeviceScope() {
    // A selection made while the scope was alive is lost here.
    g_Dev_Slot = m_slot;
    g_Com_Port = m_port;
}

}  // namespace device::tables
