#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <utility>

namespace longrec {

// Storage that comes zeroed from the allocator, so that growing a table of zeros writes nothing:
// a page no run reaches is never touched. Elements made without a value keep the zero already
// there, so the storage past a vector's size must be kept zero by whoever shrinks it.
template <class T>
struct ZeroedAllocator {
    using value_type = T;

    ZeroedAllocator() = default;
    template <class U>
    ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (void* p = std::calloc(n, sizeof(T))) {
            return static_cast<T*>(p);
        }
        throw std::bad_alloc();
    }
    void deallocate(T* p, std::size_t) noexcept { std::free(p); }

    template <class U>
    void construct(U*) noexcept {}
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }

    template <class U>
    bool operator==(const ZeroedAllocator<U>&) const noexcept {
        return true;
    }
};

// Storage whose elements made without a value keep whatever an earlier size left there, so that
// a list grown to the most it can hold before it is written costs no writes. Whoever grows such
// a vector writes each element before reading it.
template <class T>
struct UnfilledAllocator : ZeroedAllocator<T> {
    UnfilledAllocator() = default;
    template <class U>
    UnfilledAllocator(const UnfilledAllocator<U>&) noexcept {}
};

}  // namespace longrec
