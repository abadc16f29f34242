#include "engine/resources.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {
std::vector<std::filesystem::path>& RootList() {
    static std::vector<std::filesystem::path> roots = Resources::DefaultRoots();
    return roots;
}

bool IsSafeRelative(const std::filesystem::path& p) {
    if (p.empty() || p.is_absolute() || p.has_root_name()) return false;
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
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadText(std::string_view relative) {
    auto path = Resolve(relative);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace engine
