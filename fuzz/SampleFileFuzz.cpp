// libFuzzer target of the .KDF sample file: reading it and putting it into the shown and the
// comparison series.
#include "FuzzTarget.h"
#include "store/SampleFile.h"
#include "store/SampleSeries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const store::SampleFileContent file = store::decodeSampleFile(fuzzBytes(data, size));
    fuzzRequire(qsizetype(file.samples.size()) * store::kSampleRecordLength <= qsizetype(size));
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
