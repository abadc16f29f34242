/*
 * Holds the app-wide state in one static object: the quit request, the links asked for, the
 * foreground listeners and the display flag. Quit only raises a flag, which the code that owns the
 * main loop has to poll through QuitRequested. A link must pass the scheme check, is then added to
 * the list, and goes to SDL unless recording is on.
 */
#include "platform/engine/app.h"

#include <SDL.h>

#include "platform/engine/log.h"

namespace engine {
namespace {
struct State {
    bool quit = false;
    bool record = false;
    bool awake = false;
    std::vector<std::string> links;
    std::vector<std::pair<int, std::function<void()>>> foregroundListeners;
    int nextListener = 1;
};
State& S() {
    static State s;
    return s;
}
bool AllowedScheme(std::string_view url) {
    for (std::string_view scheme : {"https://", "http://", "market://", "itms-apps://"})
        if (url.substr(0, scheme.size()) == scheme) return true;
    return false;
}
}  // namespace

void App::Quit() { S().quit = true; }
bool App::QuitRequested() { return S().quit; }

bool App::OpenURL(std::string_view url) {
    if (!AllowedScheme(url)) {
        Log("Link refused (not a web or store link): " + std::string(url));
        return false;
    }
    // Added before the attempt to open, so the list also holds links the system failed to open,
    // but not refused ones.
    S().links.emplace_back(url);
    if (S().record) return true;
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        Log("Could not open link " + std::string(url) + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void App::SetRecordLinks(bool record) { S().record = record; }
const std::vector<std::string>& App::OpenedLinks() { return S().links; }

int App::AddForegroundListener(std::function<void()> listener) {
    // Numbering starts at 1, so 0 is not handed out and a caller can use it to mean no listener.
    int id = S().nextListener++;
    S().foregroundListeners.emplace_back(id, std::move(listener));
    return id;
}

void App::RemoveForegroundListener(int id) {
    std::erase_if(S().foregroundListeners, [id](const auto& l) { return l.first == id; });
}

void App::NotifyForeground() {
    const auto listeners = S().foregroundListeners;  // a listener may remove itself
    // This walks the copy, so a listener removed by an earlier one in the same round is still
    // called once more.
    for (const auto& l : listeners) l.second();
}

void App::KeepDisplayAwake() {
    S().awake = true;
    SDL_DisableScreenSaver();
}
bool App::displayKeptAwake() { return S().awake; }

void App::Reset() {
    // Record mode outlives a reset; links, listeners and flags do not. Listener numbering starts
    // over at 1, so an id from before the reset must not be used afterwards, as it could remove a
    // newer listener.
    bool record = S().record;
    S() = State{};
    S().record = record;
}

}  // namespace engine
