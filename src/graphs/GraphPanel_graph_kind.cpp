#include "graphs/GraphFrame.h"
#include "graphs/GraphPanel.h"
#include "platform/Colors.h"

namespace {

constexpr std::uint32_t kGraphKindHover = 0xE0E0E0;

}  // namespace

// The two graph buttons show a grey face while the pointer is over them; a click on either
// "Borg値" caption gives the scale button back after a rest marker took it away.
void graphs::GraphPanel::wireGraphKind() {
    for (const int i : {0, 4}) {
        platform::SSCommand& button = f.SSCommand6()[i];
        connect(&button, &platform::SSCommand::MouseEnter, this,
                [&button] { button.setBackColor(kGraphKindHover); });
        connect(&button, &platform::SSCommand::MouseLeave, this,
                [&button] { button.setBackColor(platform::syscolor::kButtonFace); });
    }
    for (const int i : {0, 1}) {
        connect(&Label35[i], &platform::Label::Click, this,
                [this] { f.SSCommand6()[0].setEnabled(true); });
    }
}
