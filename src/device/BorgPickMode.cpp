#include "device/BorgPickMode.h"

namespace device {

BorgPickMode borgPickMode(int chestMode, int legsMode, const QString& prompt) {
    if (chestMode == 1 && legsMode == 1) {
        return BorgPickMode::NoTable;
    }
    if ((chestMode == 0 || chestMode == 2) && legsMode == 1) {
        return BorgPickMode::ChestOnly;
    }
    if ((legsMode == 0 || legsMode == 2) && chestMode == 1) {
        return BorgPickMode::LegsOnly;
    }
    if (prompt == kBorgLegsPrompt || prompt == QStringLiteral(" ")) {
        return BorgPickMode::LegsSecond;
    }
    return BorgPickMode::ChestFirst;
}

int borgWindowButtonToLabel(int button) {
    return 23 - button;
}

bool borgHoverAllowed(const QString& prompt) {
    const QString p = prompt.trimmed();
    return p.isEmpty() || p == QStringLiteral("胸部 修正ボルグ値を入力します") ||
           p == kBorgLegsPrompt;
}

}  // namespace device
