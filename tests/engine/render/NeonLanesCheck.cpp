// The NEON lanes against the plain lanes, bit for bit, on random pixels: built for aarch64 on its
// own (no test framework, no engine library) and run under an emulator by ctest. Exit 0 when
// every operation agrees, 1 with the first difference otherwise.
#include <cstdio>
#include <random>

#include "tests/engine/render/LaneOperations.h"

#if !defined(__ARM_NEON) || !defined(__aarch64__)
#error "built for aarch64 with NEON only"
#endif

int main() {
    using namespace engine::render_detail;
    std::mt19937 random(5);
    constexpr int ROUNDS = 20000;
    for (int round = 0; round < ROUNDS; ++round) {
        const uint32_t p[4] = {static_cast<uint32_t>(random()), static_cast<uint32_t>(random()),
                               static_cast<uint32_t>(random()), static_cast<uint32_t>(random())};
        const uint32_t f = random(), g = random();
        const std::vector<uint16_t> plain = engine::testing::runLaneOperations<PlainLanes>(p, f, g);
        const std::vector<uint16_t> neon = engine::testing::runLaneOperations<NeonLanes>(p, f, g);
        if (plain.size() != neon.size()) {
            std::printf("round %d: %zu plain results, %zu NEON results\n", round, plain.size(),
                        neon.size());
            return 1;
        }
        for (size_t i = 0; i < plain.size(); ++i) {
            if (plain[i] != neon[i]) {
                std::printf(
                    "round %d, result lane %zu: plain %u, NEON %u (pixels %08x %08x %08x "
                    "%08x, f %08x, g %08x)\n",
                    round, i, plain[i], neon[i], p[0], p[1], p[2], p[3], f, g);
                return 1;
            }
        }
    }
    std::printf("NEON lanes match the plain lanes in %d rounds\n", ROUNDS);
    return 0;
}
