#pragma once

#include <cstddef>
#include <iterator>

namespace store {

// A forward iterator over an array read by index, giving what the array's const operator[] gives
// (a reference, or a value the array makes on reading).
template <class Array, class Value, class Reference>
class IndexIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Value;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Reference;

    IndexIterator() = default;
    IndexIterator(const Array* array, std::size_t index) : m_array(array), m_index(index) {}
    Reference operator*() const { return (*m_array)[m_index]; }
    IndexIterator& operator++() {
        ++m_index;
        return *this;
    }
    IndexIterator operator++(int) {
        IndexIterator before = *this;
        ++m_index;
        return before;
    }
    bool operator==(const IndexIterator& other) const { return m_index == other.m_index; }

private:
    const Array* m_array = nullptr;
    std::size_t m_index = 0;
};

}  // namespace store
