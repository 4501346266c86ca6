#pragma once

#include "help/HelpPage.h"

// The help pages as data, one function a page; each builds its page once.
namespace help {

const HelpPage& pageF01();      // oximeter selection
const HelpPage& pageF02();      // the data screens
const HelpPage& pageF03();      // drivers and COM port numbers
const HelpPage& pageF05();      // walk-test graph creation: RT capture, memory download
const HelpPage& pageF06();      // real-time measurement, alarms and reconnection, comments
const HelpPage& pageF09();      // pre-test patient registration
const HelpPage& pageF10_1();    // measurement parameters, sub-pages 0 to 7
const HelpPage& pageF10_2();    // measurement parameters, sub-pages 8 to 15
const HelpPage& pageF11();      // the launcher's menu pages
const HelpPage& pageF12();      // memory download
const HelpPage& pageF13();      // graph lines
const HelpPage& pageF14();      // report selection
const HelpPage& pageF15();      // patient change
const HelpPage& pageF17();      // Bluetooth pairing
const HelpPage& pageMain();     // the overview of the program
const HelpPage& pageWarning();  // troubleshooting

}  // namespace help
