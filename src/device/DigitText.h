#pragma once

#include <QByteArray>
#include <functional>

// The digit text of a memory dump: every byte written as three decimal digits, positions
// 1-based, three characters per byte.
namespace device {

// The value of the 3-digit group at 1-based position `pos`; -1 when the group is not there or is
// not a number.
int groupValue(const QByteArray& text, qint64 pos);

// The bytes as digit text. `onStep` runs each time more than `step` further bytes are done, with
// the progress position (bytes done / step), so a caller yields per progress step, not per byte.
QByteArray toDigitText(const QByteArray& raw, qint64 step,
                       const std::function<void(qint64 position)>& onStep = {});

// The progress strip's scale over `units`: the first step = base × m (m = 1, 2, ...) whose extent
// units / step (rounded, a half to even) is negative, below the step, below 100 or within
// [low, high].
struct ProgressScale {
    qint64 step = 0;
    qint64 extent = 0;
};
ProgressScale progressScale(qint64 units, int base, qint64 low, qint64 high);

}  // namespace device
