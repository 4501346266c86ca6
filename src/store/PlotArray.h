#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "store/IndexIterator.h"
#include "store/SharedClock.h"

namespace store {

// A per-position array of the drawings and of the shown series. Its size covers every position a
// drawing or a live test may reach (ten per sample, more after a gap in the recording), but one
// writes about one position per sample: only the positions up to the last one written since the
// array was last dimensioned are held, every other one reads as the empty value. Dimensioning
// keeps the buffer and leaves the prefix held before as it was, to be emptied only where a
// later write passes over it without writing, so a drawing costs what it writes. Reading an
// index at or beyond size() is as for a vector: operator[] must not, at() throws.
template <class T>
class PlotArray {
public:
    using value_type = T;
    using size_type = std::size_t;

    using const_iterator = IndexIterator<PlotArray, T, const T&>;

    PlotArray() = default;
    PlotArray(const PlotArray& other)
        : m_buffer(other.m_buffer.begin(),
                   other.m_buffer.begin() + static_cast<std::ptrdiff_t>(other.held())),
          m_written(other.held()),
          m_size(other.size()) {}
    // Keeps this array's buffer: a copy into the plot arrays of a later drawing allocates
    // nothing when the buffer already holds the other's written prefix.
    PlotArray& operator=(const PlotArray& other) {
        if (this != &other) {
            settle();
            ++m_revision;
            const std::size_t written = other.held();
            const auto held = static_cast<std::ptrdiff_t>(written);
            if (m_buffer.size() < written) {
                m_buffer.resize(written);
            }
            std::copy(other.m_buffer.begin(), other.m_buffer.begin() + held, m_buffer.begin());
            const std::size_t dirty = std::min(std::max(m_written, m_stale), m_buffer.size());
            if (dirty > written) {
                std::fill(m_buffer.begin() + held,
                          m_buffer.begin() + static_cast<std::ptrdiff_t>(dirty), T{});
            }
            m_written = written;
            m_stale = 0;
            m_size = other.size();
        }
        return *this;
    }
    PlotArray(PlotArray&& other) noexcept
        : m_buffer(std::move(other.m_buffer)),
          m_written(std::exchange(other.m_written, 0)),
          m_stale(std::exchange(other.m_stale, 0)),
          m_size(std::exchange(other.m_size, 0)) {
        other.m_buffer.clear();
        ++other.m_revision;
    }
    PlotArray& operator=(PlotArray&& other) noexcept {
        if (this != &other) {
            ++m_revision;
            ++other.m_revision;
            m_buffer = std::move(other.m_buffer);
            other.m_buffer.clear();
            m_written = std::exchange(other.m_written, 0);
            m_stale = std::exchange(other.m_stale, 0);
            m_size = std::exchange(other.m_size, 0);
        }
        return *this;
    }

    std::size_t size() const { return m_written == kLent ? m_buffer.size() : m_size; }
    bool empty() const { return size() == 0; }

    const T& operator[](std::size_t i) const { return i < m_written ? m_buffer[i] : kEmpty; }
    // A write reaches the buffer; the positions before it that were never written are empty.
    T& operator[](std::size_t i) {
        ++m_revision;
        if (i >= m_written) {
            hold(i + 1);
        }
        return m_buffer[i];
    }
    const T& at(std::size_t i) const {
        checkIndex(i);
        return (*this)[i];
    }
    T& at(std::size_t i) {
        checkIndex(i);
        return (*this)[i];
    }

    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // Dimensions the array to `count` positions that all hold `value`.
    void assign(std::size_t count, const T& value) {
        settle();
        ++m_revision;
        emptyFrom(0);
        room(count);
        m_size = count;
        if (!(value == T{})) {
            hold(count);
            std::fill_n(m_buffer.begin(), count, value);
        }
    }
    // Positions added read as the empty value, as a vector's new elements.
    void resize(std::size_t count) {
        settle();
        ++m_revision;
        if (count < m_written) {
            emptyFrom(count);
        }
        room(count);
        m_size = count;
    }
    void clear() { resize(0); }
    // Makes the buffer ready, with nothing read otherwise: room for `capacity` positions, the
    // first `touched` of them written empty, so that a later dimensioning and writing within
    // them take memory the program holds already instead of fresh pages.
    void prepare(std::size_t capacity, std::size_t touched) {
        settle();
        room(capacity);
        if (touched > m_buffer.size()) {
            m_buffer.resize(std::min(touched, m_buffer.capacity()));
        }
    }
    void push_back(const T& value) {
        settle();
        ++m_revision;
        room(m_size + 1);
        ++m_size;
        if (!(value == T{})) {
            (*this)[m_size - 1] = value;
        }
    }

    // A writer of many positions at once, as operator[] writes them without its check at each:
    // beginWrite() makes the buffer hold the positions below `end` and gives it, endWrite() holds
    // the positions up to the last one written (below `end` too). Nothing else touches the array
    // in between.
    T* beginWrite(std::size_t end) {
        T* const buffer = beginWriteOver(end);
        emptyStale(end);
        return buffer;
    }
    // The same for a writer that empties, from staleFrom() to staleEnd(), every position below
    // the last one it writes that it does not write; the others there it leaves as they are.
    T* beginWriteOver(std::size_t end) {
        settle();
        ++m_revision;
        if (end > m_buffer.size()) {
            grow(end);
        }
        return m_buffer.data();
    }
    // The positions that may hold what an earlier drawing wrote.
    std::size_t staleFrom() const { return m_written; }
    std::size_t staleEnd() const { return std::max(m_written, std::min(m_stale, m_buffer.size())); }
    void endWrite(std::size_t end) {
        ++m_revision;
        m_written = std::max(m_written, end);
    }
    // The same for a writer that wrote every position below `written`: what was held past them
    // is emptied, the size stays.
    void endWriteAll(std::size_t written) {
        settle();
        ++m_revision;
        emptyFrom(written);
        m_written = written;
    }

    // A writer that dimensions the array and then writes every position below a count, as
    // resize(), beginWrite() and endWriteAll() do with nothing else touching the array in
    // between, and tells whether each position it wrote held that value already: the marks of
    // the array it found, taken before it began.
    struct Refill {
        std::uint64_t generation;
        std::size_t size;
        std::size_t held;
    };
    Refill beginRefill() const { return {generation(), size(), held()}; }
    // Ends the refill begun at `begun` with endWriteAll(written). When every position it wrote
    // held that value (`unchanged`) and the array holds what it held, the generation stays.
    void endRefill(const Refill& begun, std::size_t written, bool unchanged) {
        endWriteAll(written);
        if (unchanged && begun.generation != kUnsettled && begun.size == m_size &&
            begun.held <= written) {
            m_kept = m_revision - begun.generation;
        }
    }

    // The positions held, for a reader to whom a position past them is as an empty one: every
    // position from there on is empty. Valid until the array changes.
    std::span<const T> heldSpan() const { return {m_buffer.data(), held()}; }
    // The first `count` positions (no more than the size) as one run, for a reader of another
    // array's held positions that reads this one beside it.
    std::span<const T> prefix(std::size_t count) {
        count = std::min(count, size());
        if (count > m_buffer.size()) {
            m_buffer.resize(count);
        }
        emptyStale(count);
        return {m_buffer.data(), count};
    }

    // The whole array as a vector, for the readers that take one. The buffer is made to hold
    // every position once and kept so: later dimensionings still empty only what was written.
    const std::vector<T>& asVector() {
        if (m_written != kLent) {
            emptyStale(m_size);
            m_stale = 0;
            if (m_buffer.size() != m_size) {
                m_written = std::min(m_written, m_size);
                m_buffer.resize(m_size);
            }
        }
        return m_buffer;
    }
    // The same for a writer, which may also resize it: the vector is then the whole array until
    // the array is next dimensioned, every position of it counting as written.
    std::vector<T>& asWritableVector() {
        asVector();
        ++m_revision;
        m_written = kLent;
        return m_buffer;
    }
    // Takes the values as its own, all of them written.
    PlotArray& operator=(std::vector<T> values) {
        ++m_revision;
        m_buffer = std::move(values);
        m_written = m_size = m_buffer.size();
        m_stale = 0;
        return *this;
    }

    // Changes with every call that may change a value or the size: a reader that saw a revision
    // sees the same values while the array reads the same revision. While the buffer is lent out
    // as a vector no revision holds, and kUnsettled is read.
    static constexpr std::uint64_t kUnsettled = static_cast<std::uint64_t>(-1);
    std::uint64_t revision() const { return m_written == kLent ? kUnsettled : m_revision; }
    // The same for the values alone: it changes with the revision but for a refill that wrote
    // the values the array held, so that a reader of the values of a file opened again knows
    // them without a look. A generation never comes back for other values.
    std::uint64_t generation() const {
        return m_written == kLent ? kUnsettled : m_revision - m_kept;
    }

    // A writer of texts that found where they are the shared clock texts in steady steps notes
    // it for the generation it leaves; a reader is given it while that generation holds, and no
    // stretch after any other write.
    void noteClocks(const SharedClockStretch& stretch) requires std::is_same_v<T, QString> {
        m_clocks = {generation(), stretch};
    }
    SharedClockStretch knownClocks() const requires std::is_same_v<T, QString> {
        const std::uint64_t now = generation();
        const SharedClockStretch& s = m_clocks.stretch;
        return now != kUnsettled && m_clocks.generation == now && s.first + s.count <= held()
                   ? s
                   : SharedClockStretch{};
    }

    friend bool operator==(const PlotArray& a, const PlotArray& b) {
        if (a.size() != b.size()) {
            return false;
        }
        const std::size_t held = std::max(a.held(), b.held());
        for (std::size_t i = 0; i < held; ++i) {
            if (!(a[i] == b[i])) {
                return false;
            }
        }
        return true;
    }

private:
    static inline const T kEmpty{};
    // The written mark while the buffer is lent out as a vector: every position is read from it.
    static constexpr std::size_t kLent = static_cast<std::size_t>(-1);

    std::size_t held() const { return std::min(m_written, m_buffer.size()); }
    // Takes the buffer back from a writer it was lent to, as it left it.
    void settle() {
        if (m_written == kLent) {
            m_written = m_size = m_buffer.size();
            ++m_revision;
        }
    }
    void checkIndex(std::size_t i) const {
        if (i >= size()) {
            throw std::out_of_range("PlotArray::at");
        }
    }
    // Every buffer element from staleEnd() on is empty, so holding more empties the stale ones
    // and moves the mark.
    void hold(std::size_t count) {
        if (count > m_buffer.size()) {
            grow(count);
        }
        emptyStale(count);
        m_written = count;
    }
    // Empties the stale elements below `end`.
    void emptyStale(std::size_t end) {
        const std::size_t stale = std::min(end, staleEnd());
        // Moved in, not copied: a text's copy is a call for every position.
        for (std::size_t i = m_written; i < stale; ++i) {
            m_buffer[i] = T{};
        }
    }
    // The buffer is reserved for the whole size whenever the size grows, so that a write inside
    // it never moves the elements (a reference to one stays valid as a vector's would); only its
    // pages that are written, and a few ahead, are touched.
    void room(std::size_t count) {
        if (count > m_buffer.capacity()) {
            m_buffer.reserve(std::max(count, 2 * m_buffer.capacity()));
        }
    }
    [[gnu::noinline]] void grow(std::size_t count) {
        constexpr std::size_t kAhead = 4096;
        room(count);
        m_buffer.resize(std::max(count, std::min(m_buffer.size() + kAhead, m_buffer.capacity())));
    }
    // Left stale: a later write empties what it passes over.
    void emptyFrom(std::size_t first) {
        if (first < m_written) {
            m_stale = std::max(m_stale, m_written);
            m_written = first;
        }
    }

    std::vector<T> m_buffer;
    std::size_t m_written = 0;
    // Past the buffer elements from m_written on that may still hold an earlier value.
    std::size_t m_stale = 0;
    std::size_t m_size = 0;
    std::uint64_t m_revision = 0;
    // How far the revision ran ahead of the generation: by the refills that kept it.
    std::uint64_t m_kept = 0;
    // Of a time array: its writer's stretch of shared clock texts and the generation it holds
    // for. Never copied or moved with the values, so that a new array holds none.
    struct NotedClocks {
        std::uint64_t generation = kUnsettled;
        SharedClockStretch stretch;
    };
    struct NoNote {};
    [[no_unique_address]] std::conditional_t<std::is_same_v<T, QString>, NotedClocks, NoNote>
        m_clocks;
};

}  // namespace store
