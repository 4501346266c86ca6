// libFuzzer target of System_data.FIL: reading the parameter record and writing it back, which
// keeps every byte of a record that nothing changed.
#include "FuzzTarget.h"
#include "store/ParamRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    const QByteArray written = store::encodeParamRecord(store::decodeParamRecord(bytes));
    fuzzRequire(written.size() == store::kParamRecordLength);
    fuzzRequire(written.startsWith(bytes.left(store::kParamRecordLength)));
    return 0;
}

std::vector<QByteArray> fuzzSeeds() {
    store::Param_Record p;
    p.Spo2_Base_Line = 90;
    p.Facility_Name = QStringLiteral("○○病院　リハビリ科");
    p.Department_Names[1] = QStringLiteral("呼吸器内科");
    p.Doctor_Names[2] = QStringLiteral("佐藤");
    const QByteArray whole = store::encodeParamRecord(p);
    return {whole, whole.left(2500), store::encodeParamRecord(store::Param_Record{})};
}
