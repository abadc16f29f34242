// The game's random numbers: one seedable generator so a seeded run (--seed, tests) repeats exactly.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    static void Seed(std::uint32_t seed);
    // Uniform integer in [0, n); 0 when n <= 0.
    static int Below(int n);
    // Uniform integer in [min, max).
    static int Range(int min, int max);
    // Uniform float in the closed range [min, max].
    static float Range(float min, float max);
};

}  // namespace engine
