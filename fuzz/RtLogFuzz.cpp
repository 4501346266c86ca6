// libFuzzer target of the RT-capture log kept in a test record: reading it back into the
// program-wide log and clearing its markers for a rebuilt graph.
#include "FuzzTarget.h"
#include "common/RtLogReset.h"
#include "live/RtLogLoad.h"
#include "live/RtLogRecord.h"
#include "store/TestRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const store::Test_Record record = store::decodeTestRecord(fuzzBytes(data, size));
    live::loadRtLog(record);
    live::resetRtMarkers();
    return 0;
}

std::vector<QByteArray> fuzzSeeds() {
    live::RtLogValues v;
    v.preRestMin = 2;
    v.walkMin = 6;
    v.postRestMin = 3;
    v.intervalSec = 2;
    v.restStartSec[1] = 130;
    v.restEndSec[1] = 160;
    v.restStartText[1] = QStringLiteral("02:10");
    v.restLengthText[1] = QStringLiteral("00:30");
    v.lapText[1] = QStringLiteral("01:05");
    v.borgChest[1] = QStringLiteral("3");
    v.borgLegs[1] = QStringLiteral("4");
    v.lapCount = 1;
    v.comment = QStringLiteral("休憩1回");
    v.patientName = QStringLiteral("山田　太郎");
    v.saveDate = QDate(2026, 3, 4);
    store::Test_Record r;
    live::writeRtLog(r, v);
    const QByteArray whole = store::encodeTestRecord(r);
    return {whole, whole.left(8000)};
}
