// The include arrows of the source tree: game folders -> engine -> backend interface <- backends, with the
// stand-ins beside the engine knowing nothing of the game, and only src/backend/<name>/ including that
// backend's platform libraries. (The build lets any file include any other; this test is what refuses it.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

const std::set<std::string> kGameFolders{"core", "flow", "styles", "catalogue", "ads", "promo", "anim", "levels"};

// The platform libraries each backend may include, by the first part of their header names.
const std::map<std::string, std::vector<std::string>> kBackendLibraries{
    {"sdl", {"SDL.h", "SDL_", "curl/", "openssl/", "pugixml.hpp"}},
    {"web", {"emscripten.h", "emscripten/"}},
};

// The room of a file under src/: a game folder's name, "engine", "standins", "app", "backend" (the
// interface) or "backend/<name>".
std::string RoomOf(const std::string& relative) {
    const auto slash = relative.find('/');
    const std::string top = relative.substr(0, slash);
    if (top != "backend") return top;
    const auto second = relative.find('/', slash + 1);
    return second == std::string::npos ? "backend" : "backend/" + relative.substr(slash + 1, second - slash - 1);
}

bool IsGame(const std::string& room) { return kGameFolders.contains(room); }

// Why a file of `room` may not include `header` ("" when it may). `quoted` is an include "..." of our own
// tree; otherwise <...> of the system or a library.
std::string Refusal(const std::string& room, const std::string& header, bool quoted) {
    if (!quoted) {
        for (const auto& [backend, prefixes] : kBackendLibraries)
            for (const std::string& prefix : prefixes)
                if (header.starts_with(prefix) && room != "backend/" + backend)
                    return "only src/backend/" + backend + "/ includes the " + backend + " backend's libraries";
        return "";
    }
    const std::string target = RoomOf(header);
    if (room == "app") return "";  // the entry points may pick anything, the backend included
    if (target == "app") return "only the app includes the app";
    if (target.starts_with("backend/") && target != room) return "only its own folder includes a backend's files";
    if (room == "backend") return target == "backend" ? "" : "the backend interface stands on nothing above it";
    if (room.starts_with("backend/"))
        return target == "backend" || target == room ? "" : "a backend knows only the interface and its own files";
    if (IsGame(target) && !IsGame(room)) return "the engine and the stand-ins know nothing of the game";
    if (room == "engine" && target == "standins") return "the engine knows nothing of the stand-ins";
    return "";
}

struct Case {
    const char* name;
    const char* room;
    const char* header;
    bool quoted;
    bool refused;
};

class IncludeRule : public ::testing::TestWithParam<Case> {};

TEST_P(IncludeRule, RefusesWhatRunsAgainstTheArrows) {
    const Case& c = GetParam();
    EXPECT_EQ(!Refusal(c.room, c.header, c.quoted).empty(), c.refused) << c.room << " -> " << c.header;
}

INSTANTIATE_TEST_SUITE_P(
    Arrows, IncludeRule,
    ::testing::Values(Case{"GameUsesEngine", "styles", "engine/object.h", true, false},
                      Case{"GameUsesBackendInterface", "core", "backend/sha256.h", true, false},
                      Case{"GameUsesStandIn", "ads", "standins/korvo/mobile_ads.h", true, false},
                      Case{"GameReachesIntoABackend", "core", "backend/sdl/sdl_renderer.h", true, true},
                      Case{"GameIncludesSdl", "ads", "SDL.h", false, true},
                      Case{"GameIncludesOpenSsl", "core", "openssl/evp.h", false, true},
                      Case{"EngineIncludesGame", "engine", "flow/game_manager.h", true, true},
                      Case{"EngineIncludesStandIn", "engine", "standins/korvo/mobile_ads.h", true, true},
                      Case{"EngineIncludesApp", "engine", "app/command_line.h", true, true},
                      Case{"StandInIncludesGame", "standins", "ads/ad_textures.h", true, true},
                      Case{"StandInUsesEngine", "standins", "engine/log.h", true, false},
                      Case{"InterfaceIncludesEngine", "backend", "engine/math.h", true, true},
                      Case{"BackendIncludesEngine", "backend/sdl", "engine/log.h", true, true},
                      Case{"BackendUsesItsOwnFiles", "backend/sdl", "backend/sdl/sdl_pictures.h", true, false},
                      Case{"BackendIncludesOtherBackend", "backend/web", "backend/sdl/sdl_renderer.h", true, true},
                      Case{"BackendUsesItsLibrary", "backend/sdl", "SDL_image.h", false, false},
                      Case{"BackendUsesAnotherBackendsLibrary", "backend/web", "curl/curl.h", false, true},
                      Case{"WebBackendUsesEmscripten", "backend/web", "emscripten/html5.h", false, false},
                      Case{"EngineIncludesEmscripten", "engine", "emscripten.h", false, true},
                      Case{"AppPicksTheBackend", "app", "backend/window.h", true, false},
                      Case{"StandardLibraryAnywhere", "engine", "vector", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Layering, EveryIncludeOfTheSourceTreeFollowsTheArrows) {
    const auto src = std::filesystem::path(STYLEDUEL_ASSETS_DIR).parent_path() / "src";
    ASSERT_TRUE(std::filesystem::is_directory(src)) << src;
    const std::regex include(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
    std::set<std::string> rooms;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const std::string relative = entry.path().lexically_relative(src).generic_string();
        const std::string room = RoomOf(relative);
        rooms.insert(room);
        std::ifstream in(entry.path());
        std::string line;
        std::smatch match;
        for (int number = 1; std::getline(in, line); ++number) {
            if (!std::regex_search(line, match, include)) continue;
            const std::string why = Refusal(room, match[2].str(), match[1].str() == "\"");
            EXPECT_TRUE(why.empty()) << relative << ":" << number << ": " << line << " (" << why << ")";
        }
    }
    // The walk saw the tree it guards.
    for (const char* room : {"engine", "backend", "backend/sdl", "standins", "app", "core"})
        EXPECT_TRUE(rooms.contains(room)) << room;
}

}  // namespace
