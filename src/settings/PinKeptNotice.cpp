#include "settings/PinKeptNotice.h"

#include "common/StoreMessages.h"
#include "platform/CredentialStore.h"

namespace settings {

void tellPinKeptInFile() {
    if (!platform::takeCredentialAbsenceNotice()) {
        return;
    }
    storemessages::notify(
        QStringLiteral(" ペアリング"),
        QStringLiteral("PIN の 保存先 （キーリング） が 使えません。\r"
                       "PIN は パラメータ ファイル （System_data.FIL） に 保存します。"));
}

}  // namespace settings
