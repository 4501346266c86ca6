// The symbol keypad of the reference-distance formula page, one row of fixed keys.
#include "platform/Twips.h"
#include "settings/Form10.h"

namespace {

constexpr int kKeyWidth = 420;
constexpr int kKeyHeight = 375;
constexpr int kKeyGap = 60;
constexpr int kNameWidth = 1200;

}  // namespace

// The keys "a", "b" and "c" each with the value it stands for, then the six operators.
platform::Frame* Form10::formulaKeypad() {
    auto* keypad = new platform::Frame(this);
    keypad->setBorderStyle(platform::Frame::NoBorder);
    const QString captions[] = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                QStringLiteral("×"), QStringLiteral("÷"), QStringLiteral("+"),
                                QStringLiteral("-"), QStringLiteral("("), QStringLiteral(")")};
    const QString names[] = {QStringLiteral("= 身長(cm)"), QStringLiteral("= 年齢(歳)"),
                             QStringLiteral("= 体重(Kg)"), QStringLiteral("使用記号 =")};
    int x = 0;
    const auto name = [&](const QString& caption) {
        auto* label = new platform::Label(keypad);
        label->setCaption(caption);
        label->setGeometryTwips(x, 60, kNameWidth, 300);
        x += kNameWidth + kKeyGap;
    };
    for (int i = 0; i <= 8; ++i) {
        if (i == 3) {
            name(names[3]);
        }
        platform::SSPanel& key = SSPanel1[i];
        key.setParent(keypad);
        key.setCaption(captions[i]);
        key.setFontBold(true);
        key.setGeometryTwips(x, 0, kKeyWidth, kKeyHeight);
        key.show();
        x += kKeyWidth + kKeyGap;
        if (i < 3) {
            name(names[i]);
        }
    }
    keypad->setGeometryTwips(0, 0, x, kKeyHeight);
    return keypad;
}
