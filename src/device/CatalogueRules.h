#pragma once

#include <QByteArray>
#include <QString>
#include <array>

#include "store/DeviceRecord.h"

// The maker and model catalogue of the registry: 15 maker slots with 15 model slots each. The
// record's arrays have a 16th slot that the catalogue never touches.
namespace device {

constexpr int kCatalogueSlots = 15;
// A name's field width in code page 932 bytes.
constexpr int kCatalogueNameBytes = 20;

using CatalogueMakers = std::array<QString, 16>;
// Maker slot first, then the model slot.
using CatalogueModels = std::array<std::array<QString, 16>, 16>;

// A name as the catalogue keeps it: without outer blanks, then shortened from its end a whole
// character at a time until it fits maxBytes, so a double-byte character is never split.
QString catalogueName(const QString& text, int maxBytes = kCatalogueNameBytes);

// The stored model name of a maker slot. The file keeps the models of one model slot for all
// makers together (maker m, model k is element m + 16·k), which the record's nesting follows.
QByteArray& catalogueModel(DeviceRegistryRecord& record, int maker, int model);
const QByteArray& catalogueModel(const DeviceRegistryRecord& record, int maker, int model);

// The catalogue of the record as the editor's working copy: each slot's name without outer
// blanks.
void catalogueToWorkingCopy(const DeviceRegistryRecord& record, CatalogueMakers& makers,
                            CatalogueModels& models);
// The working copy over the catalogue of the record, slots 0..14 only.
void catalogueFromWorkingCopy(DeviceRegistryRecord& record, const CatalogueMakers& makers,
                              const CatalogueModels& models);

// The box after and before box i of a column of catalogue boxes, round from the last to the
// first.
int catalogueNextBox(int i);
int cataloguePreviousBox(int i);

}  // namespace device
