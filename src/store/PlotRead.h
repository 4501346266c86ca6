#pragma once

#include <QString>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "store/PlotArray.h"
#include "store/PlotTimes.h"

namespace store {

// A reader's reference to a plot array, a drawing's time texts or a plain vector, for the
// readers that take them all: like a const reference, it sees the array as it is at each read.
template <class T>
class PlotRead {
public:
    PlotRead(const std::vector<T>& v) : m_vector(&v) {}
    PlotRead(const PlotArray<T>& a) : m_array(&a) {}
    PlotRead(const PlotTimes& times) requires std::is_same_v<T, QString> : m_times(&times) {}

    std::size_t size() const {
        return m_times ? m_times->size() : m_array ? m_array->size() : m_vector->size();
    }
    // A text is given as a value, which the time texts of a drawing make on reading.
    std::conditional_t<std::is_same_v<T, QString>, QString, const T&> operator[](
        std::size_t i) const {
        if constexpr (std::is_same_v<T, QString>) {
            if (m_times) {
                return (*m_times)[i];
            }
        }
        return m_array ? (*m_array)[i] : (*m_vector)[i];
    }

private:
    const std::vector<T>* m_vector = nullptr;
    const PlotArray<T>* m_array = nullptr;
    const PlotTimes* m_times = nullptr;
};

}  // namespace store
