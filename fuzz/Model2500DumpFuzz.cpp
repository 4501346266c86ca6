// libFuzzer target of the "2500" memory dump: recordings behind FC markers.
#include <QDateTime>

#include "FuzzTarget.h"
#include "NoninDump.h"
#include "NoninDumpFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzNoninDump(fuzzBytes(data, size), false);
    return 0;
}

std::vector<QByteArray> fuzzSeeds() {
    const QDateTime start(QDate(2026, 3, 4), QTime(23, 59, 0));
    oxisim::DumpRecording one{4, start, {{97, 70}, {96, 72}, {95, 75}}, false};
    // A later recording that ends in a 0/0 sample.
    oxisim::DumpRecording two{4, start.addDays(2), {{93, 88}, {92, 90}, {0, 0}}, false};
    const QByteArray whole = oxisim::model2500Dump({one, two});
    // The last seed breaks off at two thirds of the dump, so the corpus also starts from an
    // incomplete one.
    return {oxisim::model2500Dump({one}), whole, whole.left(whole.size() * 2 / 3)};
}
