#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "longrec/LongRecHourly.h"

namespace longrec {

// One step of drawing a panel's strips, made from a recipe of the values it draws.
class HourLayer {
public:
    virtual ~HourLayer() = default;
    virtual void draw() const = 0;
    // Whether `other` is the same step with the same recipe, so that it draws the same on the
    // same strips.
    virtual bool sameAs(const HourLayer& other) const = 0;
};

// A layer that draws `recipe` with `draw(recipe)`. The drawing reads nothing but its recipe and
// the strips of its panel; each place that makes layers has a drawing of its own type.
template <class Recipe, class Draw>
class HourRecipeLayer final : public HourLayer {
public:
    HourRecipeLayer(Recipe recipe, Draw draw)
        : m_recipe(std::move(recipe)), m_draw(std::move(draw)) {}
    void draw() const override { m_draw(m_recipe); }
    bool sameAs(const HourLayer& other) const override {
        const auto* same = dynamic_cast<const HourRecipeLayer*>(&other);
        return same != nullptr && same->m_recipe == m_recipe;
    }

private:
    Recipe m_recipe;
    Draw m_draw;
};

template <class Recipe, class Draw>
std::shared_ptr<const HourLayer> hourLayer(Recipe recipe, Draw draw) {
    return std::make_shared<HourRecipeLayer<Recipe, Draw>>(std::move(recipe), std::move(draw));
}

// What a strip's drawing depends on besides its layers: its scale and the pixels it is shown in,
// to which its traces are thinned.
struct HourStripFrame {
    double scaleWidth = 0;
    double scaleHeight = 0;
    int width = 0;
    int height = 0;
    double pixelRatio = 1;
    bool operator==(const HourStripFrame&) const = default;
};
using HourPanelFrame = std::array<HourStripFrame, 3>;

// The drawing of each hour panel's strips, put off until the panel comes into view: a day's
// column holds far more hours than the port shows. Each panel's layers are kept in the order
// they were given and drawn in that order, so a strip drawn late ends as it would have at once.
// The strips keep what they were last drawn with: layers that their drawing already holds, in
// the same frame, are not drawn again, so a day shown again costs nothing to draw.
class HourDeferred {
public:
    void add(int panel, std::shared_ptr<const HourLayer> layer) {
        if (panel >= 0 && panel <= kHourPanelLast) {
            Panel& p = m_panels[std::size_t(panel)];
            p.wanted.push_back(std::move(layer));
            p.settled = false;
        }
    }
    bool pending(int panel) const {
        return panel >= 0 && panel <= kHourPanelLast && !m_panels[std::size_t(panel)].settled;
    }
    bool any() const {
        for (const Panel& p : m_panels) {
            if (!p.settled) {
                return true;
            }
        }
        return false;
    }
    // Brings the panel's strips to its layers in `frame`: they draw on what the strips hold
    // where that is the start of them in the same frame, else on strips that `wipe` starts
    // afresh; each layer drawn through `run`. `mayWait`: strips that hold more than the layers
    // given so far are left as they are, for the layers still to come.
    template <class Wipe, class Run>
    void draw(int panel, const HourPanelFrame& frame, bool mayWait, Wipe&& wipe, Run&& run) {
        if (!pending(panel)) {
            return;
        }
        Panel& p = m_panels[std::size_t(panel)];
        std::size_t common = 0;
        if (p.held && p.frame == frame) {
            while (common < p.drawn.size() && common < p.wanted.size() &&
                   p.drawn[common]->sameAs(*p.wanted[common])) {
                ++common;
            }
        }
        if (!p.held || p.frame != frame || common < p.drawn.size()) {
            if (mayWait && p.held && p.frame == frame && common == p.wanted.size()) {
                return;
            }
            wipe();
            common = 0;
        }
        for (std::size_t k = common; k < p.wanted.size(); ++k) {
            run(*p.wanted[k]);
        }
        p.drawn = p.wanted;
        p.frame = frame;
        p.held = true;
        p.settled = true;
    }
    // Forgets every panel's layers, as a column drawn anew gives them again; the strips keep
    // what they hold.
    void drop() {
        for (Panel& p : m_panels) {
            p.wanted.clear();
            p.settled = p.held && p.drawn.empty();
        }
    }
    // The panel's strips were started afresh in `frame`, as `wipe` starts them: they hold
    // nothing, and nothing is wanted of them.
    void wiped(int panel, const HourPanelFrame& frame) {
        if (panel >= 0 && panel <= kHourPanelLast) {
            m_panels[std::size_t(panel)] = Panel{{}, {}, frame, true, true};
        }
    }
    // Whether the panel's strips hold nothing since they were last started afresh.
    bool blank(int panel) const {
        if (panel < 0 || panel > kHourPanelLast) {
            return false;
        }
        const Panel& p = m_panels[std::size_t(panel)];
        return p.held && p.drawn.empty();
    }

private:
    struct Panel {
        std::vector<std::shared_ptr<const HourLayer>> wanted;
        // What the strips hold since they were last wiped, in the frame they were drawn in;
        // `held` false while they hold something else.
        std::vector<std::shared_ptr<const HourLayer>> drawn;
        HourPanelFrame frame{};
        bool held = false;
        bool settled = true;
    };
    std::array<Panel, kHourPanelLast + 1> m_panels;
};

}  // namespace longrec
