#include "live/LiveFrame.h"
#include "live/LivePanel.h"
#include "platform/Colors.h"

namespace live {

// What a test shown before leaves on the live frame: the Borg prompt and its value labels.
void LivePanel::reset() {
    Timer12->setEnabled(false);
    f.Label50()[9].setCaption(QStringLiteral("ボルグ"));
    // Label70(10), the "★" that opens the Borg entry, stays as it is.
    for (const auto& [first, last] : {std::pair{12, 23}, std::pair{0, 9}}) {
        for (int i = first; i <= last; ++i) {
            if (platform::Label* label = Label70.at(i)) {
                label->setEnabled(false);
                label->setBackColor(platform::syscolor::kButtonFace);
            }
        }
    }
}

}  // namespace live
