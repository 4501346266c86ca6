/*
 * Builds the starting oximeter registry in memory and writes it to disk when the folder has none.
 * The record is filled by defaultDeviceRecord, and writeDefaultDeviceRegistry encodes it and
 * replaces the file in one step, so a filled registry is left as it is.
 */
#include "device/DefaultRegistry.h"

#include <QFileInfo>

#include "device/CatalogueRules.h"
#include "store/AtomicFile.h"
#include "store/DeviceRecord.h"

namespace device {

namespace {

const QString kRegistryFileName = QStringLiteral("Pulse_Model.FIL");
// The makers as the live decoder and the download compare them ("Nonin", "Ubix"), so a maker
// chosen from the list is one the program talks to.
const char* const kMakers[] = {"Nonin", "Nellcor", "Masimo", "Ubix", "Konica"};
const char* const kNoninModels[] = {"2500", "3100", "3150"};
const QString kFreeEntry = QStringLiteral("***");

QByteArray nameField(const QString& name) {
    return store::deviceFixed(name, kCatalogueNameBytes);
}

}  // namespace

DeviceRegistryRecord defaultDeviceRecord() {
    DeviceRegistryRecord r;
    for (int m = 0; m < kCatalogueSlots; ++m) {
        r.Maker_Names[m] =
            nameField(m < int(std::size(kMakers)) ? QString::fromUtf8(kMakers[m]) : kFreeEntry);
        for (int k = 0; k < kCatalogueSlots; ++k) {
            // Models are given to maker 0 alone, which relies on "Nonin" standing first in
            // kMakers. Every other model slot gets the free entry.
            const bool nonin = m == 0 && k < int(std::size(kNoninModels));
            catalogueModel(r, m, k) =
                nameField(nonin ? QString::fromUtf8(kNoninModels[k]) : kFreeEntry);
        }
    }
    r.Slot = 0;
    r.Com_Port = kDefaultComPort;
    r.Device_Com_Port[0] = kDefaultComPort;
    // The names go through the same nameField as the catalogue, so row 0 holds the same bytes as
    // the entries it refers to.
    r.Maker[0] = nameField(QStringLiteral("Nonin"));
    r.Model[0] = nameField(QStringLiteral("3150"));
    r.Maker_Index[0] = 0;
    r.Rx_Mode[0] = 0;
    r.Interval_Sec[0] = 1;
    r.Data_Bits[0] = 8;
    r.Stop_Bits[0] = 1;
    r.Parity[0] = store::deviceVariable(QStringLiteral("N"));
    r.Baud[0] = 9600;
    r.Com_Port_By_Hand = 1;
    return r;
}

bool writeDefaultDeviceRegistry(const QString& folder) {
    const QFileInfo file(folder + kRegistryFileName);
    // Only a missing file or a regular file of 0 bytes is written; a directory of that name also
    // stops it.
    if (file.exists() && !(file.isFile() && file.size() == 0)) {
        return false;
    }
    const QByteArray bytes = store::encodeDeviceRecord(defaultDeviceRecord());
    // An empty encoding is not written, so false can mean a failure as well as a registry already
    // there.
    return !bytes.isEmpty() && store::writeFileAtomically(file.filePath(), bytes);
}

}  // namespace device
