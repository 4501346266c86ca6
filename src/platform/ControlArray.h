#pragma once

#include <QObject>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// An indexed control array: controls of one kind under one name, by index, with gaps
// (Label17(0), Label17(3), ...). It does not own its controls; their parent widget does.
// Element access to a missing index fails as in the windows' language, with an exception a
// handler can catch and skip; at() asks without failing.
template <class T>
class ControlArray {
public:
    using Map = std::map<int, T*>;
    using const_iterator = typename Map::const_iterator;

    void add(int index, T* control) {
        m_controls[index] = control;
        if (index >= 0 && index < kDirectIndexes) {
            if (index >= static_cast<int>(m_direct.size())) {
                m_direct.resize(static_cast<std::size_t>(index) + 1, nullptr);
            }
            m_direct[static_cast<std::size_t>(index)] = control;
        }
    }

    T& operator[](int index) const {
        T* control = at(index);
        if (control == nullptr) {
            throw std::out_of_range("control array element " + std::to_string(index) +
                                    " does not exist");
        }
        return *control;
    }
    T* at(int index) const {
        if (index >= 0 && index < kDirectIndexes) {
            return index < static_cast<int>(m_direct.size())
                       ? m_direct[static_cast<std::size_t>(index)]
                       : nullptr;
        }
        const auto found = m_controls.find(index);
        return found == m_controls.end() ? nullptr : found->second;
    }
    bool contains(int index) const { return at(index) != nullptr || m_controls.count(index) != 0; }

    std::vector<int> indices() const {
        std::vector<int> result;
        result.reserve(m_controls.size());
        for (const auto& entry : m_controls) {
            result.push_back(entry.first);
        }
        return result;
    }
    // An empty array has lbound 0 and ubound -1, so a loop from one to the other runs no turn.
    int lbound() const { return m_controls.empty() ? 0 : m_controls.begin()->first; }
    int ubound() const { return m_controls.empty() ? -1 : m_controls.rbegin()->first; }
    int count() const { return static_cast<int>(m_controls.size()); }

    // Pairs (index, control) in index order.
    const_iterator begin() const { return m_controls.begin(); }
    const_iterator end() const { return m_controls.end(); }

    // Connects one signal of every element to one handler that receives the element's index
    // before the signal's arguments: connectEach(&SSPanel::Click, [](int index) {...}), or
    // connectEach(&SSCommand::KeyPress, [](int index, int& keyAscii) {...}). Arguments passed by
    // reference reach the handler by reference.
    template <class Signal, class F>
    void connectEach(Signal signal, F handler) const {
        for (const auto& entry : m_controls) {
            const int index = entry.first;
            QObject::connect(entry.second, signal, [index, handler](auto&&... args) {
                handler(index, std::forward<decltype(args)>(args)...);
            });
        }
    }

private:
    // Windows look their elements up by index far more often than they add them: the usual
    // small indexes are found by position, the map keeps the order and any other index.
    static constexpr int kDirectIndexes = 4096;

    Map m_controls;
    std::vector<T*> m_direct;
};

}  // namespace platform
