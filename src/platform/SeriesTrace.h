#pragma once

#include <cmath>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// An allocator that leaves the numbers a vector grows by unset: a trace's values are written
// before any trace reads them, and clearing a day's room first would write it twice.
template <class T>
struct UnsetAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UnsetAllocator<U>;
    };
    UnsetAllocator() = default;
    template <class U>
    explicit UnsetAllocator(const UnsetAllocator<U>&) noexcept {}
    template <class U>
    void construct(U* at) noexcept {
        ::new (static_cast<void*>(at)) U;
    }
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
};

// The whole numbers a trace reads its points from.
using TraceValueList = std::vector<int, UnsetAllocator<int>>;

// The points of a trace read from a series of whole numbers that the trace shares and nobody
// changes, so that a drawing keeps no copy of its points: point p (from 0) has y = yBase - yScale
// * values[first + p] and lies in the run that holds it at that run's x plus p - firstPoint of
// its steps.
struct SeriesTrace {
    struct Run {
        std::size_t firstPoint = 0;
        double x = 0;
        double step = 0;
    };

    std::shared_ptr<const TraceValueList> values;
    std::size_t first = 0;
    std::size_t count = 0;
    int yBase = 0;
    int yScale = 1;
    // In the order of their first points, the first at 0.
    std::vector<Run> runs;

    // Whether x plus up to `steps` steps, added one by one or at once, comes out the same: whole
    // numbers of 1024ths below 2^43 add up exactly.
    static bool exactSums(double x, double step, double steps) {
        constexpr double kGrid = 1024;
        constexpr double kExactBelow = 8796093022208.0;
        return step >= 0 && std::floor(x * kGrid) == x * kGrid &&
               std::floor(step * kGrid) == step * kGrid && std::abs(x) + steps * step < kExactBelow;
    }
    // The one expression of a point's x, for whoever makes the runs and whoever reads them.
    static double xOf(const Run& run, std::size_t point) {
        return run.x + double(point - run.firstPoint) * run.step;
    }
    double yOf(std::size_t point) const {
        return double(yBase - yScale * (*values)[first + point]);
    }
    const Run& runOf(std::size_t point) const {
        if (runs.size() == 1) {
            return runs.front();
        }
        std::size_t low = 0;
        std::size_t high = runs.size();
        while (high - low > 1) {
            const std::size_t mid = (low + high) / 2;
            (runs[mid].firstPoint <= point ? low : high) = mid;
        }
        return runs[low];
    }
};

// The runs of a trace made point by point: a point lies at the x its run gives it, else it
// starts a run of its own.
class SeriesRuns {
public:
    void clear() {
        m_count = 0;
        m_runs.clear();
        m_stepKnown = false;
    }
    void place(double x) {
        const std::size_t p = m_count++;
        if (m_runs.empty()) {
            m_runs.push_back({0, x, 0});
            return;
        }
        SeriesTrace::Run& run = m_runs.back();
        if (!m_stepKnown) {
            run.step = x - run.x;
            m_stepKnown = true;
        }
        if (SeriesTrace::xOf(run, p) != x) {
            m_runs.push_back({p, x, 0});
            m_stepKnown = false;
        }
    }
    // Places `count` points from `x` on, each `step` after the last as a sum: as place() of each.
    void placeSteps(double x, double step, std::size_t count) {
        std::size_t k = 0;
        while (k < count) {
            if (m_runs.empty() || !m_stepKnown) {
                place(x);
                x += step;
                ++k;
                continue;
            }
            // The points that lie where the run gives them need only that comparison; where
            // every sum is exact, the first of them answers for all.
            const SeriesTrace::Run run = m_runs.back();
            std::size_t p = m_count;
            if (run.step == step &&
                SeriesTrace::exactSums(run.x, step, double(p + count - run.firstPoint)) &&
                SeriesTrace::exactSums(x, step, double(count)) && SeriesTrace::xOf(run, p) == x) {
                m_count += count - k;
                return;
            }
            for (; k < count && SeriesTrace::xOf(run, p) == x; ++k, ++p) {
                x += step;
            }
            m_count = p;
            if (k < count) {
                place(x);
                x += step;
                ++k;
            }
        }
    }
    std::size_t count() const { return m_count; }
    const std::vector<SeriesTrace::Run>& runs() const { return m_runs; }

private:
    std::size_t m_count = 0;
    std::vector<SeriesTrace::Run> m_runs;
    bool m_stepKnown = false;
};

}  // namespace platform
