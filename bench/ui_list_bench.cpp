// A long scrolling list: one engine frame of a scroll view of N entries (a card, an icon and a label
// each) at 1080x1920, scrolled to its middle. Entries outside the viewport are walked but neither drawn
// nor rasterised, so the frame should cost about the same for 20 entries as for 2,000.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/column_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "stress_frame.h"

namespace {
using namespace engine;

SceneObject* Child(SceneObject* parent, const std::string& name, Vec2 anchorFrom, Vec2 anchorTo, Vec2 size) {
    SceneObject* o = World::Get().CreateObject(name, parent);
    RectLayout& r = o->rect();
    r.anchorFrom = anchorFrom;
    r.anchorTo = anchorTo;
    r.pivot = {0.5f, 0};
    r.sizeOffset = size;
    return o;
}

ui::ScrollView* BuildList(int entries) {
    SceneObject* canvas = World::Get().CreateObject("Canvas");
    canvas->AddComponent<ui::Canvas>();
    SceneObject* list = Child(canvas, "List", {0.05f, 0.05f}, {0.95f, 0.95f}, {});
    list->AddComponent<ui::Image>()->color = {0.8f, 0.7f, 1, 1};
    auto* scroll = list->AddComponent<ui::ScrollView>();
    SceneObject* content = Child(list, "Content", {0, 0}, {1, 0}, {});
    auto* column = content->AddComponent<ui::ColumnLayout>();
    column->fitHeight = true;
    column->stretchChildren = true;
    column->spacing = 10;
    scroll->content = content;
    for (int i = 0; i < entries; ++i) {
        SceneObject* entry = Child(content, "Entry", {0, 0}, {0, 0}, {0, 140});
        entry->AddComponent<ui::Image>()->color = {1, 1, 1, 1};
        Child(entry, "Icon", {0.02f, 0.1f}, {0.15f, 0.9f}, {})->AddComponent<ui::Image>()->color = {1, 0.6f, 0.8f, 1};
        auto* label = Child(entry, "Label", {0.2f, 0}, {1, 1}, {})->AddComponent<ui::Text>();
        label->text = "Entry " + std::to_string(i);
        label->font = "fonts/" + bench::kLabelFontFile;
        label->alignment = ui::Alignment::middleLeft;
    }
    return scroll;
}

void BM_LongListFrame(benchmark::State& state) {
    SetLogEcho(false);
    Engine::Reset();
    Resources::SetRoots(Resources::DefaultRoots());  // the baked fonts
    auto media = MediaStack::Offscreen({bench::kFrameWidth, bench::kFrameHeight});
    if (!media) {
        state.SkipWithError("no offscreen frame");
        return;
    }
    const int entries = static_cast<int>(state.range(0));
    ui::ScrollView* scroll = BuildList(entries);
    Engine::Frame(1.0f / 60);
    // The middle of the list (entries are 150 units apart).
    scroll->content->localOffset.y = -75.0f * entries + 800;
    for (int i = 0; i < 3; ++i) Engine::Frame(1.0f / 60);
    for (auto _ : state) Engine::Frame(1.0f / 60);
    state.counters["entries"] = entries;
    Engine::Reset();
}
BENCHMARK(BM_LongListFrame)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
