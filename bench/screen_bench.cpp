// Screens of N list entries built from a scene file, as the style modes, menus and level screens are: a
// background and a scroll view whose viewport clips its entries. Two kinds of entry:
//   BM_Screen*    - a column of light template entries (a sliced card with a button, an icon and a caption);
//   BM_EntryGrid* - a grid of 5 columns of the dressing screens' own entry (templates/entry_button.json,
//                   17 objects: card, icon, five rank stars in a row, video and coin badges with a price).
// Three figures per size, each a whole engine step at 1080x1920:
//   *Open  - reading the file, building and adopting the tree, and its first frame shown;
//   *Frame - one settled frame scrolled to the middle of the list;
//   *Leave - loading the next (empty) screen and its first frame, which tear this one down (a screen of more
//            objects than any the game ships is freed over the frames after it: their count and time all
//            told are counters);
//   BM_EntryGridReplay - the baseline of BM_EntryGridFrame: the same settled frame's draws by SDL calls
//                        alone (frame_replay.h), so the frames of 10 and 10,000 entries can be read against
//                        what drawing them costs by itself.
// The art is loaded once for the whole run (the benchmark holds it), so opening measures the scene, not
// the decoder. A frame's cost should hardly grow with N; opening and leaving should grow linearly.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/memory.h"
#include "frame_replay.h"
#include "support/allocation_count.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/scene_manager.h"
#include "engine/world.h"
#include "engine/render/texture_cache.h"
#include "engine/services.h"
#include "engine/ui/scroll_view.h"
#include "scratch_folder.h"
#include "stress_frame.h"

namespace {
using namespace engine;
using json = nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr float kStep = 1.0f / 60;
constexpr float kEntryHeight = 150, kEntrySpacing = 10;
const std::vector<std::string> kIcons = {"ui/categories/hair.png", "ui/categories/long_dress.png",
                                         "ui/categories/shoes.png", "ui/star_on.png"};
const std::vector<std::string> kArt = {"backgrounds/fashion_studio.png", "ui/panels/panel_item.png"};

json EntryTemplate() {
    return {{"name", "Entry"},
            {"rect", {{"size", {0, kEntryHeight}}}},
            {"components",
             {{{"type", "Image"}, {"sprite", {{"path", "ui/panels/panel_item.png"}, {"border", {64, 64, 64, 64}}}},
               {"drawMode", "sliced"}},
              {{"type", "Button"}}}},
            {"children",
             {{{"name", "Icon"},
               {"rect", {{"anchorFrom", {0.03, 0.1}}, {"anchorTo", {0.16, 0.9}}, {"size", {0, 0}}}},
               {"components", {{{"type", "Image"}, {"sprite", kIcons[0]}, {"keepAspect", true}, {"takesTaps", false}}}}},
              {{"name", "Label"},
               {"rect", {{"anchorFrom", {0.2, 0}}, {"anchorTo", {1, 1}}, {"size", {0, 0}}}},
               {"components", {{{"type", "Text"}, {"text", "Item"}, {"fontSize", 44}, {"alignment", "middleLeft"},
                                {"color", "#6b4a6e"}}}}}}}};
}

// The scene around a list content: a full-screen background and a scroll view clipping the content.
json ScrollScene(json templates, json content) {
    json viewport = {{"name", "Viewport"},
                     {"id", "viewport"},
                     {"rect", {{"stretch", true}}},
                     {"components", {{{"type", "ClipArea"}}}},
                     {"children", {content}}};
    json scroll = {{"name", "List"},
                   {"rect", {{"anchorFrom", {0.05, 0.12}}, {"anchorTo", {0.95, 0.95}}, {"size", {0, 0}}}},
                   {"components", {{{"type", "ScrollView"}, {"content", {{"ref", "content"}}}, {"viewport", {{"ref", "viewport"}}}}}},
                   {"children", {viewport}}};
    json background = {{"name", "Background"},
                       {"rect", {{"stretch", true}}},
                       {"components", {{{"type", "Image"}, {"sprite", kArt[0]}, {"coverAspect", true}}}}};
    json canvas = {{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", {background, scroll}}};
    return {{"templates", std::move(templates)}, {"objects", {canvas}}};
}

json ContentRect() {
    return {{"anchorFrom", {0, 0}}, {"anchorTo", {1, 0}}, {"pivot", {0.5, 0}}, {"size", {0, 0}}};
}

json ListScene(int entries) {
    json list = json::array();
    for (int i = 0; i < entries; ++i)
        list.push_back({{"template", "Entry"},
                        {"set", {{"Label:Text.text", "Entry " + std::to_string(i)},
                                 {"Icon:Image.sprite", kIcons[i % kIcons.size()]}}}});
    json content = {{"name", "Content"},
                    {"id", "content"},
                    {"rect", ContentRect()},
                    {"components", {{{"type", "ColumnLayout"}, {"fitHeight", true}, {"stretchChildren", true},
                                     {"spacing", kEntrySpacing}}}},
                    {"children", list}};
    return ScrollScene({{"Entry", EntryTemplate()}}, std::move(content));
}

// The dressing screens' entry as they ship it, 5 to a row, each with its own icon.
constexpr int kGridColumns = 5;
constexpr float kCellHeight = 260, kCellSpacing = 16;
const std::vector<std::string> kItemIcons = {"icons/fashion/hair/01.png", "icons/fashion/hair/02.png",
                                             "icons/fashion/hair/03.png", "icons/fashion/hair/04.png"};

json GridScene(int entries) {
    json list = json::array();
    for (int i = 0; i < entries; ++i)
        list.push_back({{"template", "EntryButton"}, {"set", {{"Icon:Image.sprite", kItemIcons[i % kItemIcons.size()]}}}});
    json content = {{"name", "Content"},
                    {"id", "content"},
                    {"rect", ContentRect()},
                    {"components", {{{"type", "GridLayout"}, {"cellSize", {200, kCellHeight}}, {"spacing", {12, kCellSpacing}},
                                     {"constraint", "fixedColumnCount"}, {"constraintCount", kGridColumns},
                                     {"childAlignment", "upperCenter"}, {"fitHeight", true}}}},
                    {"children", list}};
    return ScrollScene({{"EntryButton", {{"$include", "templates/entry_button.json"}}}}, std::move(content));
}

// A folder of generated scene files put in front of the build's asset roots for one benchmark.
class SceneFolder {
public:
    SceneFolder() {
        std::filesystem::create_directories(scratch_.path() / "scenes");
        auto roots = Resources::DefaultRoots();
        roots.insert(roots.begin(), scratch_.path());
        Resources::SetRoots(std::move(roots));
    }
    ~SceneFolder() { Resources::SetRoots(Resources::DefaultRoots()); }
    void Write(const std::string& name, const json& scene) const {
        std::ofstream(scratch_.path() / "scenes" / (name + ".json")) << scene.dump();
    }

private:
    bench::ScratchFolder scratch_;
};

// Everything one screen benchmark needs: the offscreen frame, the scene files and the art held loaded.
struct Bench {
    Bench(const json& scene, const std::vector<std::string>& icons) {
        backend::SetUpMemory();  // as the game runs
        SetLogEcho(false);
        Engine::Reset();
        media = MediaStack::Offscreen({bench::kFrameWidth, bench::kFrameHeight});
        folder.Write("List", scene);
        folder.Write("Empty", {{"objects", json::array()}});
        if (!media) return;
        for (const auto& path : kArt) art.push_back(Services::Get().textures->Get(path));
        for (const auto& path : icons) art.push_back(Services::Get().textures->Get(path));
    }
    ~Bench() { Engine::Reset(); }
    // Opens the list and shows its first frame.
    bool Open() {
        if (!SceneManager::LoadNow("List")) return false;
        Engine::Frame(kStep);
        return true;
    }
    void Leave() {
        SceneManager::LoadNow("Empty");
        Engine::Frame(kStep);
    }
    // The frames after leaving a large screen, which free its objects a slice at a time (world.h); the
    // number of them.
    int FramesUntilFreed() {
        int frames = 0;
        for (; World::Get().waitingToBeFreed() > 0; ++frames) Engine::Frame(kStep);
        return frames;
    }
    SceneFolder folder;
    std::unique_ptr<MediaStack> media;
    std::vector<TexturePtr> art;
};

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// One kind of list screen: its scene for N entries, the art it shows and the height of one row.
struct ListKind {
    json (*scene)(int entries);
    const std::vector<std::string>* icons;
    float rowHeight;
    int perRow;
};
const ListKind kColumn{ListScene, &kIcons, kEntryHeight + kEntrySpacing, 1};
const ListKind kGrid{GridScene, &kItemIcons, kCellHeight + kCellSpacing, kGridColumns};

void Open(benchmark::State& state, const ListKind& kind) {
    Bench b(kind.scene(static_cast<int>(state.range(0))), *kind.icons);
    if (!b.media || !b.Open()) return state.SkipWithError("no offscreen frame or no scene (build the assets first)");
    b.Leave();
    b.FramesUntilFreed();
    for (auto _ : state) {
        const auto start = Clock::now();
        b.Open();
        state.SetIterationTime(Seconds(start));
        b.Leave();
        b.FramesUntilFreed();
    }
    state.counters["entries"] = static_cast<double>(state.range(0));
}

void Leave(benchmark::State& state, const ListKind& kind) {
    Bench b(kind.scene(static_cast<int>(state.range(0))), *kind.icons);
    if (!b.media || !b.Open()) return state.SkipWithError("no offscreen frame or no scene (build the assets first)");
    b.Leave();
    b.FramesUntilFreed();
    double freeing = 0;
    int frames = 0;
    for (auto _ : state) {
        b.Open();
        auto start = Clock::now();
        b.Leave();
        state.SetIterationTime(Seconds(start));
        start = Clock::now();
        frames += b.FramesUntilFreed();
        freeing += Seconds(start);
    }
    state.counters["entries"] = static_cast<double>(state.range(0));
    // What the frames after it spend, all told, freeing the screen's objects a slice each.
    state.counters["frames freeing"] = frames / static_cast<double>(state.iterations());
    state.counters["ms freeing"] = 1000 * freeing / static_cast<double>(state.iterations());
}

// Scrolls the open list to its middle and runs frames until every visible caption is rasterised.
bool ScrollToTheMiddle(const ListKind& kind, int entries) {
    SceneObject* content = World::Get().FindPath("Canvas/List/Viewport/Content");
    if (!content) return false;
    const int rows = (entries + kind.perRow - 1) / kind.perRow;
    content->localOffset.y = -kind.rowHeight * (rows / 2.0f) + 700;
    for (int i = 0; i < 5; ++i) Engine::Frame(kStep);
    return true;
}

void Frame(benchmark::State& state, const ListKind& kind) {
    const int entries = static_cast<int>(state.range(0));
    Bench b(kind.scene(entries), *kind.icons);
    if (!b.media || !b.Open()) return state.SkipWithError("no offscreen frame or no scene (build the assets first)");
    if (!ScrollToTheMiddle(kind, entries)) return state.SkipWithError("no list content");
    const long before = testing_support::ThreadAllocations();
    for (int i = 0; i < 60; ++i) Engine::Frame(kStep);
    const long settled = testing_support::ThreadAllocations() - before;
    for (auto _ : state) Engine::Frame(kStep);
    state.counters["entries"] = entries;
    state.counters["allocs/60 frames"] = static_cast<double>(settled);
}

// Without the game's memory policy, as a bare program runs: registered first, so it runs before the frames
// that apply it (frame_replay.h).
void BM_EntryGridReplay(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    bench::Screen screen;
    SceneFolder folder;  // made after the screen, which sets the asset roots it goes in front of
    folder.Write("List", GridScene(entries));
    if (!screen.ok() || !screen.Open("List")) return state.SkipWithError("no offscreen frame or no scene (build the assets first)");
    if (!ScrollToTheMiddle(kGrid, entries)) return state.SkipWithError("no list content");
    bench::MeasureBareReplay(state, screen);
    state.counters["entries"] = entries;
}

void BM_ScreenOpen(benchmark::State& state) { Open(state, kColumn); }
void BM_ScreenFrame(benchmark::State& state) { Frame(state, kColumn); }
void BM_ScreenLeave(benchmark::State& state) { Leave(state, kColumn); }
void BM_EntryGridOpen(benchmark::State& state) { Open(state, kGrid); }
void BM_EntryGridFrame(benchmark::State& state) { Frame(state, kGrid); }
void BM_EntryGridLeave(benchmark::State& state) { Leave(state, kGrid); }

BENCHMARK(BM_EntryGridReplay)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenOpen)->RangeMultiplier(10)->Range(10, 10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenFrame)->RangeMultiplier(10)->Range(10, 10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenLeave)->RangeMultiplier(10)->Range(10, 10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EntryGridOpen)->Arg(10)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EntryGridFrame)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EntryGridLeave)->Arg(10)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
