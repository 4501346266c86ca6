#pragma once

// A loop over many whole numbers whose every comparison the baseline x86-64 instructions make
// with three is built a second time for processors with AVX2; the loader picks one once.
#if defined(__x86_64__) && defined(__linux__) && (defined(__GNUC__) || defined(__clang__))
#define PEDION_WIDE_LOOP __attribute__((target_clones("default", "avx2")))
#else
#define PEDION_WIDE_LOOP
#endif
