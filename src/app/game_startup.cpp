// Start-up shared by the window, headless and driver runs: options applied, start scene loaded.
#include "app/game_startup.h"

#include <cstdlib>
#include <filesystem>
#include <set>

#include "app/build_settings.h"
#include "engine/app.h"
#include "engine/launch/launch_settings.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/render/picture_prefetch.h"
#include "engine/resources.h"
#include "engine/scene_loader.h"
#include "engine/scene_manager.h"
#include "engine/storage/data_folder.h"
#include "standins/store/store.h"

namespace app {

namespace {
constexpr engine::Size kWindowSize{540, 960};       // portrait, half the reference canvas
constexpr engine::Size kHeadlessSize{1080, 1920};   // the reference canvas, one pixel per unit
}  // namespace

std::string Configure(const Options& options) {
    if (!options.assetsDir.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(options.assetsDir, ec))
            return "--assets: " + options.assetsDir + " is not a folder";
        // The baked art stays; only the source assets folder is replaced (it is the last root).
        auto roots = engine::Resources::DefaultRoots();
        if (roots.empty()) roots.emplace_back(options.assetsDir);
        else roots.back() = options.assetsDir;
        engine::Resources::SetRoots(std::move(roots));
    }
    storage::SetAppIdentity("StyleDuel", "StyleDuel");
    if (!options.dataDir.empty()) {
        storage::SetDataFolder(options.dataDir);
        std::error_code ec;
        if (!std::filesystem::is_directory(options.dataDir, ec))
            return "--data-dir: cannot use " + options.dataDir + " as the data folder";
    }
    if (!options.storeAccount.empty()) store::Store::SetAccountFile(options.storeAccount);
    if (options.seed) engine::Random::Seed(*options.seed);
    engine::App::SetRecordLinks(options.drive);
    std::string promoServer = options.promoServer;
    if (const char* fromEnvironment = std::getenv("STYLEDUEL_PROMO_SERVER"); promoServer.empty() && fromEnvironment)
        promoServer = fromEnvironment;
    launch::Set({options.drive, options.analyticsFile, std::move(promoServer)});
    return {};
}

engine::Size FrameSize(const Options& options) {
    const engine::Size fallback = options.headless ? kHeadlessSize : kWindowSize;
    return {options.width.value_or(fallback.w), options.height.value_or(fallback.h)};
}

namespace {
// --scene, or the first scene of the build; "" with an error text when the build list cannot be read.
std::string StartScene(const Options& options, std::string& error) {
    if (!options.scene.empty()) return options.scene;
    BuildSettings build;
    if (!ReadBuildSettings(build, error)) return {};
    return build.scenes.front();
}

// Every scene --scene can open (the scene files under the asset roots), by name, in order.
std::string SceneNames() {
    std::set<std::string> names;
    for (const std::filesystem::path& root : engine::Resources::Roots()) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(root / "scenes", ec))
            if (entry.path().extension() == ".json" && entry.is_regular_file(ec)) names.insert(entry.path().stem().string());
    }
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    return list;
}
}  // namespace

std::string LoadStartScene(const Options& options) {
    std::string error;
    const std::string scene = StartScene(options, error);
    if (scene.empty()) return error;
    if (!engine::Resources::Resolve(engine::SceneLoader::ScenePath(scene)))
        return "cannot load scene " + scene + ": there is no such scene; the scenes are: " + SceneNames();
    if (!engine::SceneManager::LoadNow(scene)) {
        const auto& problems = engine::SceneManager::LastProblems();
        return "cannot load scene " + scene + (problems.empty() ? "" : ": " + problems.front());
    }
    return {};
}

void PrefetchStartPictures(const Options& options) {
    std::string error;
    const std::string scene = StartScene(options, error);
    nlohmann::json document;
    std::vector<std::string> problems;
    if (scene.empty() || !engine::SceneLoader::ReadDocument(scene, document, problems)) return;  // the load reports it
    engine::PicturePrefetch::Start(engine::NamedPictures(document));
}

void NoteFramePresented() {
    static bool noted = false;
    if (noted) return;
    noted = true;
    engine::Log("First frame presented");
    engine::PicturePrefetch::Drop();
}

}  // namespace app
