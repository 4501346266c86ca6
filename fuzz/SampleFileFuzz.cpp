// libFuzzer target of the .KDF sample file: reading it and putting it into the shown and the
// comparison series.
#include <QTemporaryFile>

#include "FuzzTarget.h"
#include "store/SampleFile.h"
#include "store/SampleSeries.h"

namespace {

// The file read from disk, decoded where its bytes lie, must give what the same bytes decode to.
void requireReadAsDecoded(const QByteArray& bytes, const store::SampleFileContent& decoded) {
    QTemporaryFile saved;
    fuzzRequire(saved.open() && saved.write(bytes) == bytes.size() && saved.flush());
    const store::SampleFileContent read = store::readSampleFile(saved.fileName());
    fuzzRequire(read.lastIndex == decoded.lastIndex && !read.cut &&
                read.samples.size() == decoded.samples.size());
    for (std::size_t k = 0; k < read.samples.size(); ++k) {
        const store::Sample_Record a = read.samples[k];
        const store::Sample_Record b = decoded.samples[k];
        fuzzRequire(a.Spo2 == b.Spo2 && a.Pulse == b.Pulse && a.Time == b.Time &&
                    a.Time.isNull() == b.Time.isNull() && a.Last_Index == b.Last_Index);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    const store::SampleFileContent file = store::decodeSampleFile(bytes);
    fuzzRequire(qsizetype(file.samples.size()) * store::kSampleRecordLength <= qsizetype(size));
    requireReadAsDecoded(bytes, file);
    store::loadSampleSeries(file, 300, false);
    store::loadSampleSeries(file, 0, true);
    store::loadComparisonSeries(file);
    return 0;
}

std::vector<QByteArray> fuzzSeeds() {
    std::vector<store::Sample_Record> records;
    for (int i = 0; i <= 20; ++i) {
        records.push_back({qint16(90 + i % 7), qint16(70 + i),
                           QStringLiteral("09:30:%1").arg(i, 2, 10, QLatin1Char('0')), 20});
    }
    const QByteArray whole = store::encodeSampleFile(records);
    return {whole, whole.left(whole.size() - 5), store::encodeSampleFile({records[0]})};
}
