#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "longrec/LongRecHourly.h"

namespace longrec {

// The drawing of each hour panel's strips, put off until the panel comes into view: a day's
// column holds far more hours than the port shows. Each panel's layers are kept in the order
// they were given and drawn in that order, so a strip drawn late ends as it would have at once.
class HourDeferred {
public:
    using Layer = std::function<void()>;

    void add(int panel, Layer layer) {
        if (panel >= 0 && panel <= kHourPanelLast) {
            m_layers[std::size_t(panel)].push_back(std::move(layer));
            m_any = true;
        }
    }
    bool pending(int panel) const {
        return panel >= 0 && panel <= kHourPanelLast && !m_layers[std::size_t(panel)].empty();
    }
    bool any() const { return m_any; }
    // Runs the panel's layers once, each through `run`, and forgets them.
    template <class Run>
    void draw(int panel, Run&& run) {
        if (!pending(panel)) {
            return;
        }
        std::vector<Layer> layers = std::move(m_layers[std::size_t(panel)]);
        m_layers[std::size_t(panel)].clear();
        for (const Layer& layer : layers) {
            run(layer);
        }
        m_any = false;
        for (const std::vector<Layer>& left : m_layers) {
            m_any = m_any || !left.empty();
        }
    }
    // Forgets every panel's layers, as a wiped column has nothing left to draw.
    void drop() {
        for (std::vector<Layer>& layers : m_layers) {
            layers.clear();
        }
        m_any = false;
    }

private:
    std::array<std::vector<Layer>, kHourPanelLast + 1> m_layers;
    bool m_any = false;
};

}  // namespace longrec
