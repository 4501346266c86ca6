/*
 * Checks how maker and model names are made to fit the device registry record and are carried
 * between it and an editable copy. Name lengths are counted in CP932 bytes, since a field of the
 * record holds twenty bytes and not twenty characters. catalogueToWorkingCopy fills the copy and
 * catalogueFromWorkingCopy writes it back, and slot 15 of makers and models takes no part in
 * either direction.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "device/CatalogueRules.h"
#include "store/Cp932.h"
#include "store/DeviceRecord.h"
#include "store/RecordIO.h"

TEST(CatalogueRules, NamesAreTrimmedAndCutAtWholeCharactersToTwentyBytes) {
    struct Case {
        const char* text;
        const char* name;
    };
    const Case cases[] = {
        {"  Nellcor ", "Nellcor"},
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST"},
        {"ABCDEFGHIJKLMNOPQRSTU", "ABCDEFGHIJKLMNOPQRST"},
        // Eleven double-byte characters, 22 bytes: the eleventh goes whole.
        {"パルスオキシメータ機種", "パルスオキシメータ機"},
        // 19 bytes and a double-byte character would be 21: never half of it.
        {"ABCDEFGHIJKLMNOPQRSあ", "ABCDEFGHIJKLMNOPQRS"},
        // Half-width katakana take one byte each.
        {"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄ", "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄ"},
        // Only the ordinary blank is trimmed; the full-width one counts two bytes.
        {"　ＡＢＣＤＥＦＧＨＩＪ ", "　ＡＢＣＤＥＦＧＨＩ"},
        {"***", "***"},
        {"   ", ""},
    };
    for (const Case& c : cases) {
        const QString name = device::catalogueName(QString::fromUtf8(c.text));
        EXPECT_EQ(name, QString::fromUtf8(c.name)) << c.text;
        // Checks the limit on its own, in bytes: ten full-width characters already fill the
        // twenty.
        EXPECT_LE(store::cp932::byteLength(name), device::kCatalogueNameBytes) << c.text;
    }
}

// The two cells have swapped indices, so a mix-up of maker and model would show. Maker 2, model 5
// is element 2 + 80 = 82 and begins at byte 344 + 20 · 82 = 1984.
TEST(CatalogueRules, AModelNameSitsWhereTheFileKeepsMakerAndModel) {
    DeviceRegistryRecord record;
    // catalogueModel gives a reference into the record, so assigning to it writes the cell.
    device::catalogueModel(record, 2, 5) = store::deviceFixed("3150", store::kDeviceNameBytes);
    device::catalogueModel(record, 5, 2) = store::deviceFixed("Radical", store::kDeviceNameBytes);
    const QByteArray bytes = store::encodeDeviceRecord(record);
    const store::RecordReader reader(bytes);
    // Maker m, model k is element m + 16·k of the model catalogue at offset 344.
    EXPECT_EQ(reader.bytes(344 + 20 * (2 + 16 * 5), 20), QByteArray("3150").leftJustified(20));
    // Element 5 + 32 = 37 begins at byte 344 + 740 = 1084.
    EXPECT_EQ(reader.bytes(344 + 20 * (5 + 16 * 2), 20), QByteArray("Radical").leftJustified(20));
}

TEST(CatalogueRules, TheWorkingCopyTakesAndGivesSlotsZeroToFourteenOnly) {
    DeviceRegistryRecord record;
    for (int m = 0; m < 16; ++m) {
        // The leading blank is there to be trimmed: the copy shows "M1", and writing back stores
        // "M1" without it although that maker was not edited.
        record.Maker_Names[m] = store::deviceFixed(" M" + QString::number(m), 20);
        for (int k = 0; k < 16; ++k) {
            device::catalogueModel(record, m, k) =
                store::deviceFixed(QStringLiteral("m%1k%2").arg(m).arg(k), 20);
        }
    }
    device::CatalogueMakers makers;
    device::CatalogueModels models;
    device::catalogueToWorkingCopy(record, makers, models);
    EXPECT_EQ(makers[1], "M1");
    // Slot 15 is filled in the record, yet its place in the copy stays empty.
    EXPECT_EQ(makers[15], "");
    EXPECT_EQ(models[3][14], "m3k14");
    EXPECT_EQ(models[14][15], "");

    makers[4] = QStringLiteral(" フクダ電子 ");
    models[4][0] = QStringLiteral("ＦＳ－７２０");
    // These three entries lie in slot 15 of a maker or a model and must not reach the record.
    makers[15] = QStringLiteral("never");
    models[15][0] = QStringLiteral("never");
    models[0][15] = QStringLiteral("never");
    // Kept from before the write back, to compare the cells that must not change.
    const DeviceRegistryRecord before = record;
    device::catalogueFromWorkingCopy(record, makers, models);
    // Five double-byte characters make ten bytes in CP932, and blanks fill the other ten.
    EXPECT_EQ(record.Maker_Names[4],
              QByteArray("\x83\x74\x83\x4e\x83\x5f\x93\x64\x8e\x71").leftJustified(20));
    EXPECT_EQ(device::catalogueModel(record, 4, 0),
              QByteArray("\x82\x65\x82\x72\x81\x7c\x82\x56\x82\x51\x82\x4f").leftJustified(20));
    EXPECT_EQ(record.Maker_Names[1], QByteArray("M1").leftJustified(20));
    EXPECT_EQ(record.Maker_Names[15], before.Maker_Names[15]);
    EXPECT_EQ(device::catalogueModel(record, 15, 0), device::catalogueModel(before, 15, 0));
    EXPECT_EQ(device::catalogueModel(record, 0, 15), device::catalogueModel(before, 0, 15));
}
