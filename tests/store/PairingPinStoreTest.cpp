#include <gtest/gtest.h>

#include "platform/CredentialStore.h"
#include "store/PairingPinStore.h"

namespace {

class PairingPinStore : public testing::Test {
protected:
    void SetUp() override {
        auto memory = std::make_unique<platform::MemoryCredentialStore>();
        m_store = memory.get();
        platform::CredentialStore::install(std::move(memory));
    }
    void TearDown() override { platform::CredentialStore::install(nullptr); }

    platform::MemoryCredentialStore* m_store = nullptr;
};

}  // namespace

TEST_F(PairingPinStore, KeepsReplacesAndRemovesThePinOfSlotZero) {
    EXPECT_EQ(store::readPairingPin(), std::nullopt);

    ASSERT_TRUE(store::storePairingPin(QStringLiteral("0000")));
    EXPECT_EQ(store::readPairingPin(), QStringLiteral("0000"));

    ASSERT_TRUE(store::storePairingPin(QStringLiteral("12345678901234567890")));
    EXPECT_EQ(store::readPairingPin(), QStringLiteral("1234567890123456"));

    for (const QString& none : {QString(), QStringLiteral("******")}) {
        ASSERT_TRUE(store::storePairingPin(QStringLiteral("4321")));
        ASSERT_TRUE(store::storePairingPin(none));
        EXPECT_EQ(store::readPairingPin(), std::nullopt) << none.toStdString();
        EXPECT_TRUE(m_store->secrets().empty());
    }
}
