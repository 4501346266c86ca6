/*
 * Converts a memory dump to decimal digit text, reads single values back from it, and works out
 * the scale of a progress display. toDigitText and groupValue share the layout of three characters
 * a byte, so byte n, counted from 0, is at position 3n + 1.
 */
#include "device/DigitText.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace device {

namespace {

// Computed at compile time, so the conversion copies digits instead of dividing for each byte.
// Value 207 has '2', '0', '7' at 621 to 623.
constexpr std::array<char, 768> makeDigitTable() {
    std::array<char, 768> table{};
    for (int value = 0; value < 256; ++value) {
        table[3 * value] = char('0' + value / 100);
        table[3 * value + 1] = char('0' + value / 10 % 10);
        table[3 * value + 2] = char('0' + value % 10);
    }
    return table;
}

constexpr std::array<char, 768> kDigits = makeDigitTable();

qint64 roundHalfEven(double value) {
    return qint64(std::nearbyint(value));
}

}  // namespace

int groupValue(const QByteArray& text, qint64 pos) {
    // The last group of a 6-character text starts at 4; position 5 would run past the end and
    // gives -1.
    if (pos < 1 || pos + 2 > text.size()) {
        return -1;
    }
    int value = 0;
    for (qint64 i = pos - 1; i < pos + 2; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return -1;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

QByteArray toDigitText(const QByteArray& raw, qint64 step,
                       const std::function<void(qint64 position)>& onStep) {
    QByteArray text(raw.size() * 3, Qt::Uninitialized);
    const auto* in = reinterpret_cast<const unsigned char*>(raw.constData());
    char* out = text.data();
    // A dump is up to a few hundred thousand bytes: converted in runs between the progress
    // reports, the whole of it at once when no one follows the progress.
    const bool reports = step > 0 && onStep;
    // A run is one byte longer than the step, so with a step of 100 the first report comes after
    // 101 bytes, as position 1.
    const qint64 run = reports ? step + 1 : raw.size();
    for (qint64 done = 0; done < raw.size();) {
        const qint64 end = std::min<qint64>(raw.size(), done + run);
        for (const unsigned char* byte = in + done; byte != in + end; ++byte, out += 3) {
            const char* digits = kDigits.data() + 3 * *byte;
            out[0] = digits[0];
            out[1] = digits[1];
            out[2] = digits[2];
        }
        done = end;
        // A shorter last run makes no report, so the last position reported may lie below the end.
        if (reports && end % run == 0) {
            onStep(end / step);
        }
    }
    return text;
}

ProgressScale progressScale(qint64 units, int base, qint64 low, qint64 high) {
    // With a positive base the loop ends, since the step grows with m while the extent shrinks.
    // For 100000 units, base 10 and a range of 200 to 500, m = 20 is the first to fit: step 200,
    // extent 500.
    for (qint64 m = 1;; ++m) {
        const qint64 step = qint64(base) * m;
        const qint64 extent = roundHalfEven(double(units) / double(step));
        if (extent < 0 || extent < step || extent < 100 || (extent >= low && extent <= high)) {
            return {step, extent};
        }
    }
}

}  // namespace device
