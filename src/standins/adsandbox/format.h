// The ad formats and screen anchors both ad network SDKs share, with their names as written in settings.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace adsandbox {

enum class Format { Banner, Interstitial, Rewarded, Native, AppOpen };
inline constexpr std::size_t kFormatCount = 5;

// Where a banner sits on the screen; each SDK maps its own anchor enum onto these.
enum class Anchor { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight, Center };

std::string_view FormatName(Format format);
std::optional<Format> FormatFromName(std::string_view name);
std::string_view AnchorName(Anchor anchor);
// Human label drawn on the ad ("Interstitial", "Rewarded", ...).
std::string_view FormatLabel(Format format);

}  // namespace adsandbox
