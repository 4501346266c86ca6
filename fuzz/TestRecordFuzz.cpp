// libFuzzer target of the .KPF test record: reading it, its history-list row and the write back,
// which keeps every byte of a record that nothing changed.
#include "FuzzTarget.h"
#include "store/TestList.h"
#include "store/TestRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    const store::Test_Record record = store::decodeTestRecord(bytes);
    const QByteArray written = store::encodeTestRecord(record);
    fuzzRequire(written.size() == store::kTestRecordLength);
    fuzzRequire(written.startsWith(bytes.left(store::kTestRecordLength)));
    store::testListRow(bytes);
    return 0;
}

std::vector<QByteArray> fuzzSeeds() {
    store::Test_Record r;
    r.Patient_Name = QStringLiteral("山田　太郎");
    r.Patient_ID = QStringLiteral("A-0012");
    r.Test_Date = QStringLiteral("2026/03/04");
    r.Start_Time = QStringLiteral("09:30:00");
    r.Sample_Count = 180;
    r.File_Key = 46085.396;
    r.Rest_Marker_Count = 1;
    r.Rest_Marker_Start[1] = 30;
    r.Rest_Marker_End[1] = 60;
    r.Comment = QStringLiteral("ﾃｽﾄ ①Ⅱ～");
    const QByteArray whole = store::encodeTestRecord(r);
    return {whole, whole.left(1262), store::encodeTestRecord(store::Test_Record{})};
}
