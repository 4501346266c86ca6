#pragma once

#include <array>

#include "longrec/LongRecHourly.h"
#include "platform/ControlArray.h"

namespace longrec {

// The controls of each hour panel, looked up once for a pass over the day's samples. A panel
// without its control is asked for it again, so that it fails as the lookup does.
template <class T>
class HourPanels {
public:
    explicit HourPanels(const platform::ControlArray<T>& controls) : m_controls(controls) {
        for (int i = 0; i <= kHourPanelLast; ++i) {
            m_kept[std::size_t(i)] = controls.at(i);
        }
    }

    T& operator[](int panel) const {
        T* const kept =
            panel >= 0 && panel <= kHourPanelLast ? m_kept[std::size_t(panel)] : nullptr;
        return kept != nullptr ? *kept : m_controls[panel];
    }

private:
    const platform::ControlArray<T>& m_controls;
    std::array<T*, kHourPanelLast + 1> m_kept{};
};

}  // namespace longrec
