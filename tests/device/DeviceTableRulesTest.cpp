#include <gtest/gtest.h>

#include "device/DeviceTableRules.h"
#include "device/LinkGlobals.h"
#include "store/Cp932.h"

namespace {

using device::tables::CommSettings;

struct DefaultsCase {
    const char* name;
    bool model;
    std::optional<CommSettings> expected;
};

}  // namespace

TEST(DeviceTableRules, MakersAndModelsBringTheirSettingsByTrimmedNameInAnyCase) {
    const CommSettings ubix{8, 1, QStringLiteral("N"), 115200};
    const CommSettings nonin{8, 1, QStringLiteral("N"), 9600};
    const DefaultsCase cases[] = {
        {"Ubix", false, ubix},           {"Nonin", false, nonin},
        {"  Nonin  ", false, nonin},     {"NONIN", false, nonin},
        {"Masimo", false, std::nullopt}, {"", false, std::nullopt},
        {"LUKLA2800mac", true, ubix},    {" LUKLA2800mac ", true, ubix},
        {"LUKLA2800MAC", true, ubix},    {"Nonin", true, std::nullopt},
    };
    for (const DefaultsCase& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        const auto got =
            c.model ? device::tables::modelDefaults(name) : device::tables::makerDefaults(name);
        EXPECT_EQ(got, c.expected) << c.name << (c.model ? " (model)" : " (maker)");
    }
}

TEST(DeviceTableRules, MemoIsTrimmedAndCutToThirtyBytesWithoutSplittingACharacter) {
    struct Case {
        QString memo;
        QString expected;
    };
    const QString wide16 = QString(16, QChar(0x3042));  // あ x 16: 32 bytes
    const QString single30 = QString(30, QLatin1Char('m'));
    const Case cases[] = {
        {wide16, QString(15, QChar(0x3042))},
        {single30, single30},
        {single30 + QLatin1Char('x'), single30},
        // 29 bytes then a double-byte character: 31 bytes; the whole character goes.
        {QString(29, QLatin1Char('m')) + QChar(0x3042), QString(29, QLatin1Char('m'))},
        {QStringLiteral("  病棟用  "), QStringLiteral("病棟用")},
        {QStringLiteral("   "), QString()},
    };
    for (const Case& c : cases) {
        const QString cut = device::tables::cutMemo(c.memo);
        EXPECT_EQ(cut, c.expected) << c.memo.toStdString();
        EXPECT_LE(store::cp932::byteLength(cut), 30);
    }
}

TEST(DeviceTableRules, OnlyNoninDevicesOtherThanModelsOneToThreeHaveAWristOxWindow) {
    struct Case {
        const char* maker;
        const char* model;
        bool expected;
    };
    const Case cases[] = {
        {"Nonin", "3150", true},   {" Nonin ", " 3150 ", true}, {"Nonin", "1", false},
        {"Nonin", "2", false},     {"Nonin", " 3 ", false},     {"Nonin", "", true},
        {"Masimo", "3150", false}, {"NONIN", "3150", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(device::tables::hasWristOxWindow(QString::fromUtf8(c.maker),
                                                   QString::fromUtf8(c.model)),
                  c.expected)
            << c.maker << "/" << c.model;
    }
}

TEST(DeviceTableRules, PortMessageWritesNumbersWithTheirSignBlank) {
    EXPECT_EQ(device::tables::portInUseLine(0, 0),
              QStringLiteral("No_ 1 Com Port番号  0 は 既に使用済み、または存在しない番号です。"));
    EXPECT_EQ(
        device::tables::portInUseLine(9, 12),
        QStringLiteral("No_ 10 Com Port番号  12 は 既に使用済み、または存在しない番号です。"));
    EXPECT_EQ(device::tables::nextRow(9), 0);
    EXPECT_EQ(device::tables::nextRow(4), 5);
}

// The by-hand selection stands again once the other table's device is done with, even when
// what ran in between failed.
TEST(DeviceTableRules, SelectedDeviceScopeLendsTheSelectionAndGivesItBack) {
    g_Dev_Slot = 4;
    g_Com_Port = 7;
    try {
        const device::tables::SelectedDeviceScope automatic(2, 11);
        EXPECT_EQ(g_Dev_Slot, 2);
        EXPECT_EQ(g_Com_Port, 11);
        throw std::runtime_error("window failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(g_Dev_Slot, 4);
    EXPECT_EQ(g_Com_Port, 7);
}
