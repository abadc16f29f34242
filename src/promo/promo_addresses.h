// Where the promotion feed and its icons are fetched from: a server address (a scene setting, or the one
// the command line or STYLEDUEL_PROMO_SERVER gives) followed by the fixed paths "Links/LinksForVelmora.json"
// and "Icons/<appName>.png". A game name from the feed is percent-encoded into the icon address, and a
// name that would step out of the icon folder gets no address at all.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace promo {

// The server to use: the launch override when there is one, else the setting; always ending in "/".
std::string ServerAddress(std::string_view setting);
std::string FeedAddress(std::string_view server);
// The icon's address, or none (with the reason) for an empty name (the feed gave none, or no text) or a
// name holding "/", "..", "?" or "#".
std::optional<std::string> IconAddress(std::string_view server, std::string_view appName, std::string& problem);
// Every byte outside the unreserved set (letters, digits, "-", ".", "_", "~") as %XX.
std::string PercentEncode(std::string_view text);

}  // namespace promo
