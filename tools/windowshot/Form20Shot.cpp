/*
 * Stores a Bluetooth registration and a PIN, opens a fresh pairing window and fills its lists with
 * fixed device lines and a fixed command exchange before saving the screen. No adapter takes part.
 * The in-memory credential store has to be installed first, because storing the registration also
 * stores the PIN.
 */
#include "Form20Shot.h"

#include <QString>
#include <memory>

#include "ProgramStart.h"

#include "device/Form20.h"
#include "platform/CredentialStore.h"
#include "store/PairingPinStore.h"
#include "store/ParamFile.h"

namespace {

// Address, name and a third field, separated by commas. The first two fields repeat the devices in
// storeRegistration, so the found list and the stored registration show the same oximeters.
const QString kFoundLines[] = {QStringLiteral("00A096112233,WristOx2 3150,1F00"),
                               QStringLiteral("00A0961A2B3C,WristOx2 3150-B,1F00"),
                               QStringLiteral("0001950D4E5F,Nonin 3150,1F00")};

// One device paired for the single connection, two taken into multi slots.
void storeRegistration() {
    // The stored parameters are read first and written back whole, so that only the Bluetooth
    // fields set here change.
    store::Param_Record record;
    store::readParamFile(store::kParamFileName, record);
    record.BT_Link_Mode = 0;
    record.BT_Device_Name[0] = QStringLiteral("WristOx2 3150");
    record.BT_Device_Address[0] = QStringLiteral("00A096112233");
    record.BT_Device_Name[1] = QStringLiteral("WristOx2 3150-B");
    record.BT_Device_Address[1] = QStringLiteral("00A0961A2B3C");
    record.BT_Device_Name[2] = QStringLiteral("Nonin 3150");
    record.BT_Device_Address[2] = QStringLiteral("0001950D4E5F");
    store::writeParamFile(store::kParamFileName, record);
    store::storePairingPin(QStringLiteral("1234"));
}

// Maps one number onto two nested choices: 0 gives SSTab1 page 0 with SSTab2 page 0, 1 gives pages
// 0 and 1, and 2 gives pages 1 and 0. The found devices go to list 1 for tab 1 and otherwise to
// list 0.
void showFound(Form20& window, int tab) {
    window.SSTab1->setTab(tab == 2 ? 1 : 0);
    window.SSTab2->setTab(tab == 1 ? 1 : 0);
    const int list = tab == 1 ? 1 : 0;
    for (const QString& line : kFoundLines) {
        window.List2[list].addItem(line);
    }
    // Selects the second device, then calls the click handler directly, as a user's click would
    // reach it.
    window.List2[list].setListIndex(1);
    window.List2_Click(list);
    const QString exchange[] = {QStringLiteral("+++\r\n"),
                                QStringLiteral("OK"),
                                QStringLiteral("AT+BTINFO?\r\n"),
                                QStringLiteral("0001950A1B2C,SD1000U,MODE1,STANDBY,0,0,NoFC"),
                                QStringLiteral("ATS1=0\r\n"),
                                QStringLiteral("OK"),
                                QStringLiteral("ATZ\r\n"),
                                QStringLiteral("OK")};
    for (const QString& line : exchange) {
        window.List1->addItem(line);
    }
    window.Label10->setCaption(QStringLiteral("BT_ADRESS = 0001950A1B2C"));
    window.Label2->setCaption(QStringLiteral("ATZ"));
}

}  // namespace

bool shootPairingWindow(const QString& pngPath, int screenMode, int tab) {
    // The picture's PIN stays in memory, away from the user's keychain.
    platform::CredentialStore::install(std::make_unique<platform::MemoryCredentialStore>());
    windowshot::startProgram(screenMode);
    storeRegistration();
    // As its openers do, a fresh window is shown in place of the one the start-up loaded.
    if (Forms::Form20_Loaded()) {
        // The reference below is taken only after this, so it names the new window and not the
        // unloaded one.
        Forms::Form20().unload();
    }
    Form20& window = Forms::Form20();
    bool saved = false;
    windowshot::whenShown(window, [&] {
        showFound(window, tab);
        saved = windowshot::saveScreen(pngPath);
    });
    window.showForm(true);
    return saved;
}
