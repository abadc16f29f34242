#include "engine/tween/ease.h"

#include <cmath>

#include "engine/tween/names.h"

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979f;
// Overshoot of the back curves: about 10 % past the target (or behind the start).
constexpr float kBack = 1.70158f;

float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Three decaying swings around the target, a third of a period each way.
float OutElastic(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
}
}  // namespace

float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::linear: return t;
        case Ease::spring:
            // Shoots past the target by about a fifth, swings back and settles: a damped cosine whose
            // amplitude also shrinks to nothing at the end.
            return 1 - (1 - t) * std::exp(-4 * t) * std::cos(3 * kPi * t);
        case Ease::easeInBack: return t * t * ((kBack + 1) * t - kBack);
        case Ease::easeOutBack: {
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::easeOutBounce: return OutBounce(t);
        case Ease::easeInBounce: return 1 - OutBounce(1 - t);
        case Ease::easeOutElastic: return OutElastic(t);
        case Ease::easeInElastic: return 1 - OutElastic(1 - t);
    }
    return t;
}

Ease EaseByName(std::string_view name) { return ValueByName(name, "ease", Ease::linear); }

}  // namespace engine
