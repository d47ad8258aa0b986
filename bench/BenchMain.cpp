// Entry point of the benchmark program; each module adds its benchmarks in its own file.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
