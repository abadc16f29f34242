// Decoding start-up pictures on worker threads, and naming the pictures of a scene document.
#include "engine/render/picture_prefetch.h"

#include <SDL_image.h>

#include <future>
#include <map>
#include <string_view>
#include <unordered_set>

#include "engine/resources.h"

namespace engine {
namespace {
// A first screen shows a handful of pictures; more threads than that would only compete with start-up.
constexpr std::size_t kMaxPrefetched = 8;

std::map<std::string, std::future<SDL_Surface*>, std::less<>>& Pending() {
    static std::map<std::string, std::future<SDL_Surface*>, std::less<>> pending;
    return pending;
}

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
    IMG_Init(IMG_INIT_PNG);  // once, here, rather than racing in the workers
    auto& pending = Pending();
    for (const auto& path : paths) {
        if (pending.size() >= kMaxPrefetched) break;
        if (pending.contains(path)) continue;
        const auto file = Resources::Resolve(path);
        if (!file) continue;  // the cache logs it when it is asked for
        pending.emplace(path, std::async(std::launch::async, [name = file->string()] { return IMG_Load(name.c_str()); }));
    }
}

SDL_Surface* PicturePrefetch::Take(std::string_view path) {
    auto& pending = Pending();
    auto found = pending.find(path);
    if (found == pending.end()) return nullptr;
    SDL_Surface* surface = found->second.get();
    pending.erase(found);
    return surface;
}

void PicturePrefetch::Drop() {
    for (auto& [path, decoding] : Pending())
        if (SDL_Surface* surface = decoding.get()) SDL_FreeSurface(surface);
    Pending().clear();
}

}  // namespace engine
