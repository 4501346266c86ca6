// libFuzzer target of the WristOx memory dump: recordings behind FE FD FB syncs.
#include <QDateTime>

#include "FuzzTarget.h"
#include "NoninDump.h"
#include "NoninDumpFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzNoninDump(fuzzBytes(data, size), true);
    return 0;
}

std::vector<QByteArray> fuzzSeeds() {
    // Both recordings are built from one base time, the second a day later and with a different
    // first field and last flag, so their joined dump holds unlike neighbours.
    const QDateTime start(QDate(2026, 3, 4), QTime(9, 30, 0));
    oxisim::DumpRecording one{2, start, {{97, 70}, {96, 72}, {95, 75}, {127, 0}}, false};
    oxisim::DumpRecording two{4, start.addDays(1), {{93, 88}, {92, 90}}, true};
    const QByteArray whole = oxisim::wristOxDump({one, two});
    // The halved dump breaks off wherever size / 2 falls, giving the fuzzer a truncated input to
    // start from.
    return {oxisim::wristOxDump({one}), whole, whole.left(whole.size() / 2)};
}
