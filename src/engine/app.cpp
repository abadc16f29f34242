/*
 * Keeps the app's requests, opened links and listener lists in one function-local state that the
 * static App calls share. Quit only raises a flag for others to poll through QuitRequested. A link
 * passes the scheme check, is recorded, and then goes to the system unless record mode is on.
 * Foreground and back notifications each go through their own AppListeners, whose ids are
 * independent of each other.
 */
#include "engine/app.h"

#include "backend/links.h"
#include "backend/window.h"
#include "engine/log.h"

namespace engine {
namespace {
struct State {
    bool quit = false;
    bool record = false;
    bool awake = false;
    std::vector<std::string> links;
    AppListeners foreground;
    AppListeners back;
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
    // Recorded before the attempt, so OpenedLinks also lists links the system then failed to open.
    S().links.emplace_back(url);
    if (S().record) return true;
    std::string error;
    if (!backend::OpenLink(std::string(url), error)) {
        Log("Could not open link " + std::string(url) + ": " + error);
        return false;
    }
    return true;
}

void App::SetRecordLinks(bool record) { S().record = record; }
const std::vector<std::string>& App::OpenedLinks() { return S().links; }

int AppListeners::Add(std::function<void()> listener) {
    const int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void AppListeners::Remove(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

// Since the round runs on a copy, a listener removed during it is still called once more, and one
// added during it waits for the next round.
void AppListeners::Notify() const {
    const auto listeners = listeners_;  // a listener may remove itself or add another
    for (const auto& l : listeners) l.second();
}

int App::AddForegroundListener(std::function<void()> listener) { return S().foreground.Add(std::move(listener)); }
void App::RemoveForegroundListener(int id) { S().foreground.Remove(id); }
void App::NotifyForeground() { S().foreground.Notify(); }

int App::AddBackListener(std::function<void()> listener) { return S().back.Add(std::move(listener)); }
void App::RemoveBackListener(int id) { S().back.Remove(id); }
void App::NotifyBack() { S().back.Notify(); }

void App::KeepDisplayAwake() {
    S().awake = true;
    backend::KeepDisplayAwake();
}
bool App::displayKeptAwake() { return S().awake; }

// Record mode survives, while listeners are dropped and ids restart at 1, so ids from before a
// reset must not be used afterwards.
void App::Reset() {
    bool record = S().record;
    S() = State{};
    S().record = record;
}

}  // namespace engine
