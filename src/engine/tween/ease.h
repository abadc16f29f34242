// Ease curves of the tweening facility, chosen by name from scene data. Each maps the run's progress
// t in [0, 1] to the fraction of the way from start to target; every curve gives 0 at t = 0 and 1 at
// t = 1 (the overshooting ones leave [0, 1] in between).
#pragma once

#include <array>
#include <string_view>

namespace engine {

enum class Ease { linear, spring, easeOutBack, easeInBack, easeInBounce, easeOutBounce, easeOutElastic, easeInElastic };

constexpr auto EnumNames(Ease) {
    return std::array<std::string_view, 8>{"linear",        "spring",        "easeOutBack",    "easeInBack",
                                           "easeInBounce",  "easeOutBounce", "easeOutElastic", "easeInElastic"};
}

float Evaluate(Ease ease, float t);

// The curve of that name; an unknown name is logged once and gives linear.
Ease EaseByName(std::string_view name);

}  // namespace engine
