/*
 * Answers requests for these pages with one shared, default-built HelpPage. The page functions
 * only forward to noPageYet, so they return the same object and can't be told apart by address.
 */
#include "help/HelpPages.h"

// Pages not written yet: no sub-topics, so every request shows the bare heading.
namespace help {

namespace {
// Built on the first call and kept for the life of the program, so the returned reference doesn't
// dangle.
const HelpPage& noPageYet() {
    static const HelpPage page;
    return page;
}
}  // namespace

const HelpPage& pageF01() {
    return noPageYet();
}
const HelpPage& pageF03() {
    return noPageYet();
}
const HelpPage& pageF05() {
    return noPageYet();
}
const HelpPage& pageF06() {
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
const HelpPage& pageF12() {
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
const HelpPage& pageF17() {
    return noPageYet();
}
const HelpPage& pageMain() {
    return noPageYet();
}
const HelpPage& pageWarning() {
    return noPageYet();
}

}  // namespace help
