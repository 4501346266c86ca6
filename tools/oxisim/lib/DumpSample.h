#pragma once

namespace oxisim {

// One sample of an oximeter's memory, as the dump generators take it.
struct DumpSample {
    int spo2 = 0;
    int pulse = 0;
};

}  // namespace oxisim
