#include "help/HelpPages.h"

// Pages not written yet: no sub-topics, so every request shows the bare heading.
namespace help {

namespace {
const HelpPage& noPageYet() {
    static const HelpPage page;
    return page;
}
}  // namespace

const HelpPage& pageF02() {
    return noPageYet();
}

}  // namespace help
