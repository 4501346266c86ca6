// libFuzzer target of the Ubix memory image: the split into recordings, the listing and the
// decoding of each listed recording.
#include <QDateTime>
#include <algorithm>

#include "FuzzTarget.h"
#include "UbixDump.h"
#include "device/DigitText.h"
#include "device/RecordingDecode.h"
#include "device/UbixImage.h"
#include "device/UbixListing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text = device::toDigitText(fuzzBytes(data, size), 1000);
    device::UbixScan scan = device::scanUbixImage(text);
    fuzzRequire(scan.count() >= 0 && scan.count() <= device::kUbixMaxEntries);
    for (device::UbixRecording& r : scan.entries) {
        device::setUbixStart(r);
    }
    const device::UbixListing listing = device::listUbixRecordings(
        scan.entries, text, [](int) { return QStringLiteral("00:10:00"); });
    fuzzRequire(listing.listed <= device::kUbixListLimit && listing.listed <= scan.count());
    for (int i = 1; i <= listing.listed; ++i) {
        const device::UbixRecording& r = scan.entries[std::size_t(i)];
        const std::size_t capacity = std::size_t(std::max(r.samples, 0)) + 301;
        std::vector<int> spo2(capacity), pulse(capacity);
        std::vector<QString> time(capacity);
        device::decodeSamples(text, r.startPos, r.endPos, device::SampleLayout::Ubix, 0,
                              std::max(r.interval, 1), {spo2, pulse, time});
    }
    return 0;
}

std::vector<QByteArray> fuzzSeeds() {
    const QDateTime end(QDate(2026, 3, 4), QTime(10, 0, 0));
    QList<oxisim::DumpSample> samples;
    for (int i = 0; i < 40; ++i) {
        samples.append({90 + i % 8, 60 + i % 30});
    }
    const QByteArray one = oxisim::ubixImage({{0, end, samples}});
    const QByteArray two = oxisim::ubixImage({{0, end, samples}, {1, end.addSecs(3600), samples}});
    return {one, two, two.left(two.size() / 3)};
}
