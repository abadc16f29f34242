// Decoding and encoding pictures with SDL2_image.
#include "backend/sdl/sdl_pictures.h"

#include <SDL_image.h>

#include <future>
#include <map>
#include <string>

#include "backend/pictures.h"
#include "backend/sdl/opaque_png.h"
#include "backend/sdl/sdl_memory.h"

namespace backend::sdl {
namespace {

// Decodes started by PrefetchPictures, by path, until they are taken or dropped. The map has no
// lock: the workers never touch it, and its callers must share one thread.
std::map<std::string, std::future<SDL_Surface*>, std::less<>>& Pending() {
    static std::map<std::string, std::future<SDL_Surface*>, std::less<>> pending;
    return pending;
}

// An SDL stream that appends what is written to a byte vector (the PNG encoder writes into it).
SDL_RWops* VectorWriter(std::vector<std::uint8_t>& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    // Only the address is kept, so the vector must outlive the stream.
    rw->hidden.unknown.data1 = &bytes;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    // The stream can only append: a seek moves nothing and reports the end, whatever offset was
    // asked for.
    rw->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto* out = static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
        const auto* p = static_cast<const std::uint8_t*>(data);
        out->insert(out->end(), p, p + size * count);
        return count;
    };
    // Frees the stream alone; the bytes stay with the caller.
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

}  // namespace

SDL_Surface* LoadPicture(const std::filesystem::path& file) {
    // The file is opened once: what the opaque decoder refuses goes back to its start for SDL_image.
    SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
    if (!in) return nullptr;
    if (SDL_Surface* opaque = DecodeOpaquePng(in)) {
        SDL_RWclose(in);
        return opaque;
    }
    SDL_RWseek(in, 0, RW_SEEK_SET);
    // The extension without its dot, so ".png" gives "png", and a file without one gives an empty
    // hint. SDL_image needs the hint for formats that have no signature, such as TGA.
    const std::string type = file.extension().string().substr(file.has_extension() ? 1 : 0);
    // The 1 hands the stream over to SDL_image, which closes it on failure too.
    return IMG_LoadTyped_RW(in, 1, type.c_str());
}

// Waits if the worker is still decoding. A future yields its value once, so the entry is erased
// and a second call for the same file returns null. Null also stands for a failed decode, which
// the caller cannot tell from a file that was never prefetched.
SurfacePtr TakePrefetched(const std::filesystem::path& file) {
    auto& pending = Pending();
    if (pending.empty()) return nullptr;
    auto found = pending.find(file.string());
    if (found == pending.end()) return nullptr;
    SurfacePtr surface(found->second.get());
    pending.erase(found);
    return surface;
}

bool DecodePng(std::span<const std::uint8_t> bytes, Image& picture, std::string& error) {
    // Declared before the surfaces so that it is destroyed after them, and their large blocks are
    // freed while it still counts.
    const LoadingArt loading;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SurfacePtr decoded(stream ? IMG_LoadPNG_RW(stream) : nullptr);
    if (stream) SDL_RWclose(stream);
    SurfacePtr rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    // One check covers a failed stream, decode or conversion; the picture is left untouched.
    if (!rgba) {
        error = SDL_GetError();
        return false;
    }
    picture.width = rgba->w;
    picture.height = rgba->h;
    picture.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    // Copied row by row because the surface may pad its rows: at 3 pixels wide with a pitch of 16,
    // row 2 starts at byte 32 in the surface but at byte 24 in the packed picture.
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
        std::copy(row, row + static_cast<std::size_t>(rgba->w) * 4, picture.rgba.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
    }
    return true;
}

}  // namespace backend::sdl

namespace backend {

void PrefetchPictures(const std::vector<std::filesystem::path>& files) {
    IMG_Init(IMG_INIT_PNG);  // once, here, rather than racing in the workers
    auto& pending = sdl::Pending();
    for (const auto& file : files) {
        std::string name = file.string();
        if (pending.contains(name)) continue;
        // The worker gets its own copy of the name, since the original is moved into the map next.
        // The async policy starts the decode now instead of at the first get.
        auto decoding = std::async(std::launch::async, [name] { return sdl::LoadPicture(name); });
        pending.emplace(std::move(name), std::move(decoding));
    }
}

// Waits for every decode still running, because a surface can be freed only once its worker has
// delivered it.
void DropPrefetchedPictures() {
    const sdl::LoadingArt loading;
    for (auto& [path, decoding] : sdl::Pending())
        if (SDL_Surface* surface = decoding.get()) SDL_FreeSurface(surface);
    sdl::Pending().clear();
}

std::optional<std::string> EncodePng(const Image& image, std::vector<std::uint8_t>& png) {
    if (image.width <= 0 || image.height <= 0) return "no picture to save";
    // The surface borrows the image's pixels without copying, so they must hold width * height * 4
    // bytes and outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()),
                                                              image.width, image.height, 32, image.width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) return std::string("cannot make the picture: ") + SDL_GetError();
    SDL_RWops* out = sdl::VectorWriter(png);
    // The 1 makes SDL_image close the stream. The PNG is added after whatever the vector already
    // holds.
    const bool encoded = out && IMG_SavePNG_RW(surface, out, 1) == 0;
    SDL_FreeSurface(surface);
    if (!encoded) return std::string("cannot encode the PNG: ") + IMG_GetError();
    return std::nullopt;
}

}  // namespace backend
