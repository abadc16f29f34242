// What the game asks of the app around it: quit, open a link with the system, keep the display awake,
// and word that the player came back to the game (a restored window, or the phone's return to the app).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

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
    static void KeepDisplayAwake();
    static bool displayKeptAwake();
    static void Reset();
};

}  // namespace engine
