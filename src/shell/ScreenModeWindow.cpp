#include "shell/ScreenModeWindow.h"

#include "platform/ElasticLight.h"
#include "platform/Form.h"
#include "platform/Twips.h"
#include "shell/ScreenModes.h"

namespace shell::screen {

namespace {

// The fixed dialog border: a title with a close box, no minimize or maximize box. A change of
// border hides a shown window, so it is changed only when it differs.
void useFixedDialogBorder(platform::Form& window) {
    const Qt::WindowFlags wanted = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (window.windowFlags() == wanted) {
        return;
    }
    const bool shown = window.isVisible();
    window.setWindowFlags(wanted);
    if (shown) {
        window.show();
    }
}

}  // namespace

void applyScreenMode(platform::Form& window, platform::ElasticLight& elastic, const QString& name,
                     int mode) {
    const Rule* rule = ruleOf(name);
    if (!rule) {
        return;
    }
    if (mode == kMaximum) {
        elastic.setEnabled(true);
        useFixedDialogBorder(window);
        window.setCaption(rule->maximumTitle);
        const int sw = platform::screenWidthTwips();
        const int sh = platform::screenHeightTwips();
        window.setHeightTwips(heightFor(*rule, sh));
        window.setWidthTwips(widthFor(*rule, sw, sh, window.heightTwips()));
        window.moveTwips(leftFor(*rule, sw, window.widthTwips()),
                         topFor(*rule, sh, window.heightTwips()));
    } else if (mode == kStandard) {
        elastic.setEnabled(false);
        useFixedDialogBorder(window);
        window.setCaption(rule->standardTitle);
        window.setWindowState(window.windowState() &
                              ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    }
}

}  // namespace shell::screen
