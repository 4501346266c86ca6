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
const HelpPage& pageF09() {
    return noPageYet();
}
const HelpPage& pageF10_1() {
    return noPageYet();
}
const HelpPage& pageF10_2() {
    return noPageYet();
}
const HelpPage& pageF11() {
    return noPageYet();
}
const HelpPage& pageF13() {
    return noPageYet();
}
const HelpPage& pageF14() {
    return noPageYet();
}
const HelpPage& pageF15() {
    return noPageYet();
}
const HelpPage& pageMain() {
    return noPageYet();
}

}  // namespace help
