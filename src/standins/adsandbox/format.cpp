// Names of the shared ad formats and anchors.
#include "standins/adsandbox/format.h"

namespace adsandbox {
namespace {
// Indexed by the Format value, so the order must follow the enum. A missing last entry would still
// compile and leave an empty name.
constexpr std::array<std::string_view, kFormatCount> kNames = {"banner", "interstitial", "rewarded", "native", "appOpen"};
constexpr std::array<std::string_view, kFormatCount> kLabels = {"Banner", "Interstitial", "Rewarded", "Native", "App Open"};
// In the order of the Anchor enum, for the same reason.
constexpr std::array<std::string_view, 7> kAnchors = {"topLeft",     "topCenter",    "topRight", "bottomLeft",
                                                      "bottomCenter", "bottomRight", "center"};
}  // namespace

std::string_view FormatName(Format format) { return kNames[static_cast<std::size_t>(format)]; }
std::string_view FormatLabel(Format format) { return kLabels[static_cast<std::size_t>(format)]; }
std::string_view AnchorName(Anchor anchor) { return kAnchors[static_cast<std::size_t>(anchor)]; }

// The position found is the enum value: "rewarded" at index 2 gives Format::Rewarded. Case must
// match exactly; anything else gives none.
std::optional<Format> FormatFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Format>(i);
    return std::nullopt;
}

}  // namespace adsandbox
