// libFuzzer target of Pulse_Model.FIL: reading the packed registry record and writing it back,
// which keeps every byte of a record that nothing changed.
#include "FuzzTarget.h"
#include "store/DeviceRecord.h"

// Input past the record length is cut off, while shorter input goes to the decoder as it is.
// Either way the record written back has to have the full length.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzzBytes(data, size).left(store::kDeviceRecordLength);
    const DeviceRegistryRecord record = store::decodeDeviceRecord(bytes);
    const QByteArray written = store::encodeDeviceRecord(record);
    fuzzRequire(written.size() == store::kDeviceRecordLength);
    // Decoding the written bytes again must give the same Parity texts, whatever bytes the first
    // decoding took them from.
    fuzzRequire(store::decodeDeviceRecord(written).Parity == record.Parity);
    // The converted texts are dropped: the calls only have to get through any memo bytes without a
    // crash.
    for (const QByteArray& memo : record.Memo) {
        store::deviceText(memo);
        store::deviceRawText(memo);
    }
    return 0;
}

std::vector<QByteArray> fuzzSeeds() {
    DeviceRegistryRecord r;
    r.Slot = 2;
    r.Com_Port = 3;
    r.Maker_Names[1] = store::deviceFixed(QStringLiteral("Nonin"), store::kDeviceNameBytes);
    r.Model_Names[1][1] =
        store::deviceFixed(QStringLiteral("WristOx 3150"), store::kDeviceNameBytes);
    // A memo outside ASCII, so that the corpus also holds Japanese text.
    r.Memo[1] = store::deviceFixed(QStringLiteral("病棟用"), store::kDeviceMemoBytes);
    r.Parity[1] = store::deviceVariable(QStringLiteral("N"));
    r.Baud[1] = 9600;
    r.Clock_Offset_Sign[1] = store::deviceVariable(QStringLiteral("+"));
    const QByteArray whole = store::encodeDeviceRecord(r);
    // A full record, the same one broken off after 700 bytes, and one with nothing set.
    return {whole, whole.left(700), store::encodeDeviceRecord(DeviceRegistryRecord{})};
}
