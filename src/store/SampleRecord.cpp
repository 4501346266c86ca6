#include "store/SampleRecord.h"

#include "store/RecordIO.h"

namespace store {

Sample_Record decodeSampleRecord(const QByteArray& bytes) {
    const RecordReader in(bytes);
    Sample_Record r;
    r.Spo2 = in.i16(0);
    r.Pulse = in.i16(2);
    r.Time = in.rawText(4, 8);
    r.Last_Index = in.i32(12);
    return r;
}

QByteArray encodeSampleRecord(const Sample_Record& r) {
    QByteArray bytes(kSampleRecordLength, '\0');
    RecordWriter out(bytes);
    out.setI16(0, r.Spo2);
    out.setI16(2, r.Pulse);
    out.setText(4, 8, r.Time);
    out.setI32(12, r.Last_Index);
    return bytes;
}

}  // namespace store
