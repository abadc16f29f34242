// The browser's renderer: textured quads batched into WebGL 2 draws on the page's canvas, one draw per run
// of quads with the same texture and clip. Textures live on the JavaScript side by id.
#pragma once

#include <memory>
#include <vector>

#include "backend/renderer.h"

namespace backend::web {

class WebRenderer final : public Renderer {
public:
    // Null (with a log line) when the page's canvas gives no WebGL 2 context.
    static std::unique_ptr<WebRenderer> Open();
    ~WebRenderer() override;
    WebRenderer(const WebRenderer&) = delete;
    WebRenderer& operator=(const WebRenderer&) = delete;

    void BeginFrame(Color clear) override;
    void DrawTexture(const Texture& texture, const Rect& source, const Rect& destination,
                     const DrawOptions& options = {}) override;
    void FillRect(const Rect& rect, Color color) override;
    void Present() override;
    Size OutputSize() const override { return size_; }
    Image ReadPixels() override;
    TexturePtr CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) override;
    TexturePtr LoadTexture(const std::filesystem::path& file, std::string& error) override;
    TexturePtr DecodeTexture(std::span<const std::uint8_t> bytes, std::string& error) override;
    // A texture the page made already (text drawn on its canvas); freed with the handle.
    TexturePtr Adopt(int id, Size size);

protected:
    void ApplyClip(const std::optional<Rect>& clip) override;

private:
    WebRenderer();
    void Flush();
    void Quad(int texture, const Vec2 corners[4], const Rect& uv, Color tint);

    Size size_;
    int batchTexture_ = 0;
    std::vector<float> batch_;  // vertices of the quads not drawn yet
    bool clippedOut_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace backend::web
