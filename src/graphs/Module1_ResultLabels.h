#pragma once

namespace Module1 {

// The walk-test results back to dashes: the main window's result captions and the launcher's
// walking-distance panel, whose captions the reports print; the captions of a compared past
// test are hidden.
void Result_Labels_Clear();

}  // namespace Module1
