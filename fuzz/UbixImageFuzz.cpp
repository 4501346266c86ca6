// libFuzzer target of the Ubix memory image: the split into recordings, the listing and the
// decoding of each listed recording. An image is 130816 bytes of mostly erased memory, so the
// input is an image's two used parts only, spread out over erased memory by the target: the
// front of the recording area and the header table with the last-recording area behind it. A
// first byte with its low bit set cuts the image after the front part, as a broken-off
// download does.
#include <QDateTime>
#include <algorithm>

#include "FuzzTarget.h"
#include "UbixDump.h"
#include "device/DigitText.h"
#include "device/RecordingDecode.h"
#include "device/UbixImage.h"
#include "device/UbixListing.h"

namespace {

constexpr qsizetype kTailBytes = device::kUbixImageSize - device::kUbixHeaderTable;
constexpr char kErased = char(255);

QByteArray imageOf(const QByteArray& input) {
    if (input.isEmpty()) {
        return {};
    }
    const bool cut = (input[0] & 1) != 0;
    const QByteArray parts = input.mid(1);
    const qsizetype tail = cut ? 0 : std::min(kTailBytes, parts.size() / 2);
    QByteArray image =
        parts.left(std::min<qsizetype>(parts.size() - tail, device::kUbixRecordingArea));
    if (cut) {
        return image;
    }
    image = image.leftJustified(device::kUbixImageSize - tail, kErased);
    image += parts.right(tail);
    return image.leftJustified(device::kUbixImageSize, kErased);
}

// An image of the simulated oximeter in the input form: its front up to the erased memory, and
// its header table and last-recording area.
QByteArray inputOf(const QByteArray& image) {
    const QByteArray area = image.left(device::kUbixRecordingArea);
    qsizetype used = area.size();
    while (used > 0 && area[used - 1] == kErased) {
        --used;
    }
    return QByteArray(1, '\0') + area.left(std::max(used, kTailBytes)) +
           image.mid(device::kUbixHeaderTable);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text = device::toDigitText(imageOf(fuzzBytes(data, size)), 1000);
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
    QByteArray cut = inputOf(two).left(200);
    cut[0] = 1;
    return {inputOf(one), inputOf(two), cut};
}
