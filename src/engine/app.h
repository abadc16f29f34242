// What the game asks of the app around it: quit, open a link with the system, keep the display awake,
// word that the player came back to the game (a restored window, or the phone's return to the app), and
// the back key (Escape, or a phone's back button) that the window loop and the driver raise.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Handlers of one app notification, called on the main thread in the order they were added.
class AppListeners {
public:
    int Add(std::function<void()> listener);
    void Remove(int id);
    void Notify() const;

private:
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int nextId_ = 1;
};

class App {
public:
    static void Quit();
    static bool QuitRequested();
    // Opens a web or store link with the system. Links with any other scheme are refused and logged, so a
    // link from outside data can never start a local program or open a local file.
    static bool OpenURL(std::string_view url);
    // Under the automation driver links are recorded instead of opened.
    static void SetRecordLinks(bool record);
    static const std::vector<std::string>& OpenedLinks();
    // Listeners run on the main thread when the app returns to the foreground.
    static int AddForegroundListener(std::function<void()> listener);
    static void RemoveForegroundListener(int id);
    static void NotifyForeground();
    // Listeners run on the main thread when the player presses back; with none, back does nothing.
    static int AddBackListener(std::function<void()> listener);
    static void RemoveBackListener(int id);
    static void NotifyBack();
    static void KeepDisplayAwake();
    static bool displayKeptAwake();
    static void Reset();
};

}  // namespace engine
