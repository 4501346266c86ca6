#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <vector>

// What every fuzz target gives: the libFuzzer entry and the inputs its corpus starts from, made by
// the program's own writers (or the simulated oximeter).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
std::vector<QByteArray> fuzzSeeds();

// A broken promise of the code under fuzzing stops the run where libFuzzer sees it.
inline void fuzzRequire(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

inline QByteArray fuzzBytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}
