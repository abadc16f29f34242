/*
 * Turns a relative asset path into a file on disk by trying an ordered list of root folders, and
 * reads such a file whole under a size cap. Lookups share one list, which starts as the build's
 * default folders and is replaced whole by SetRoots. Reading resolves the path first, so the same
 * path check covers both.
 */
#include "engine/resources.h"

#include <fstream>

namespace engine {
namespace {
std::vector<std::filesystem::path>& RootList() {
    static std::vector<std::filesystem::path> roots = Resources::DefaultRoots();
    return roots;
}

bool IsSafeRelative(const std::filesystem::path& p) {
    // On Windows "C:x" is not absolute, yet joining it to a root on another drive would discard
    // that root.
    if (p.empty() || p.is_absolute() || p.has_root_name()) return false;
    // Whole path parts are compared, so "a..b.png" passes while "art/../x" is refused.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}
}  // namespace

void Resources::SetRoots(std::vector<std::filesystem::path> roots) { RootList() = std::move(roots); }
const std::vector<std::filesystem::path>& Resources::Roots() { return RootList(); }

std::vector<std::filesystem::path> Resources::DefaultRoots() {
    std::vector<std::filesystem::path> roots;
#ifdef STYLEDUEL_BAKED_DIR
    roots.emplace_back(STYLEDUEL_BAKED_DIR);
#endif
#ifdef STYLEDUEL_ASSETS_DIR
    roots.emplace_back(STYLEDUEL_ASSETS_DIR);
#endif
    return roots;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view relative) {
    std::filesystem::path rel{std::string(relative)};
    if (!IsSafeRelative(rel)) return std::nullopt;
    std::error_code ec;
    for (const auto& root : RootList()) {
        auto candidate = root / rel;
        // With an error code the check does not throw; a root that cannot be queried counts as a
        // miss.
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadText(std::string_view relative, std::size_t maxBytes, std::string* problem) {
    const auto refuse = [&](std::string why) -> std::optional<std::string> {
        if (problem) *problem = std::move(why);
        return std::nullopt;
    };
    auto path = Resolve(relative);
    if (!path) return refuse("missing");
    const auto tooLarge = [&] { return "larger than " + std::to_string(maxBytes) + " bytes"; };
    std::error_code ec;
    if (const auto size = std::filesystem::file_size(*path, ec); !ec && size > maxBytes) return refuse(tooLarge());
    std::ifstream in(*path, std::ios::binary);
    if (!in) return refuse("cannot be opened");
    std::string text;
    char buffer[16384];
    // The last, short read fails but still delivers bytes, hence the gcount test: 20000 bytes
    // arrive as 16384, then 3616.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        if (text.size() + static_cast<std::size_t>(in.gcount()) > maxBytes) return refuse(tooLarge());
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) return refuse("cannot be read");
    return text;
}

}  // namespace engine
