/*
 * Resolves the names of the sound tab. A chosen file passes the same check,
 * live::parameterSoundFile, when it is committed from a combo and again when it is tested, while
 * the other sounds have fixed names.
 */
#include "settings/SoundSettings.h"

#include "common/LiveSoundRules.h"
#include "settings/ParamLoadRules.h"
#include "settings/ParamLoadRules_III_IV.h"

namespace settings {

std::optional<QString> soundTestFile(int sound, const ChosenSoundFiles& chosen) {
    switch (sound) {
        case 0:
            return live::parameterSoundFile(chosen.alarm1);
        case 1:
            return live::parameterSoundFile(chosen.alarm2);
        case 2:
            return live::parameterSoundFile(chosen.pulse);
        case 3:
            return QStringLiteral("CM_1.wav");
        case 4:
            return QStringLiteral("kaishimae_2_1.wav");
        case 5:
            return QStringLiteral("kaishimae_2_2.wav");
        case 6:
            return QStringLiteral("kaishimae_4_2sec.wav");
        case 7:
            return QStringLiteral("kaishimae_1.wav");
        case 8:
        case 9:
            return QStringLiteral("kaishimae_2_3_1.wav");
        default:
            return std::nullopt;
    }
}

QString committedSoundFile(const QString& comboText) {
    return live::parameterSoundFile(comboText).value_or(QString());
}

std::optional<int> makerKind(const QString& text) {
    const QString name = trimmed(text);
    // Compares with the text makerText gives for each kind, so the names are kept in one place.
    // The kinds are tried in ascending order and the first match wins.
    for (int kind = 1; kind <= 4; ++kind) {
        if (makerText(kind) == name) {
            return kind;
        }
    }
    return std::nullopt;
}

}  // namespace settings
