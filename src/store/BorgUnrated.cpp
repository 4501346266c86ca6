/*
 * Packs the unrated minutes into one bit mask per block of 25 slots, stored as a double in the
 * table itself, and reads them back. Both directions go through blockMark, which turns an
 * implausible value into no marks.
 */
#include "store/BorgUnrated.h"

#include <cmath>
#include <cstdint>

namespace store {

namespace {

constexpr int kBlockSlots = 25;
constexpr std::size_t kFirstMark = 76;
constexpr double kMarkLimit = double(std::uint32_t(1) << kBlockSlots);

// The block's mark as bits; a value no mark can be (from another writer) marks nothing.
std::uint32_t blockMark(const BorgTable& table, int block) {
    const double v = table[kFirstMark + std::size_t(block)];
    // The negated range test also rejects NaN, before the conversion to an integer.
    if (!(v >= 0 && v < kMarkLimit) || v != std::floor(v)) {
        return 0;
    }
    return std::uint32_t(v);
}

}  // namespace

void markUnratedBorg(BorgTable& table, const BorgUnratedSlots& unrated,
                     const BorgUnratedSlots& kept) {
    for (int block = 0; block < 3; ++block) {
        // Read before the element is overwritten below, since kept slots copy their bit from it.
        const std::uint32_t stored = blockMark(table, block);
        std::uint32_t bits = 0;
        for (int m = 0; m < kBlockSlots; ++m) {
            const std::size_t slot = std::size_t(block * kBlockSlots + m);
            const bool mark = kept[slot] ? (stored >> m & 1U) != 0 : unrated[slot];
            if (mark) {
                bits |= std::uint32_t(1) << m;
            }
        }
        table[kFirstMark + std::size_t(block)] = double(bits);
    }
}

bool unratedBorg(const BorgTable& table, int slot) {
    if (slot < 0 || slot >= 3 * kBlockSlots || table[std::size_t(slot)] != 0) {
        return false;
    }
    // Slot 30 is bit 5 of block 1, held in element 77.
    return (blockMark(table, slot / kBlockSlots) >> (slot % kBlockSlots) & 1U) != 0;
}

}  // namespace store
