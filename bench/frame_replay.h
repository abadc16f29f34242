// Replaying one engine frame with bare SDL2 calls, the baseline of every screen's frame benchmark:
//   RecordingRenderer - a renderer in front of the real one that passes everything on and, while
//                       `recording`, notes each draw (texture pixels, source, destination, tint, rotation,
//                       clip, filled rect);
//   BareReplay        - those draws drawn again by SDL calls alone into a frame of the same size, as a
//                       program with no engine would draw the same screen.
// Screen runs the game's offscreen media with the recorder installed, a data folder of its own and a new
// game whose items are all open, so a benchmark opens a shipped scene and records its settled frame;
// MeasureBareReplay is the baseline's benchmark loop. The engine's frame benchmarks apply the game's memory
// policy (backend/memory.h) as the game does; a bare program has none, so the replays run first in a run
// (registered first, and measured without random interleaving): the policy, once applied, stays.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <span>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/text.h"
#include "core/save_data.h"
#include "flow/game_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/scene_manager.h"
#include "engine/render/renderer.h"
#include "engine/render/text_rasterizer.h"
#include "engine/render/texture_cache.h"
#include "engine/services.h"
#include "engine/storage/data_folder.h"
#include "scratch_folder.h"
#include "stress_frame.h"

namespace bench {

class RecordingRenderer final : public engine::Renderer {
public:
    struct Op {
        enum Kind { draw, fill, clip, unclip } kind;
        const engine::Texture* texture = nullptr;
        engine::Rect source, destination;
        engine::DrawOptions options;
        engine::Color color;
    };

    explicit RecordingRenderer(engine::Renderer& inner) : inner_(inner) {}
    ~RecordingRenderer() override {
        for (auto& [texture, surface] : pixels_) SDL_FreeSurface(surface);
    }

    bool recording = false;
    std::vector<Op> ops;
    engine::Color clearColor;
    const std::map<const engine::Texture*, SDL_Surface*>& pixels() const { return pixels_; }

    void BeginFrame(engine::Color clear) override {
        if (recording) ops.clear(), clearColor = clear;
        innerClipped_ = false;
        inner_.BeginFrame(clear);
    }
    void DrawTexture(const engine::Texture& texture, const engine::Rect& source, const engine::Rect& destination,
                     const engine::DrawOptions& options) override {
        if (recording) ops.push_back({Op::draw, &texture, source, destination, options, {}});
        inner_.DrawTexture(texture, source, destination, options);
    }
    void FillRect(const engine::Rect& rect, engine::Color color) override {
        if (recording) ops.push_back({Op::fill, nullptr, {}, rect, {}, color});
        inner_.FillRect(rect, color);
    }
    void Present() override { inner_.Present(); }
    engine::Size OutputSize() const override { return inner_.OutputSize(); }
    engine::Image ReadPixels() override { return inner_.ReadPixels(); }
    engine::TexturePtr CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) override {
        SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height,
                                                               32, width * 4, SDL_PIXELFORMAT_RGBA32);
        engine::TexturePtr texture =
            Keep(inner_.CreateTexture(width, height, rgba), view ? SDL_DuplicateSurface(view) : nullptr);
        SDL_FreeSurface(view);
        return texture;
    }
    engine::TexturePtr LoadTexture(const std::filesystem::path& file, std::string& error) override {
        return Keep(inner_.LoadTexture(file, error), IMG_Load(file.string().c_str()));
    }
    engine::TexturePtr DecodeTexture(std::span<const std::uint8_t> bytes, std::string& error) override {
        return Keep(inner_.DecodeTexture(bytes, error),
                    IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    }

private:
    // Notes the pixels of a texture made (the surface is the recorder's from now on).
    engine::TexturePtr Keep(engine::TexturePtr texture, SDL_Surface* surface) {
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
    void ApplyClip(const std::optional<engine::Rect>& clip) override {
        if (recording) ops.push_back({clip ? Op::clip : Op::unclip, nullptr, {}, clip.value_or(engine::Rect{}), {}, {}});
        if (innerClipped_) inner_.PopClip();
        innerClipped_ = clip.has_value();
        if (clip) inner_.PushClip(*clip);
    }

private:
    engine::Renderer& inner_;
    bool innerClipped_ = false;
    std::map<const engine::Texture*, SDL_Surface*> pixels_;
};

// The recorded draws with SDL textures made from the recorded pixels, drawn by SDL calls alone.
class BareReplay {
public:
    explicit BareReplay(const RecordingRenderer& recorder) : ops_(recorder.ops), clear_(recorder.clearColor) {
        frame_ = SDL_CreateRGBSurfaceWithFormat(0, kFrameWidth, kFrameHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(frame_);
        for (const auto& op : ops_) {
            if (op.kind != RecordingRenderer::Op::draw || textures_.count(op.texture)) continue;
            const auto kept = recorder.pixels().find(op.texture);
            if (kept == recorder.pixels().end()) continue;
            SDL_Surface* pixels = kept->second;
            SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, pixels);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
            Uint32 colorKey = 0;
            const bool opaque = !SDL_ISPIXELFORMAT_ALPHA(pixels->format->format) && !pixels->format->palette &&
                                SDL_GetColorKey(pixels, &colorKey) != 0;
            textures_[op.texture] = {t, opaque};
        }
    }
    ~BareReplay() {
        for (auto& [key, picture] : textures_) SDL_DestroyTexture(picture.texture);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(frame_);
    }
    BareReplay(const BareReplay&) = delete;
    BareReplay& operator=(const BareReplay&) = delete;

    std::size_t draws() const { return ops_.size(); }
    std::size_t textures() const { return textures_.size(); }
    const SDL_Surface* frame() const { return frame_; }

    void Draw() {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, Byte(clear_.r), Byte(clear_.g), Byte(clear_.b), 255);
        SDL_RenderClear(renderer_);
        for (const auto& op : ops_) {
            const SDL_FRect dst{op.destination.x, op.destination.y, op.destination.w, op.destination.h};
            switch (op.kind) {
                case RecordingRenderer::Op::clip: {
                    const SDL_Rect clip{int(op.destination.x), int(op.destination.y), int(op.destination.w),
                                        int(op.destination.h)};
                    SDL_RenderSetClipRect(renderer_, &clip);
                    break;
                }
                case RecordingRenderer::Op::unclip: SDL_RenderSetClipRect(renderer_, nullptr); break;
                case RecordingRenderer::Op::fill:
                    SDL_SetRenderDrawBlendMode(renderer_, op.color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                    SDL_SetRenderDrawColor(renderer_, Byte(op.color.r), Byte(op.color.g), Byte(op.color.b),
                                           Byte(op.color.a));
                    SDL_RenderFillRectF(renderer_, &dst);
                    break;
                case RecordingRenderer::Op::draw: DrawPicture(op, dst); break;
            }
        }
        SDL_RenderPresent(renderer_);
    }

private:
    struct Picture {
        SDL_Texture* texture;
        bool opaque;
    };
    static Uint8 Byte(float c) { return static_cast<Uint8>(c <= 0 ? 0 : c >= 1 ? 255 : c * 255 + 0.5f); }

    void DrawPicture(const RecordingRenderer::Op& op, const SDL_FRect& dst) {
        const auto found = textures_.find(op.texture);
        if (found == textures_.end()) return;
        SDL_Texture* t = found->second.texture;
        const engine::Color tint = op.options.tint;
        if (tint.a <= 0) return;
        // Pictures without an alpha channel are copied unless faded, the rest blended.
        SDL_SetTextureBlendMode(t, found->second.opaque && tint.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(t, Byte(tint.r), Byte(tint.g), Byte(tint.b));
        SDL_SetTextureAlphaMod(t, Byte(tint.a));
        const bool whole = op.source.w <= 0 || op.source.h <= 0;
        const SDL_Rect src{int(op.source.x), int(op.source.y), int(op.source.w), int(op.source.h)};
        const SDL_FPoint pivot{op.options.pivot.x * dst.w, op.options.pivot.y * dst.h};
        const int flip = (op.options.flipX ? SDL_FLIP_HORIZONTAL : 0) | (op.options.flipY ? SDL_FLIP_VERTICAL : 0);
        if (op.options.rotationDegrees == 0 && flip == 0)
            SDL_RenderCopyF(renderer_, t, whole ? nullptr : &src, &dst);
        else
            SDL_RenderCopyExF(renderer_, t, whole ? nullptr : &src, &dst, op.options.rotationDegrees, &pivot,
                              static_cast<SDL_RendererFlip>(flip));
    }

    const std::vector<RecordingRenderer::Op> ops_;
    const engine::Color clear_;
    SDL_Surface* frame_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::map<const engine::Texture*, Picture> textures_;
};

// The game's offscreen media at 1080x1920 with the recorder in front of its renderer, a data folder of the
// run's own (screens save at start), and a new game whose items are all open.
class Screen {
public:
    Screen() {
        engine::SetLogEcho(false);
        engine::Engine::Reset();
        engine::Resources::SetRoots(engine::Resources::DefaultRoots());
        storage::SetDataFolder(folder_.path());
        media_ = engine::MediaStack::Offscreen({kFrameWidth, kFrameHeight});
        if (!media_ || !folder_.ok()) return;
        recorder_ = std::make_unique<RecordingRenderer>(media_->renderer());
        textures_ = std::make_unique<engine::TextureCache>(*recorder_);
        text_ = backend::CreateTextRasterizer(*recorder_, [](std::string_view path) { return engine::Resources::Resolve(path); });
        engine::Services& s = engine::Services::Get();
        s.renderer = recorder_.get(), s.textures = textures_.get(), s.text = text_.get();
        core::SaveData::Instance() = core::SaveData();
        core::SaveData::Instance().purchasedEverything = true;
        core::SaveData::Instance().RemoveAds = true;
        flow::GameManager::Instance().Initialized = true;
    }
    ~Screen() {
        engine::Engine::Reset();
        engine::Services::Get().renderer = nullptr;
        text_.reset(), textures_.reset(), recorder_.reset(), media_.reset();
        flow::GameManager::Instance().Initialized = false;
    }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    bool ok() const { return recorder_ != nullptr; }
    RecordingRenderer& recorder() { return *recorder_; }

    // Asks for the scene and runs its first frame.
    bool Open(const std::string& scene) {
        if (!engine::SceneManager::LoadNow(scene)) return false;
        Frames(1);
        return true;
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Engine::Frame(kStep);
    }
    // One engine frame with every draw noted.
    void Record() {
        recorder_->recording = true;
        Frames(1);
        recorder_->recording = false;
    }

    static constexpr float kStep = 1.0f / 60;

private:
    ScratchFolder folder_;
    std::unique_ptr<engine::MediaStack> media_;
    std::unique_ptr<RecordingRenderer> recorder_;
    std::unique_ptr<engine::TextureCache> textures_;
    std::unique_ptr<engine::TextRasterizer> text_;
};

// Records the screen's next frame and, each iteration, draws it again by SDL calls alone.
inline void MeasureBareReplay(benchmark::State& state, Screen& screen) {
    screen.Record();
    BareReplay replay(screen.recorder());
    for (auto _ : state) {
        replay.Draw();
        benchmark::DoNotOptimize(replay.frame()->pixels);
    }
    state.counters["draws"] = static_cast<double>(replay.draws());
    state.counters["textures"] = static_cast<double>(replay.textures());
}

}  // namespace bench
