// Naming the pictures of a scene document and handing the first screen's to the backend to decode ahead.
#include "engine/render/picture_prefetch.h"

#include <filesystem>
#include <string_view>
#include <unordered_set>

#include "backend/pictures.h"
#include "engine/resources.h"

namespace engine {
namespace {
// A first screen shows a handful of pictures; decoding more ahead would only compete with start-up.
constexpr std::size_t kMaxPrefetched = 8;

void CollectPictures(const nlohmann::json& value, std::vector<std::string>& out,
                     std::unordered_set<std::string_view>& seen) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text.ends_with(".png") && seen.insert(text).second) out.push_back(text);
    } else if (value.is_structured()) {
        for (const auto& item : value) CollectPictures(item, out, seen);
    }
}
}  // namespace

std::vector<std::string> NamedPictures(const nlohmann::json& scene) {
    std::vector<std::string> out;
    std::unordered_set<std::string_view> seen;
    CollectPictures(scene, out, seen);
    return out;
}

void PicturePrefetch::Start(const std::vector<std::string>& paths) {
    std::vector<std::filesystem::path> files;
    for (const auto& path : paths) {
        if (files.size() >= kMaxPrefetched) break;
        if (auto file = Resources::Resolve(path)) files.push_back(*file);  // a missing one is logged when asked for
    }
    backend::PrefetchPictures(files);
}

void PicturePrefetch::Drop() { backend::DropPrefetchedPictures(); }

}  // namespace engine
