/*
 * Builds the addresses of the promotion feed and of its icons by joining strings; nothing is
 * fetched here. FeedAddress and IconAddress add no slash of their own, so they need a server that
 * has been through ServerAddress. IconAddress checks the raw name first and encodes it afterwards.
 */
#include "promo/promo_addresses.h"

#include "engine/launch/launch_settings.h"

namespace promo {

std::string ServerAddress(std::string_view setting) {
    std::string server = launch::Get().promoServer.empty() ? std::string(setting) : launch::Get().promoServer;
    // An empty server stays empty instead of turning into "/".
    if (!server.empty() && !server.ends_with('/')) server += '/';
    return server;
}

std::string FeedAddress(std::string_view server) { return std::string(server) + "Links/LinksForVelmora.json"; }

std::optional<std::string> IconAddress(std::string_view server, std::string_view appName, std::string& problem) {
    if (appName.empty()) {
        problem = "the game has no name to fetch an icon by";
        return std::nullopt;
    }
    // The name is refused wherever one of these occurs, so "A..B" gets no address while "A.B"
    // does.
    for (std::string_view leaving : {"/", "..", "?", "#"}) {
        if (appName.find(leaving) != std::string_view::npos) {
            problem = "the name \"" + std::string(appName) + "\" holds \"" + std::string(leaving) +
                      "\" and would leave the icon folder";
            return std::nullopt;
        }
    }
    return std::string(server) + "Icons/" + PercentEncode(appName) + ".png";
}

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // A plain char may be negative for bytes above 127, and the shift below would then index
        // outside kHex. As unsigned, the byte 0xC3 becomes "%C3".
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

}  // namespace promo
