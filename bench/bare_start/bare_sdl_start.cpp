// The cold-start baseline for BM_ColdStart*: a bare SDL2 program that does the least a game must before
// its first frame - opens the game's window (540x960, accelerated renderer with vsync, as the game asks)
// or, with --headless, a 1080x1920 offscreen surface with the software renderer; loads one PNG and one
// font from the baked assets folder given first; draws both, presents, and says so on standard error.
//   bare_sdl_start BAKED_DIR [--headless]
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::string baked = argv[1];
    const bool headless = argc > 2 && std::strcmp(argv[2], "--headless") == 0;
    SDL_Window* window = nullptr;
    SDL_Surface* frame = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (headless) {
        SDL_Init(0);
        frame = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(frame);
    } else {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
        window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, SDL_WINDOW_RESIZABLE);
        if (!window) return 1;
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    }
    if (!renderer) return 1;
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    SDL_Texture* picture = IMG_LoadTexture(renderer, (baked + "/backgrounds/menu.png").c_str());
    TTF_Font* font = TTF_OpenFont((baked + "/fonts/Quicksand-Bold.ttf").c_str(), 48);
    if (!picture || !font) return 1;
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Style Duel", SDL_Color{255, 255, 255, 255});
    SDL_Texture* label = SDL_CreateTextureFromSurface(renderer, text);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    const SDL_Rect at{40, 40, text->w, text->h};
    SDL_RenderCopy(renderer, label, nullptr, &at);
    SDL_RenderPresent(renderer);
    std::fputs("First frame presented\n", stderr);
    std::fflush(stderr);
    SDL_FreeSurface(text);
    SDL_DestroyTexture(label);
    SDL_DestroyTexture(picture);
    TTF_CloseFont(font);
    TTF_Quit();
    IMG_Quit();
    SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (frame) SDL_FreeSurface(frame);
    SDL_Quit();
    return 0;
}
