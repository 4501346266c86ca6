/*
 * Checks how the pairing PIN is kept in the credential store and how one found in a file is taken
 * over. The fixture installs an in-memory store for each test, and the functions under test reach
 * it through the installed instance, not through a parameter.
 */
#include <gtest/gtest.h>

#include "platform/CredentialStore.h"
#include "store/PairingPinStore.h"

namespace {

// A store that cannot be reached: it holds nothing and takes nothing.
class UnreachableCredentialStore : public platform::CredentialStore {
public:
    std::optional<QString> read(const QString&) override { return std::nullopt; }
    bool write(const QString&, const QString&) override { return false; }
    bool remove(const QString&) override { return false; }
};

class PairingPinStore : public testing::Test {
protected:
    void SetUp() override {
        // The raw pointer must be taken before the move, which leaves the unique_ptr empty. The
        // installed side owns the store from then on, and m_store merely borrows it.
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
    // A PIN is cut to 16 characters, so the last four of these 20 digits are dropped.
    EXPECT_EQ(store::readPairingPin(), QStringLiteral("1234567890123456"));

    // An empty text and a row of asterisks both mean no PIN: storing either removes the PIN
    // already held, and does not keep the asterisks as a secret.
    for (const QString& none : {QString(), QStringLiteral("******")}) {
        ASSERT_TRUE(store::storePairingPin(QStringLiteral("4321")));
        ASSERT_TRUE(store::storePairingPin(none));
        EXPECT_EQ(store::readPairingPin(), std::nullopt) << none.toStdString();
        EXPECT_TRUE(m_store->secrets().empty());
    }
}

TEST_F(PairingPinStore, APinFoundInAFileMovesInUnlessTheStoreHoldsOne) {
    struct Case {
        const char* inStore;  // nullptr: none
        const char* inFile;
        const char* after;  // nullptr: none
    };
    const Case cases[] = {
        {nullptr, "1234", "1234"}, {nullptr, "12345678901234567", "1234567890123456"},
        {"9876", "1234", "9876"},  {nullptr, "******", nullptr},
        {nullptr, "", nullptr},    {"9876", "******", "9876"},
    };
    for (const Case& c : cases) {
        // Brings the store to the case's starting state; the null text clears what the case before
        // left behind.
        ASSERT_TRUE(store::storePairingPin(c.inStore ? QString::fromLatin1(c.inStore) : QString()));
        EXPECT_TRUE(store::adoptPinFromFile(QString::fromLatin1(c.inFile))) << c.inFile;
        const std::optional<QString> after =
            c.after ? std::optional<QString>(QString::fromLatin1(c.after)) : std::nullopt;
        EXPECT_EQ(store::readPairingPin(), after) << c.inFile;
    }

    platform::CredentialStore::install(std::make_unique<UnreachableCredentialStore>());
    // False tells the caller that the PIN was not taken over. Asterisks carry no PIN to lose, so
    // the next call succeeds even without a reachable store.
    EXPECT_FALSE(store::adoptPinFromFile(QStringLiteral("1234"))) << "the file must keep it";
    EXPECT_TRUE(store::adoptPinFromFile(QStringLiteral("******")));
}
