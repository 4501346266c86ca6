#include "device/CatalogueRules.h"

#include "store/Cp932.h"
#include "store/DeviceRecord.h"
#include "store/TimeText.h"

namespace device {

QString catalogueName(const QString& text, int maxBytes) {
    return store::cp932::fitText(text, maxBytes);
}

QByteArray& catalogueModel(DeviceRegistryRecord& record, int maker, int model) {
    return record.Model_Names.at(model).at(maker);
}

const QByteArray& catalogueModel(const DeviceRegistryRecord& record, int maker, int model) {
    return record.Model_Names.at(model).at(maker);
}

void catalogueToWorkingCopy(const DeviceRegistryRecord& record, CatalogueMakers& makers,
                            CatalogueModels& models) {
    for (int m = 0; m < kCatalogueSlots; ++m) {
        makers[m] = store::deviceText(record.Maker_Names[m]);
        for (int k = 0; k < kCatalogueSlots; ++k) {
            models[m][k] = store::deviceText(catalogueModel(record, m, k));
        }
    }
}

void catalogueFromWorkingCopy(DeviceRegistryRecord& record, const CatalogueMakers& makers,
                              const CatalogueModels& models) {
    for (int m = 0; m < kCatalogueSlots; ++m) {
        record.Maker_Names[m] =
            store::deviceFixed(store::trimBlanks(makers[m]), store::kDeviceNameBytes);
        for (int k = 0; k < kCatalogueSlots; ++k) {
            catalogueModel(record, m, k) =
                store::deviceFixed(store::trimBlanks(models[m][k]), store::kDeviceNameBytes);
        }
    }
}

int catalogueNextBox(int i) {
    return i + 1 < kCatalogueSlots ? i + 1 : 0;
}

int cataloguePreviousBox(int i) {
    return i > 0 ? i - 1 : kCatalogueSlots - 1;
}

}  // namespace device
