#include "engine/random.h"

#include <random>

namespace engine {
namespace {
std::mt19937& Gen() {
    static std::mt19937 gen{std::random_device{}()};
    return gen;
}
}  // namespace

void Random::Seed(std::uint32_t seed) { Gen().seed(seed); }

int Random::Below(int n) {
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(Gen());
}

int Random::Range(int min, int max) {
    // Drawn over [min, max - 1] directly: max - min overflows an int for spans wider than half its range.
    return max <= min ? min : std::uniform_int_distribution<int>(min, max - 1)(Gen());
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // Closed range: the top value is reachable.
    double u = static_cast<double>(Gen()()) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(min + (max - min) * u);
}

}  // namespace engine
