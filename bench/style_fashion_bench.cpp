// The fashion dressing screen at 1080x1920 as the game ships it (assets/scenes/FashionStyle.json): all
// thirteen lists built, the dresses list open, the girl dressed in ten categories and the opponent dressed
// and shown beside her. Three figures:
//   BM_FashionDressingFrame  - one whole engine frame of that screen (update, layout, scene renderer);
//   BM_BareSdlFashionFrame   - a bare SDL2 loop drawing the same textured quads, panels and texts: every
//                              draw of one engine frame recorded (texture pixels, source, destination,
//                              tint, rotation, clip) and replayed with SDL calls alone - the baseline;
//   BM_FashionSceneToFirstFrame - from asking for the scene to its first drawn frame, art decoded from
//                              its files (a fresh texture cache each time, as on the first visit).
// Run them together (one run, interleaved) and read the engine frame as a ratio to the bare loop.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/save_data.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/render/text_rasterizer.h"
#include "engine/render/texture_cache.h"
#include "engine/resources.h"
#include "engine/scene_manager.h"
#include "engine/services.h"
#include "engine/storage/data_folder.h"
#include "engine/world.h"
#include "flow/game_manager.h"
#include "stress_frame.h"
#include "styles/fashion_style.h"

namespace {
using namespace engine;

constexpr float kStep = 1.0f / 60;

// A renderer in front of the real one: passes everything on and, while `recording`, notes each draw
// with the pixels of the texture it uses, so a bare SDL loop can draw exactly the same frame.
class RecordingRenderer final : public Renderer {
public:
    struct Op {
        enum Kind { draw, fill, clip, unclip } kind;
        const Texture* texture = nullptr;
        Rect source, destination;
        DrawOptions options;
        Color color;
    };

    explicit RecordingRenderer(Renderer& inner) : inner_(inner) {}
    ~RecordingRenderer() override {
        for (auto& [texture, surface] : pixels_) SDL_FreeSurface(surface);
    }

    bool recording = false;
    std::vector<Op> ops;
    Color clearColor;
    const std::map<const Texture*, SDL_Surface*>& pixels() const { return pixels_; }

    void BeginFrame(Color clear) override {
        if (recording) ops.clear(), clearColor = clear;
        innerClipped_ = false;
        inner_.BeginFrame(clear);
    }
    void DrawTexture(const Texture& texture, const Rect& source, const Rect& destination,
                     const DrawOptions& options) override {
        if (recording) ops.push_back({Op::draw, &texture, source, destination, options, {}});
        inner_.DrawTexture(texture, source, destination, options);
    }
    void FillRect(const Rect& rect, Color color) override {
        if (recording) ops.push_back({Op::fill, nullptr, {}, rect, {}, color});
        inner_.FillRect(rect, color);
    }
    void Present() override { inner_.Present(); }
    Size OutputSize() const override { return inner_.OutputSize(); }
    Image ReadPixels() override { return inner_.ReadPixels(); }
    TexturePtr CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) override {
        SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height,
                                                               32, width * 4, SDL_PIXELFORMAT_RGBA32);
        TexturePtr texture = Keep(inner_.CreateTexture(width, height, rgba), view ? SDL_DuplicateSurface(view) : nullptr);
        SDL_FreeSurface(view);
        return texture;
    }
    TexturePtr LoadTexture(const std::filesystem::path& file, std::string& error) override {
        return Keep(inner_.LoadTexture(file, error), IMG_Load(file.string().c_str()));
    }
    TexturePtr DecodeTexture(std::span<const std::uint8_t> bytes, std::string& error) override {
        return Keep(inner_.DecodeTexture(bytes, error),
                    IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    }

private:
    // Notes the pixels of a texture made (the surface is the recorder's from now on).
    TexturePtr Keep(TexturePtr texture, SDL_Surface* surface) {
        if (!texture || !surface) {
            SDL_FreeSurface(surface);
            return texture;
        }
        SDL_Surface*& kept = pixels_[texture.get()];  // an address may come back after its texture went
        if (kept) SDL_FreeSurface(kept);
        kept = surface;
        return texture;
    }

protected:
    // The clip this renderer's stack works out is handed on as the only clip of the inner one.
    void ApplyClip(const std::optional<Rect>& clip) override {
        if (recording) ops.push_back({clip ? Op::clip : Op::unclip, nullptr, {}, clip.value_or(Rect{}), {}, {}});
        if (innerClipped_) inner_.PopClip();
        innerClipped_ = clip.has_value();
        if (clip) inner_.PushClip(*clip);
    }

private:
    Renderer& inner_;
    bool innerClipped_ = false;
    std::map<const Texture*, SDL_Surface*> pixels_;
};

// The offscreen media of the game with the recorder installed in front of its renderer, a data folder
// of the run's own (the screen saves its lists at start), and a new game whose items are all open.
class FashionScreen {
public:
    FashionScreen() {
        SetLogEcho(false);
        Engine::Reset();
        Resources::SetRoots(Resources::DefaultRoots());
        std::string pattern = (std::filesystem::temp_directory_path() / "styleduel-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) folder_ = pattern;
        storage::SetDataFolder(folder_);
        media_ = MediaStack::Offscreen({bench::kFrameWidth, bench::kFrameHeight});
        if (!media_ || folder_.empty()) return;
        recorder_ = std::make_unique<RecordingRenderer>(media_->renderer());
        textures_ = std::make_unique<TextureCache>(*recorder_);
        text_ = backend::CreateTextRasterizer(*recorder_, [](std::string_view path) { return Resources::Resolve(path); });
        Services& s = Services::Get();
        s.renderer = recorder_.get(), s.textures = textures_.get(), s.text = text_.get();
        SaveData::Instance() = SaveData();
        SaveData::Instance().purchasedEverything = true;
        SaveData::Instance().RemoveAds = true;
        GameManager::Instance().Initialized = true;
    }
    ~FashionScreen() {
        Engine::Reset();
        Services::Get().renderer = nullptr;
        text_.reset(), textures_.reset(), recorder_.reset(), media_.reset();
        std::error_code ec;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
        GameManager::Instance().Initialized = false;
    }
    bool ok() const { return recorder_ != nullptr; }
    RecordingRenderer& recorder() { return *recorder_; }

    // Asks for the scene and runs its first frame.
    bool Open() {
        if (!SceneManager::LoadNow("FashionStyle")) return false;
        Engine::Frame(kStep);
        return true;
    }
    // Dresses the girl, dresses and shows the opponent, opens the dresses list and lets the zoom settle.
    bool Dress() {
        SceneObject* owner = World::Get().FindPath("Style");
        auto* style = owner ? owner->FindComponent<styles::FashionStyle>() : nullptr;
        if (!style) return false;
        const int picks[][2] = {{8, 9}, {5, 7}, {7, 8}, {4, 9}, {3, 6}, {6, 5}, {9, 8}, {10, 9}, {13, 7}, {2, 9}};
        for (const auto& [category, entry] : picks) {
            style->SelectCategory(category);
            style->selectedIndex = entry;
            style->SelectItem(entry);
        }
        style->DressUpOpponent();
        style->opponentGirl->SetShown(true);
        for (int i = 0; i < 90; ++i) Engine::Frame(kStep);  // zoom, sparkles and the opponent's entrance are over
        return true;
    }

private:
    std::filesystem::path folder_;
    std::unique_ptr<MediaStack> media_;
    std::unique_ptr<RecordingRenderer> recorder_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextRasterizer> text_;
};

void BM_FashionDressingFrame(benchmark::State& state) {
    FashionScreen screen;
    if (!screen.ok() || !screen.Open() || !screen.Dress()) {
        state.SkipWithError("no offscreen frame or no FashionStyle scene (build the assets first)");
        return;
    }
    for (auto _ : state) Engine::Frame(kStep);
}
BENCHMARK(BM_FashionDressingFrame)->Unit(benchmark::kMillisecond);

void BM_BareSdlFashionFrame(benchmark::State& state) {
    FashionScreen screen;
    if (!screen.ok() || !screen.Open() || !screen.Dress()) {
        state.SkipWithError("no offscreen frame or no FashionStyle scene (build the assets first)");
        return;
    }
    RecordingRenderer& recorder = screen.recorder();
    recorder.recording = true;
    Engine::Frame(kStep);
    recorder.recording = false;

    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, bench::kFrameWidth, bench::kFrameHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
    struct Picture {
        SDL_Texture* texture;
        bool opaque;
    };
    std::map<const Texture*, Picture> textures;
    for (const auto& op : recorder.ops) {
        if (op.kind != RecordingRenderer::Op::draw || textures.count(op.texture)) continue;
        const auto kept = recorder.pixels().find(op.texture);
        if (kept == recorder.pixels().end()) continue;
        SDL_Surface* pixels = kept->second;
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, pixels);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        Uint32 colorKey = 0;
        const bool opaque = !SDL_ISPIXELFORMAT_ALPHA(pixels->format->format) && !pixels->format->palette &&
                            SDL_GetColorKey(pixels, &colorKey) != 0;
        textures[op.texture] = {t, opaque};
    }
    auto byte = [](float c) { return static_cast<Uint8>(c <= 0 ? 0 : c >= 1 ? 255 : c * 255 + 0.5f); };
    const Color clear = recorder.clearColor;
    const std::vector<RecordingRenderer::Op> ops = recorder.ops;

    for (auto _ : state) {
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, byte(clear.r), byte(clear.g), byte(clear.b), 255);
        SDL_RenderClear(renderer);
        for (const auto& op : ops) {
            const SDL_FRect dst{op.destination.x, op.destination.y, op.destination.w, op.destination.h};
            switch (op.kind) {
                case RecordingRenderer::Op::clip: {
                    const SDL_Rect clip{int(op.destination.x), int(op.destination.y), int(op.destination.w), int(op.destination.h)};
                    SDL_RenderSetClipRect(renderer, &clip);
                    break;
                }
                case RecordingRenderer::Op::unclip: SDL_RenderSetClipRect(renderer, nullptr); break;
                case RecordingRenderer::Op::fill:
                    SDL_SetRenderDrawBlendMode(renderer, op.color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                    SDL_SetRenderDrawColor(renderer, byte(op.color.r), byte(op.color.g), byte(op.color.b), byte(op.color.a));
                    SDL_RenderFillRectF(renderer, &dst);
                    break;
                case RecordingRenderer::Op::draw: {
                    const auto found = textures.find(op.texture);
                    if (found == textures.end()) break;
                    SDL_Texture* t = found->second.texture;
                    const Color tint = op.options.tint;
                    if (tint.a <= 0) break;
                    // Pictures without an alpha channel are copied unless faded, the rest blended.
                    SDL_SetTextureBlendMode(t, found->second.opaque && tint.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                    SDL_SetTextureColorMod(t, byte(tint.r), byte(tint.g), byte(tint.b));
                    SDL_SetTextureAlphaMod(t, byte(tint.a));
                    const bool whole = op.source.w <= 0 || op.source.h <= 0;
                    const SDL_Rect src{int(op.source.x), int(op.source.y), int(op.source.w), int(op.source.h)};
                    const SDL_FPoint pivot{op.options.pivot.x * dst.w, op.options.pivot.y * dst.h};
                    const int flip = (op.options.flipX ? SDL_FLIP_HORIZONTAL : 0) | (op.options.flipY ? SDL_FLIP_VERTICAL : 0);
                    if (op.options.rotationDegrees == 0 && flip == 0)
                        SDL_RenderCopyF(renderer, t, whole ? nullptr : &src, &dst);
                    else
                        SDL_RenderCopyExF(renderer, t, whole ? nullptr : &src, &dst, op.options.rotationDegrees, &pivot,
                                          static_cast<SDL_RendererFlip>(flip));
                    break;
                }
            }
        }
        SDL_RenderPresent(renderer);
        benchmark::DoNotOptimize(frame->pixels);
    }
    state.counters["draws"] = static_cast<double>(ops.size());
    state.counters["textures"] = static_cast<double>(textures.size());

    for (auto& [key, picture] : textures) SDL_DestroyTexture(picture.texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(frame);
}
BENCHMARK(BM_BareSdlFashionFrame)->Unit(benchmark::kMillisecond);

void BM_FashionSceneToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = std::make_unique<FashionScreen>();
        state.ResumeTiming();
        if (!screen->ok() || !screen->Open()) {
            state.SkipWithError("no offscreen frame or no FashionStyle scene (build the assets first)");
            return;
        }
        state.PauseTiming();
        screen.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FashionSceneToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace
